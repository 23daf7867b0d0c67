#pragma once
#include <string>

#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMIDOMElement.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

// A DOM document that a document builder (ZEMIXMLDOMDocumentBuilder) made:
// it makes the elements and holds one top element.
class ExportedByZEMInterfaces ZEMIDOMDocument : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMIDOMDocument();
  ~ZEMIDOMDocument() override;

  // A new element without parent. E_INVALIDARG for a name that is not an
  // XML name (empty, or holding a blank, a control character, or one of
  // < > & " ' = /); E_FAIL while element creation is made to fail.
  HRESULT CreateElement(const ZEMUnicodeString& name, ZEMIDOMElement_var& element);
  // The top element; E_FAIL when there is one already.
  HRESULT AppendChild(ZEMIDOMElement* top);
  // Null before AppendChild.
  ZEMIDOMElement* GetDocumentElement() const { return _top.get(); }

  // Test seam: after that many more successful creations, CreateElement
  // fails (-1: never, the default).
  static void FailElementCreationAfter(int count);

private:
  ZEMIDOMElement_var _top;
};

using ZEMIDOMDocument_var = ZEMHandle<ZEMIDOMDocument>;
