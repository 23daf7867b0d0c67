/*
 * Ties a menu item to a command header: title, help and availability are copied from the header to
 * the item, and the item's activation event leads to ActivateCommandCB. SetDialog does the first
 * binding and attaches that callback. CanFollow tells whether the existing item can stand for
 * another header, and Follow then rewrites the item in place without attaching anything again.
 */
#include "ZEMCmdStarterRepMenu.h"

#include <cstdio>
#include <typeinfo>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMCmdAccess.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgPushItem.h"

ZEMImplementClass(ZEMCmdStarterRepMenu, Component, ZEMCmdStarterRep, "ApplicationFrame");

ZEMCmdStarterRepMenu::ZEMCmdStarterRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {}

ZEMCmdStarterRepMenu::~ZEMCmdStarterRepMenu() = default;

void ZEMCmdStarterRepMenu::SetDialog(ZEMDialog* item) {
  SetDialogMember(item);
  ZEMCommandHeader* header = GetHeader();
  if (!item || !header || !GetAccess()) return;
  // An event type set earlier wins; the push item's own activation event only fills an empty one.
  if (auto* push = dynamic_cast<ZEMDlgPushItem*>(item); push && GetEventType().empty())
    SetEventType(push->GetMenuIActivateNotification());
  if (header->GetCmdState() == 1) Free();
  else if (header->GetCmdState() == 2) Freeze();
  item->SetTitle(header->GetTitle());
  item->SetHelp(header->GetHelp());
  item->SetPowerInputHelp(PowerInputHelp(header, 0));
  if (!header->GetDialogLongHelp().u16().empty()) item->SetLongHelp(header->GetDialogLongHelp());
  // Comes after the state test, so a header in state 1 that is unavailable still ends up frozen.
  if (!header->IsAvailable() && !ZEMCustomizeMode) Freeze();
  if (ZEMCmdAccess* access = GetAccess(); access->GetMnemonic() != 0)
    SetMnemonic(static_cast<char>(access->GetMnemonic()));
  item->SetFather(this);
  if (!GetEventType().empty())
    AddAnalyseNotificationCB(item, GetEventType().c_str(), ZEMCommandMethodCast(&ZEMCmdStarterRep::ActivateCommandCB));
}

int ZEMCmdStarterRepMenu::CanFollow(ZEMCommandHeader* header) {
  ZEMCommandHeader* shown = GetHeader();
  // The typeid tests ask for exact classes, so a derived representation or a header of another
  // class is refused.
  if (!_plain || typeid(*this) != typeid(ZEMCmdStarterRepMenu) || !header || !shown || !GetDialog() || !GetAccess() ||
      typeid(*header) != typeid(*shown))
    return 0;
  if (header->GetIconName(0).str() != shown->GetIconName(0).str()) return 0;
  if (header->GetAccelerator().u16() != shown->GetAccelerator().u16()) return 0;
  // Follow leaves the long help untouched when the new header has none, so the old text would stay
  // on the item; that one combination is refused.
  return header->GetDialogLongHelp().u16().empty() && !shown->GetDialogLongHelp().u16().empty() ? 0 : 1;
}

void ZEMCmdStarterRepMenu::Follow(ZEMCommandHeader* header) {
  ZEMDialog* item = GetDialog();
  if (!header || !item) return;
  if (header != GetHeader()) SetHeader(header);
  item->SetTitle(header->GetTitle());
  item->SetHelp(header->GetHelp());
  item->SetPowerInputHelp(PowerInputHelp(header, 0));
  if (!header->GetDialogLongHelp().u16().empty()) item->SetLongHelp(header->GetDialogLongHelp());
  if (header->GetCmdState() == 2 || (!header->IsAvailable() && !ZEMCustomizeMode)) Freeze();
  else Free();
}

int ZEMCmdStarterRepMenu::Pressed() {
  ZEMCommandHeader* header = GetHeader();
  if (!header || header->GetCmdState() != 1) return 1;
  if (IsCapture() || IsReplay()) {
    std::printf("ZEMCmdStarterRepMenu::Pressed is used in the other case\n");
    std::fflush(stdout);
    return 1;
  }
  return 0;
}
