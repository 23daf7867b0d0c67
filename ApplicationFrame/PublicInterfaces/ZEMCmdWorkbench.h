#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdContainer.h"

class ZEMCmdWorkbenchLoader;
class ZEMCmdWorkshop;

// The access tree of one task of a workshop. A placeholder (made with its
// workshop) owns a loader that builds the real workbench on demand.
class ExportedByZEMApplicationFrame ZEMCmdWorkbench : public ZEMCmdContainer {
  ZEMDeclareClass;

public:
  // A workbench built directly.
  ZEMCmdWorkbench(const ZEMString& name, Persistence persistence);
  // A placeholder loaded lazily.
  ZEMCmdWorkbench(const ZEMString& name, ZEMCmdWorkshop* workshop);
  ~ZEMCmdWorkbench() override;

  // Null for a workbench built directly.
  ZEMCmdWorkbenchLoader* GetLoader() const { return _loader; }

private:
  ZEMCmdWorkbenchLoader* _loader = nullptr;
};
