#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgRadioItem;
class ZEMRadioHeader;

// The radio items of a radio header in a menu, one per item, named
// "ZEMFrmRadioMenuRep" + the header identifier + the item number. Choosing
// an item selects it in the header (and starts it); the header's selection
// shows as the checked item while the rep is available.
class ExportedByZEMApplicationFrame ZEMCmdRadioRepMenu : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdRadioRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdRadioRepMenu() override;

  // Checks the header's selected item (nothing while unavailable).
  void SetSelect();
  // i below 1: every item, and the rep's available flag; else item i.
  void SetAvailable(int i);
  void SetUnavailable(int i);
  int IsRepAvailable() const { return _available; }
  // Item n leaves: its widget goes, the later ones are renumbered and show
  // their new texts.
  void RemoveRadio(int n);
  int GetItemCount() const { return static_cast<int>(_items.size()); }
  // 1-based; null outside.
  ZEMDlgRadioItem* GetItem(int n) const;

  void ToggleCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

protected:
  int LogicalDeath() override;

private:
  ZEMRadioHeader* Radio();
  void Make();
  void Unmake();
  void CreateRadio(ZEMDialog* parent, int i);
  void ShowItem(ZEMDlgRadioItem* item, int i);
  void DestroyRadio(ZEMDlgRadioItem* item);

  int _available = 1;
  std::vector<ZEMWeakRef<ZEMDlgRadioItem>> _items;
};
