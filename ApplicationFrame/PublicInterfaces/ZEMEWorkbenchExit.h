#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIWorkbenchExit.h"

// The default way out of a workbench: no exit path, nothing before or
// after. A base for the objects that know better.
class ExportedByZEMApplicationFrame ZEMEWorkbenchExit : public ZEMExtension, public ZEMIWorkbenchExit {
  ZEMDeclareClass;

public:
  ZEMEWorkbenchExit();
  ~ZEMEWorkbenchExit() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetExitPath(ZEMFrmEditor* editor, ZEMPathElement* path) override;
  HRESULT BeforeExit(ZEMFrmEditor* editor) override;
  HRESULT AfterExit(ZEMFrmEditor* editor) override;
};
