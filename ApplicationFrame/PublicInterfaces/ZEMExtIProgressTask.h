#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIProgressTask.h"

// Base of a module's progress task: the three operations do nothing and
// answer 0; a task overrides PerformTask (and its texts' catalogue and icon).
class ExportedByZEMApplicationFrame ZEMExtIProgressTask : public ZEMIProgressTask {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT PerformTask(ZEMIProgressTaskUI* ui, void* data) override;
  HRESULT GetCatalogName(ZEMString* name) override;
  HRESULT GetIcon(ZEMString* icon) override;

  // The class factory: an adapter base is never made by name.
  static ZEMBaseUnknown* CreateItself();

protected:
  ZEMExtIProgressTask();
  ~ZEMExtIProgressTask() override;
};
