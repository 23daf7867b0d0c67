#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMUnicodeString.h"

class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrDnDExternalText);

// A service that takes texts dragged from other applications over the
// frame (found by the text's "serviceId"). 0 answers accept.
class ExportedByZEMApplicationFrame ZEMIAfrDnDExternalText : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrDnDExternalText);

public:
  virtual HRESULT ExternalTextDraggedOver(const ZEMUnicodeString& text) = 0;
  virtual HRESULT ExternalTextDropped(const ZEMUnicodeString& text) = 0;
  // The keys held: non-zero when held.
  virtual HRESULT SetModifiers(unsigned char& shift, unsigned char& control, unsigned char& alt) = 0;
  // The object under the drop (an empty path when none).
  virtual HRESULT SetPathElement(ZEMPathElement& path) = 0;
};
