/*
 * Shows a ZEMRadioHeader in a toolbar as an icon box with one button per entry. Make builds push
 * buttons, or check buttons for the header with the identifier SelectHeader, and ShowButton fills
 * in icons and helps. The header counts entries from 1 and the box from 0, so the selection is
 * shifted by one on each crossing. A choice in the box reaches the header through SelectCB, or
 * through ToggleCB for the check buttons. Unmake cuts the callbacks before it lets go of the box,
 * which may outlive this object.
 */
#include "ZEMCmdRadioRepTBar.h"

#include <string>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrToolbarStyleBit.h"
#include "ZEMCheck.h"
#include "ZEMCmdAccess.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgPushButton.h"
#include "ZEMFrmBalloons.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMRadioHeader.h"

ZEMImplementClass(ZEMCmdRadioRepTBar, Component, ZEMCmdStarterRep, "ApplicationFrame");

ZEMCmdRadioRepTBar::ZEMCmdRadioRepTBar(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {
  ZEMCheckReturnVoid(header);
  // Set before Make, which picks the kind of button by it.
  _selectHeader = header->GetID() == "SelectHeader" ? 1 : 0;
  const bool plainBox = header->IsAKindOf("ZEMSelectBoxHeader") || header->GetID() == "QuickView";
  Make(plainBox ? 0x80000000UL : 0x81000000UL);
  if (ZEMRadioHeader* radio = Radio()) {
    // Remembered apart from the header shown, so that Unmake unsubscribes from the very header
    // subscribed to here.
    _subscribedHeader = radio;
    AddCallback(radio, ZEMRadioHeader::SET_RADIO_ICON(), ZEMSubscriberMethodCast(&ZEMCmdRadioRepTBar::SetRadioIconCB));
  }
}

ZEMCmdRadioRepTBar::~ZEMCmdRadioRepTBar() { Unmake(); }

int ZEMCmdRadioRepTBar::LogicalDeath() {
  Unmake();
  return ZEMCmdStarterRep::LogicalDeath();
}

ZEMRadioHeader* ZEMCmdRadioRepTBar::Radio() { return dynamic_cast<ZEMRadioHeader*>(GetHeader()); }

ZEMDlgIconBox* ZEMCmdRadioRepTBar::GetBox() { return dynamic_cast<ZEMDlgIconBox*>(GetDialog()); }

ZEMDialog* ZEMCmdRadioRepTBar::GetButton(int n) const {
  return n >= 1 && n <= GetButtonCount() ? _buttons[static_cast<std::size_t>(n - 1)].Get() : nullptr;
}

void ZEMCmdRadioRepTBar::SetButtonIcons(ZEMDialog* button, int i) {
  ZEMRadioHeader* header = Radio();
  if (!button || !header) return;
  // An entry without a first icon name leaves the button's icons as they are.
  if (!header->GetIconName(i, 0).IsEmpty())
    button->SetIconName(header->GetIconName(i, 0), header->GetIconName(i, 2), header->GetIconName(i, 4), ZEMString(""));
}

void ZEMCmdRadioRepTBar::ShowButton(ZEMDialog* button, int i) {
  ZEMRadioHeader* header = Radio();
  if (!button || !header) return;
  SetButtonIcons(button, i);
  button->SetHelp(header->GetHelp(i));
  if (ZEMFrmBalloons) button->SetShortHelp(header->GetShortHelp(i));
  button->SetLongHelp(header->GetLongHelp(i));
  // The alias when there is one, else the item's own title.
  ZEMUnicodeString text = header->GetUserAlias();
  if (text.u16().empty()) text = header->GetTitle(i);
  // Without a header, PowerInputHelp has an empty body and returns just the catalog text and its
  // colon. That part is the same for each button, so it is built once.
  static const ZEMUnicodeString prefix = PowerInputHelp(nullptr, 0);
  std::u16string body = text.u16();
  // A closing ellipsis is cut from the text to type: "Open..." has 7 characters and is resized to
  // 4, "Open".
  if (body.size() >= 3 && body.compare(body.size() - 3, 3, u"...") == 0) body.resize(body.size() - 3);
  button->SetPowerInputHelp(prefix + ZEMUnicodeString(body));
}

void ZEMCmdRadioRepTBar::Make(unsigned long style) {
  ZEMRadioHeader* _header = Radio();
  ZEMCheckReturnVoid(_header);
  auto* box = new ZEMDlgIconBox(GetParent(), ZEMString("iconBoxRadio") + _header->GetID(), style);
  box->SetTitle(_header->GetTitle());
  SetDialogMember(box);
  box->SetFather(this);
  if (!ZEMAfrFrameServices::Get().IsMainWindowClosing())
    AddAnalyseNotificationCB(box, box->GetIconBoxSelectNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdRadioRepTBar::SelectCB));
  for (int i = 1; i <= _header->GetSize(); ++i) {
    const ZEMString name(_header->GetID().str() + std::to_string(i));
    ZEMDialog* button = nullptr;
    // The first check button is special: it takes the access's customer name when there is an
    // access, has this object as father, and is the one wired to ToggleCB.
    if (_selectHeader) {
      ZEMCmdAccess* access = GetAccess();
      auto* check = new ZEMDlgCheckButton(box, i == 1 && access ? access->GetCustomerName() : name,
                                          0x80000000UL | ZEMAfrToolbarStyleBit());
      if (i == 1) {
        check->SetFather(this);
        AddAnalyseNotificationCB(check, check->GetChkBModifyNotification()->IsA(),
                                 ZEMCommandMethodCast(&ZEMCmdRadioRepTBar::ToggleCB));
      }
      button = check;
    } else {
      button = new ZEMDlgPushButton(box, name, 0x80000000UL);
    }
    ShowButton(button, i);
    _buttons.emplace_back(button);
    // A button may be deleted by someone else; OnItemDeleteCB then takes its entry out of
    // _buttons.
    AddCallback(button, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMCmdRadioRepTBar::OnItemDeleteCB));
    AddAnalyseNotificationCB(button, button->GetDragButtonNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdRep::DragCB));
    AddAnalyseNotificationCB(button, button->GetCancelDragNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdRep::EndDropCB));
    AddAnalyseNotificationCB(button, button->GetEndDropNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdRep::EndDropCB));
  }
  // A selection of 0 in the header means none and is not passed on; entry 3 becomes index 2 in the
  // box.
  if (_header->GetSelected() != 0) box->SetSelect(_header->GetSelected() - 1, 0);
  // When the Select command is in state 1 as the box is made, the button of the selected entry
  // starts out checked and the others unchecked. The 0 keeps these changes from being notified.
  if (_selectHeader)
    if (ZEMCommandHeader* select = ZEMCommandHeader::GetHeaderFromList(ZEMString("Select"), 0);
        select && select->GetCmdState() == 1) {
      for (const ZEMWeakRef<ZEMDialog>& entry : _buttons)
        if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(entry.Get())) check->SetState(ZEMDlgUnchecked, 0);
      if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(GetButton(_header->GetSelected())))
        check->SetState(ZEMDlgChecked, 0);
    }
}

