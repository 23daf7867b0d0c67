#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIDocEvents);

// The names of a document's cut and paste events (sent on its callback
// manager).
class ExportedByZEMObjectModeler ZEMIDocEvents : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDocEvents);

public:
  virtual const char* GetCutStartEventName() = 0;
  virtual const char* GetCutEndEventName() = 0;
  virtual const char* GetPasteEventName() = 0;
};
using ZEMIDocEvents_var = ZEMHandle<ZEMIDocEvents>;
