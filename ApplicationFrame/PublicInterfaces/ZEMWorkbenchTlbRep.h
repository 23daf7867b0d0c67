#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgCheckButton;
class ZEMWorkbench;

// The favourite workbenches where the favourites toolbar header's starter
// stands on a toolbar: one check button per favourite, named by the
// workbench; pressing one starts that workbench. The buttons follow the
// favourites, the entries after them kept after them.
class ExportedByZEMApplicationFrame ZEMWorkbenchTlbRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMWorkbenchTlbRep(ZEMCmdStarter* starter, ZEMDialog* parentToolbar, ZEMCommandHeader* header);
  ~ZEMWorkbenchTlbRep() override;

  int GetButtonCount() const { return static_cast<int>(_buttons.size()); }
  ZEMDlgCheckButton* GetButton(int entry) const;  // entry from 1

  void FavouritesCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void StartWorkbenchCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  void Build();
  void DestroyButtons();

  std::vector<ZEMWeakRef<ZEMDialog>> _buttons;
  ZEMWeakRef<ZEMDialog> _parentToolbar;
  ZEMWeakRef<ZEMWorkbench> _first;
};
