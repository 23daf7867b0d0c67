#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgSeparatorItem;

// The user categories of deployed workbenches where the user category
// header's starter stands in a menu: one submenu per category that lists
// workbenches, named by the category, with an item per workbench the
// catalogue knows and that is not transient; then the separator
// "WorkbenchRepSep". Choosing an item starts that workbench.
class ExportedByZEMApplicationFrame ZEMUserCategoryRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMUserCategoryRep(ZEMCmdStarter* starter, ZEMDialog* parentMenu, ZEMCommandHeader* header);
  ~ZEMUserCategoryRep() override;

  // Removes the submenus, the items and the separator.
  void Unmake();

  // The submenus and items made, in order of making.
  int GetDialogCount() const { return static_cast<int>(_items.size()); }
  ZEMDialog* GetDialogMade(int entry) const;  // entry from 1

  void StartWorkbenchCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void DeletedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);

  // The manager's user categories: 0 and filled, or a failure (no frame,
  // no manager, the manager's failure).
  static HRESULT GetUserCategories(std::vector<ZEMHandle<ZEMBaseUnknown>>& categories);

private:
  std::vector<ZEMWeakRef<ZEMDialog>> _items;
  ZEMWeakRef<ZEMDlgSeparatorItem> _separator;
  ZEMWeakRef<ZEMDialog> _parentMenu;
};
