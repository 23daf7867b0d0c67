#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIAfrDnDExternalText.h"
#include "ZEMPathElement.h"

// The base of the external-text services that modules provide: an
// extension of the late type a service is found by (its name followed by
// "_AfrDnDExternalText"). It keeps the key states and the path the frame
// hands over, and refuses every text (E_FAIL) until a service overrides
// ExternalTextDraggedOver or ExternalTextDropped.
class ExportedByZEMApplicationFrame ZEMEAfrDnDExternalText : public ZEMExtension, public ZEMIAfrDnDExternalText {
  ZEMDeclareClass;

public:
  ZEMEAfrDnDExternalText();
  // A copy is an object of its own (no component) with the same states
  // and path.
  ZEMEAfrDnDExternalText(const ZEMEAfrDnDExternalText& other);
  ZEMEAfrDnDExternalText& operator=(const ZEMEAfrDnDExternalText& other);
  ~ZEMEAfrDnDExternalText() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT ExternalTextDraggedOver(const ZEMUnicodeString& text) override;
  HRESULT ExternalTextDropped(const ZEMUnicodeString& text) override;
  HRESULT SetModifiers(unsigned char& shift, unsigned char& control, unsigned char& alt) override;
  HRESULT SetPathElement(ZEMPathElement& path) override;

protected:
  unsigned char _shift = 0;
  unsigned char _control = 0;
  unsigned char _alt = 0;
  ZEMPathElement _path;
};
