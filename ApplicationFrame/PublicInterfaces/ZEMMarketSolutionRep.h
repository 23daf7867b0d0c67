#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgSubMenu;

// The markets where the market header's starter stands in a menu: one
// submenu "MarketSubMenu<n>" per market that lists workbenches, with an
// item per workbench the catalogue knows and that is not transient, and a
// further submenu per known sub-category. Choosing an item starts that
// workbench.
class ExportedByZEMApplicationFrame ZEMMarketSolutionRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMMarketSolutionRep(ZEMCmdStarter* starter, ZEMDialog* parentMenu, ZEMCommandHeader* header);
  ~ZEMMarketSolutionRep() override;

  // The submenu name of the market at position k (from 1).
  static ZEMString SubMenuName(int k);

  // Deletes the submenus and items, the last made first.
  void Unmake();
  int GetDialogCount() const { return static_cast<int>(_dialogs.size()); }

  void StartWorkbenchCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void DeletedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void BecomeAvailableCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                         int cookie);
  void BecomeUnavailableCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                           int cookie);

private:
  void AddWorkbench(ZEMDialog* submenu, const ZEMString& name);
  void Record(ZEMDialog* dialog);
  void SetSensitivity(unsigned long sensitivity);

  std::vector<ZEMWeakRef<ZEMDialog>> _dialogs;
  ZEMWeakRef<ZEMDialog> _parentMenu;
};
