#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIDocLifeEvents);

// The document life-cycle events of the session (ZEMSession answers it):
// the names under which subscribers hear them on the session's callback
// manager. The document events carry a ZEMDocumentNotification.
class ExportedByZEMObjectModeler ZEMIDocLifeEvents : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDocLifeEvents);

public:
  // A save of a document begins.
  virtual const char* GetStartSaveEvent() = 0;
  // A document is being initialised: it is made, not yet edited.
  virtual const char* GetInitializeDocumentEvent() = 0;
  // A document is being removed from the session.
  virtual const char* GetRemoveDocumentEvent() = 0;
};
using ZEMIDocLifeEvents_var = ZEMHandle<ZEMIDocLifeEvents>;
