#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgPushItem;
class ZEMDlgSeparatorItem;
class ZEMWorkbench;

// The favourite workbenches where the favourites header's starter stands
// in a menu: one item per favourite, named by the workbench, then the
// separator "WorkbenchRepSep" when there is at least one. Choosing an item
// starts that workbench. The items follow the favourites (rebuilt in the
// new order, the entries after them kept after them) and go with the rep.
class ExportedByZEMApplicationFrame ZEMWorkbenchRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMWorkbenchRep(ZEMCmdStarter* starter, ZEMDialog* parentMenu, ZEMCommandHeader* header);
  ~ZEMWorkbenchRep() override;

  int GetItemCount() const { return static_cast<int>(_items.size()); }
  ZEMDlgPushItem* GetItem(int entry) const;  // entry from 1

  void FavouritesCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void StartWorkbenchCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  void Build();
  void DestroyItems();

  std::vector<ZEMWeakRef<ZEMDialog>> _items;
  ZEMWeakRef<ZEMDialog> _parentMenu;
  ZEMWeakRef<ZEMDlgSeparatorItem> _separator;
  ZEMWeakRef<ZEMWorkbench> _first;
};
