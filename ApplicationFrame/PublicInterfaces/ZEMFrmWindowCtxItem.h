#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgPushItem.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmWindow;

// A window item of the workbench contextual menu: choosing it activates its
// window in the workbench of the submenu it is in. The window is held
// weakly: once it is gone the item names none.
class ExportedByZEMApplicationFrame ZEMFrmWindowCtxItem : public ZEMDlgPushItem {
  ZEMDeclareClass;

public:
  ZEMFrmWindowCtxItem(ZEMDialog* parent, const ZEMString& name, ZEMFrmWindow* window);
  ~ZEMFrmWindowCtxItem() override;

  ZEMFrmWindow* GetWindow() const;

private:
  ZEMWeakRef<ZEMFrmWindow> _window;
};