// Runs from both LogicalDeath and the destructor, so it clears each reference once it is dealt
// with and a second run finds nothing to do.
void ZEMCmdRadioRepTBar::Unmake() {
  if (ZEMRadioHeader* header = _subscribedHeader.Get()) RemoveSubscriberCallbacks(header, ZEMRadioHeader::SET_RADIO_ICON());
  _subscribedHeader.Reset();
  for (const ZEMWeakRef<ZEMDialog>& entry : _buttons)
    if (ZEMDialog* button = entry.Get()) {
      RemoveSubscriberCallbacks(button);
      RemoveAnalyseNotificationCB(button);
      // The button can live on until the box's delayed destruction, so it must not keep this
      // object as father.
      if (button->GetFather() == this) button->SetFather(button->GetParent());
    }
  _buttons.clear();
  ZEMDialog* box = GetDialog();
  if (!box) return;
  RemoveAnalyseNotificationCB(box);
  // Forgotten before the box is detached, so that this object no longer reaches a box on its way
  // out.
  ForgetDialog();
  box->Detach();
  box->RequestDelayedDestruction();
}

// The callbacks go before the button is deleted, so OnItemDeleteCB is not called for an entry
// already erased. Later buttons move down one place and get the name and texts of their new
// position: after n = 2, the former button 3 is renamed with 2. The header must have dropped its
// entry first, or they would show a neighbour's texts.
void ZEMCmdRadioRepTBar::RemoveRadio(int n) {
  if (n < 1 || n > GetButtonCount()) return;
  ZEMDialog* button = GetButton(n);
  _buttons.erase(_buttons.begin() + (n - 1));
  if (button) {
    RemoveSubscriberCallbacks(button);
    RemoveAnalyseNotificationCB(button);
    button->Deletion();
  }
  ZEMRadioHeader* header = Radio();
  for (int i = n; i <= GetButtonCount(); ++i) {
    ZEMDialog* later = GetButton(i);
    if (later && header) later->SetName(ZEMString(header->GetID().str() + std::to_string(i)));
    ShowButton(later, i);
  }
  SetSelect();
}

