#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIDocEvents);

// The names of a document's cut and paste events, and of the event that
// tells that the document's file has been brought in whole (sent on its
// callback manager).
class ExportedByZEMObjectModeler ZEMIDocEvents : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDocEvents);

public:
  virtual const char* GetCutStartEventName() = 0;
  virtual const char* GetCutEndEventName() = 0;
  virtual const char* GetPasteEventName() = 0;
  virtual const char* GetLoadedEventName() = 0;
};
using ZEMIDocEvents_var = ZEMHandle<ZEMIDocEvents>;
