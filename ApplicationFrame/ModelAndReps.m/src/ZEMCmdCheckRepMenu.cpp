/*
 * Puts a check header into a menu as a check item and keeps the two in step in both directions.
 * The constructor calls Make, which builds the item from the header and subscribes ToggleCB to it.
 * A user's change then goes from the item to the header, while SetChecked and SetUnChecked write a
 * state to the item. Unmake undoes Make and runs from both LogicalDeath and the destructor.
 */
#include "ZEMCmdCheckRepMenu.h"

#include "ZEMCheckHeader.h"
#include "ZEMCmdAccess.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCmdCheckRepMenu, Component, ZEMCmdStarterRep, "ApplicationFrame");

ZEMCmdCheckRepMenu::ZEMCmdCheckRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {
  Make();
}

ZEMCmdCheckRepMenu::~ZEMCmdCheckRepMenu() { Unmake(); }

int ZEMCmdCheckRepMenu::LogicalDeath() {
  // Before the command tree takes the item with its father.
  Unmake();
  return ZEMCmdStarterRep::LogicalDeath();
}

ZEMDlgCheckItem* ZEMCmdCheckRepMenu::Item() { return dynamic_cast<ZEMDlgCheckItem*>(GetDialog()); }

void ZEMCmdCheckRepMenu::Make() {
  auto* header = dynamic_cast<ZEMCheckHeader*>(GetHeader());
  ZEMCmdAccess* access = GetAccess();
  // Without a check header or an access no item is made, and the methods that ask for one then do
  // nothing.
  if (!header || !access) return;
  auto* item = new ZEMDlgCheckItem(GetParent(), header->GetID(), 0x80000000UL);
  ZEMCmdRep::SetDialog(item);
  item->SetTitle(header->GetTitle());
  item->SetHelp(header->GetHelp());
  if (!header->GetAccelerator().u16().empty()) item->SetAcceleratorString(header->GetAccelerator());
  item->SetIconName(header->GetIconName(0));
  item->SetFather(this);
  if (!header->IsAvailable()) item->SetSensitivity(ZEMDlgDisable);
  if (access->GetMnemonic() != 0) item->SetMnemonic(static_cast<char>(access->GetMnemonic()));
  AddAnalyseNotificationCB(item, item->GetChkIModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdCheckRepMenu::ToggleCB));
  item->SetState(header->IsChecked() ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
}

void ZEMCmdCheckRepMenu::Unmake() {
  ZEMDialog* item = GetDialog();
  if (!item) return;
  // The callback and the stored dialog go before the item does, so a second Unmake finds no dialog
  // and returns at once.
  RemoveAnalyseNotificationCB(item);
  ForgetDialog();
  // Out of the frame's contextual menu at once, and gone at the end of the
  // turn (it may be the item being chosen): a detached item is still the
  // menu's, and each opening would leave one more.
  ZEMDialog* parent = item->GetParent();
  if (parent && parent->IsAKindOf("ZEMFrameCtxMenu")) {
    item->Detach();
    item->RequestDelayedDestruction();
  } else {
    item->Deletion();
  }
}

void ZEMCmdCheckRepMenu::SetChecked() {
  if (ZEMDlgCheckItem* item = Item()) item->SetState(ZEMDlgChecked, 0);
}

void ZEMCmdCheckRepMenu::SetUnChecked() {
  if (ZEMDlgCheckItem* item = Item()) item->SetState(ZEMDlgUnchecked, 0);
}

void ZEMCmdCheckRepMenu::ToggleCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgCheckItem* item = Item();
  auto* header = dynamic_cast<ZEMCheckHeader*>(GetHeader());
  if (!item || !header) return;
  // Both are held until SetCheck returns, because what the new state sets off may end this
  // representation or its header.
  ZEMKeepAlive holdThis(this);
  ZEMKeepAlive holdHeader(header);
  header->SetCheck(item->GetState() == ZEMDlgChecked ? 1 : 0, 1);
}