void ZEMCmdRadioRepTBar::SetSelect() {
  ZEMRadioHeader* header = Radio();
  ZEMDlgIconBox* box = GetBox();
  if (header && box && header->GetSelected() != 0) box->SetSelect(header->GetSelected() - 1, 0);
}

// Has an effect on check buttons alone. They are first all unchecked without notification, then
// the selected entry's button takes the state, so no more than one is left checked.
void ZEMCmdRadioRepTBar::SetState(unsigned long state, int notify) {
  ZEMRadioHeader* header = Radio();
  if (!_selectHeader || !header) return;
  for (const ZEMWeakRef<ZEMDialog>& entry : _buttons)
    if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(entry.Get())) check->SetState(ZEMDlgUnchecked, 0);
  if (state == ZEMDlgUnchecked) return;
  if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(GetButton(header->GetSelected()))) check->SetState(state, notify);
}

// Below 1, i stands for the whole box; from 1 up, for the button at that position. An unknown
// position is ignored.
void ZEMCmdRadioRepTBar::SetAvailable(int i) {
  ZEMDialog* target = i < 1 ? static_cast<ZEMDialog*>(GetBox()) : GetButton(i);
  if (target) target->SetSensitivity(ZEMDlgEnable);
}

void ZEMCmdRadioRepTBar::SetUnavailable(int i) {
  ZEMDialog* target = i < 1 ? static_cast<ZEMDialog*>(GetBox()) : GetButton(i);
  if (target) target->SetSensitivity(ZEMDlgDisable);
}

// Index 0 in the box is entry 1 of the header. Check buttons are left to ToggleCB, so that one
// choice is not reported twice.
void ZEMCmdRadioRepTBar::SelectCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgIconBox* box = GetBox();
  ZEMRadioHeader* header = Radio();
  if (!box || !header || _selectHeader) return;
  ZEMKeepAlive holdThis(this);
  ZEMKeepAlive holdHeader(header);
  header->SetSelected(box->GetSelect() + 1, 1);
}

void ZEMCmdRadioRepTBar::ToggleCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMRadioHeader* header = Radio();
  if (!header) return;
  ZEMDlgIconBox* box = GetBox();
  ZEMKeepAlive holdThis(this);
  ZEMKeepAlive holdHeader(header);
  // Without a box the index counts as 0, which selects entry 1.
  header->SetSelected((box ? box->GetSelect() : 0) + 1, 1);
}

void ZEMCmdRadioRepTBar::OnItemDeleteCB(const char*, void* sender, ZEMNotification*, void*, int) {
  std::erase_if(_buttons, [sender](const ZEMWeakRef<ZEMDialog>& entry) {
    ZEMDialog* button = entry.Get();
    // The sender is the address of the ZEMCommand part, so the button is converted to that base
    // before the pointers are compared. Entries whose button is already gone are dropped in the
    // same pass.
    return !button || static_cast<void*>(static_cast<ZEMCommand*>(button)) == sender;
  });
}

// Gives each button the icons of its own entry, then sets the header's selection to the value it
// already has, with 0 where a user's choice passes 1.
void ZEMCmdRadioRepTBar::SetRadioIconCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMRadioHeader* header = Radio();
  if (!header) return;
  ZEMKeepAlive holdThis(this);
  for (int i = 1; i <= GetButtonCount(); ++i) SetButtonIcons(GetButton(i), i);
  header->SetSelected(header->GetSelected(), 0);
}
