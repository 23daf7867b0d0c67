#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIAApplication.h"

// ZEMIAApplication of the frame: what scripts are given as the running
// application.
class ExportedByZEMApplicationFrame ZEMEAApplication : public ZEMExtension, public ZEMIAApplication {
  ZEMDeclareClass;

public:
  explicit ZEMEAApplication(ZEMBaseUnknown* component = nullptr);
  ~ZEMEAApplication() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }
};
