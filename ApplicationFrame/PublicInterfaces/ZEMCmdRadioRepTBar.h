#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgIconBox;
class ZEMRadioHeader;

// The icon box of a radio header in a toolbar, named "iconBoxRadio" + the
// header identifier, with one button per item (the identifier + the item
// number). Selecting a button selects and starts its item; the box shows
// the header's selection and redraws its buttons when an item icon changes.
// The header "SelectHeader" has check buttons whose state SetState sets.
class ExportedByZEMApplicationFrame ZEMCmdRadioRepTBar : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdRadioRepTBar(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdRadioRepTBar() override;

  void SetSelect();
  // Select header only: every button unchecked, then the selected item's
  // takes state (unless it is the unchecked state).
  void SetState(unsigned long state, int notify);
  // i below 1: the whole box; else button i.
  void SetAvailable(int i);
  void SetUnavailable(int i);
  void RemoveRadio(int n);
  ZEMDlgIconBox* GetBox();
  int GetButtonCount() const { return static_cast<int>(_buttons.size()); }
  // 1-based; null outside.
  ZEMDialog* GetButton(int n) const;

  void SelectCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ToggleCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void OnItemDeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SetRadioIconCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  int LogicalDeath() override;

private:
  ZEMRadioHeader* Radio();
  void Make(unsigned long style);
  void Unmake();
  void ShowButton(ZEMDialog* button, int i);
  void SetButtonIcons(ZEMDialog* button, int i);

  int _selectHeader = 0;
  std::vector<ZEMWeakRef<ZEMDialog>> _buttons;
  ZEMWeakRef<ZEMRadioHeader> _subscribedHeader;
};
