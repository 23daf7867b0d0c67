#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgPushItem.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmWindow;

// The more-windows item of a workbench submenu: the windows of its
// workshop, for the window selector it opens. Held weakly; a window gone
// leaves its slot empty so that the others keep their positions.
class ExportedByZEMApplicationFrame ZEMMoreWindowCtxItem : public ZEMDlgPushItem {
  ZEMDeclareClass;

public:
  ZEMMoreWindowCtxItem(ZEMDialog* parent, const std::vector<ZEMFrmWindow*>& windows);
  ~ZEMMoreWindowCtxItem() override;

  const std::vector<ZEMWeakRef<ZEMFrmWindow>>& GetWindows() const { return _windows; }

private:
  std::vector<ZEMWeakRef<ZEMFrmWindow>> _windows;
};
