#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMUnicodeString.h"

class ZEMDocument;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIFileMenuMethods);

// The file menu's operations, answered by the frame when a module
// implements them on it.
class ExportedByZEMApplicationFrame ZEMIFileMenuMethods : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIFileMenuMethods);

public:
  // Opens the document of name (a file, or a storage name while its storage
  // is declared) in a window; the two flags are the implementer's. Answers
  // the document, which stays with the opener (no reference for the
  // caller), or null.
  virtual ZEMDocument* OpenDocument(const ZEMUnicodeString& name, int flag1, int flag2) = 0;
};

using ZEMIFileMenuMethods_var = ZEMHandle<ZEMIFileMenuMethods>;
