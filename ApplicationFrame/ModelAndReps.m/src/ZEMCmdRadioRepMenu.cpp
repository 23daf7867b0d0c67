/*
 * Shows the entries of a ZEMRadioHeader as radio items of a menu. The constructor has Make build
 * one item per entry, and ShowItem gives each its name and texts from the header. Positions are
 * 1-based, as in the header, so entry n sits at _items[n - 1]. The header's selection comes in
 * through SetSelect, and the user's choice goes back to the header through ToggleCB. The items are
 * held by weak references, so a slot within range may still yield null.
 */
#include "ZEMCmdRadioRepMenu.h"

#include <string>

#include "ZEMAfrFrameServices.h"
#include "ZEMCheck.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMRadioHeader.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMCmdRadioRepMenu, Component, ZEMCmdStarterRep, "ApplicationFrame");

ZEMCmdRadioRepMenu::ZEMCmdRadioRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {
  Make();
  if (header && header->IsAvailable()) SetAvailable(0);
  else SetUnavailable(0);
}

ZEMCmdRadioRepMenu::~ZEMCmdRadioRepMenu() {
  static const ZEMTrace trace("MOREFRAME");
  trace.Trace("ZEMCmdRadioRepMenu::~ZEMCmdRadioRepMenu()\n");
  Unmake();
}

int ZEMCmdRadioRepMenu::LogicalDeath() {
  Unmake();
  return ZEMCmdStarterRep::LogicalDeath();
}

ZEMRadioHeader* ZEMCmdRadioRepMenu::Radio() { return dynamic_cast<ZEMRadioHeader*>(GetHeader()); }

ZEMDlgRadioItem* ZEMCmdRadioRepMenu::GetItem(int n) const {
  return n >= 1 && n <= GetItemCount() ? _items[static_cast<std::size_t>(n - 1)].Get() : nullptr;
}

void ZEMCmdRadioRepMenu::Make() {
  ZEMRadioHeader* _header = Radio();
  ZEMCheckReturnVoid(_header);
  _items.clear();
  for (int i = 1; i <= _header->GetSize(); ++i) CreateRadio(GetParent(), i);
  SetSelect();
}

// Serves new items and renumbering alike: the name ends with the position, so an item that moves
// needs a new name as well as new texts.
void ZEMCmdRadioRepMenu::ShowItem(ZEMDlgRadioItem* item, int i) {
  ZEMRadioHeader* header = Radio();
  if (!item || !header) return;
  const std::string name = "ZEMFrmRadioMenuRep" + header->GetID().str() + std::to_string(i);
  item->SetName(ZEMString(name));
  item->SetTitle(header->GetTitle(i));
  item->SetIconName(header->GetIconName(i, 0));
  item->SetHelp(header->GetHelp(i));
  item->SetLongHelp(header->GetLongHelp(i));
}

void ZEMCmdRadioRepMenu::CreateRadio(ZEMDialog* parent, int i) {
  ZEMRadioHeader* header = Radio();
  if (!header) return;
  const std::string name = "ZEMFrmRadioMenuRep" + header->GetID().str() + std::to_string(i);
  auto* item = new ZEMDlgRadioItem(parent, ZEMString(name), 0x80000000UL);
  ShowItem(item, i);
  item->SetFather(this);
  // The item is passed as its own callback data, which is how ToggleCB learns which one changed.
  if (!ZEMAfrFrameServices::Get().IsMainWindowClosing())
    AddAnalyseNotificationCB(item, item->GetRadIModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdRadioRepMenu::ToggleCB), item);
  _items.emplace_back(item);
}

void ZEMCmdRadioRepMenu::DestroyRadio(ZEMDlgRadioItem* item) {
  // While the main window closes, it takes its items itself.
  if (!item || ZEMAfrFrameServices::Get().IsMainWindowClosing()) return;
  RemoveAnalyseNotificationCB(item);
  item->Deletion();
}

// The list is swapped out before anything is destroyed, so a call that comes back here, or the
// destructor after LogicalDeath, finds it empty.
void ZEMCmdRadioRepMenu::Unmake() {
  std::vector<ZEMWeakRef<ZEMDlgRadioItem>> items;
  items.swap(_items);
  for (const ZEMWeakRef<ZEMDlgRadioItem>& entry : items) DestroyRadio(entry.Get());
}

// With four items and n = 2, the item at index 1 goes, then the former items 3 and 4 are shown
// again as 2 and 3. Their texts are read at the new positions, so the header must already have
// dropped its own entry.
void ZEMCmdRadioRepMenu::RemoveRadio(int n) {
  if (n < 1 || n > GetItemCount()) return;
  ZEMDlgRadioItem* item = GetItem(n);
  _items.erase(_items.begin() + (n - 1));
  DestroyRadio(item);
  for (int i = n; i <= GetItemCount(); ++i) ShowItem(GetItem(i), i);
  SetSelect();
}

void ZEMCmdRadioRepMenu::SetSelect() {
  ZEMRadioHeader* header = Radio();
  if (!_available || !header) return;
  if (ZEMDlgRadioItem* item = GetItem(header->GetSelected())) item->SetState(ZEMDlgChecked, 0);
}

// Below 1, i means the whole group and also sets _available, which SetSelect reads; from 1 up it
// means that one item and leaves the flag alone.
void ZEMCmdRadioRepMenu::SetAvailable(int i) {
  if (i < 1) {
    _available = 1;
    for (const ZEMWeakRef<ZEMDlgRadioItem>& entry : _items)
      if (ZEMDlgRadioItem* item = entry.Get()) item->SetSensitivity(ZEMDlgEnable);
  } else if (ZEMDlgRadioItem* item = GetItem(i)) {
    item->SetSensitivity(ZEMDlgEnable);
  }
}

void ZEMCmdRadioRepMenu::SetUnavailable(int i) {
  if (i < 1) {
    _available = 0;
    for (const ZEMWeakRef<ZEMDlgRadioItem>& entry : _items)
      if (ZEMDlgRadioItem* item = entry.Get()) item->SetSensitivity(ZEMDlgDisable);
  } else if (ZEMDlgRadioItem* item = GetItem(i)) {
    item->SetSensitivity(ZEMDlgDisable);
  }
}

void ZEMCmdRadioRepMenu::ToggleCB(ZEMCommand*, ZEMNotification*, void* data) {
  auto* sendObject = static_cast<ZEMDlgRadioItem*>(data);
  ZEMRadioHeader* _header = Radio();
  const bool _dialogList = !_items.empty();
  ZEMCheckReturnVoid(sendObject);
  ZEMCheckReturnVoid(_header);
  ZEMCheckReturnVoid(_dialogList);
  // An item that has just lost its check mark has nothing to report.
  if (sendObject->GetState() != ZEMDlgChecked) return;
  int position = 0;
  for (int i = 1; i <= GetItemCount(); ++i)
    if (GetItem(i) == sendObject) position = i;
  if (!position) return;
  // SetSelected may lead to this representation or its header being given up, so both are held
  // until it returns.
  ZEMKeepAlive holdThis(this);
  ZEMKeepAlive holdHeader(_header);
  _header->SetSelected(position, 1);
}
