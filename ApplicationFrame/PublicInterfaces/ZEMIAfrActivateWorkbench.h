#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrActivateWorkbench);

// What an object on the current editor's UI-active path answers to name
// the workbench its workshop should start in.
class ExportedByZEMApplicationFrame ZEMIAfrActivateWorkbench : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrActivateWorkbench);

public:
  // A workbench name or alias name.
  virtual ZEMString& GetWorkbenchToActivate() = 0;
};
