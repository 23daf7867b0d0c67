/*
 * Builds the menu entry for the activate header: a sub-menu titled after the object, holding an
 * action item when the path can be activated, followed by the entries of the access chain. The
 * constructor does all the building and Cleanup undoes it.
 */
#include "ZEMFrmActivateRep.h"

#include "ZEMCmdStarter.h"
#include "ZEMDialogProtected.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMFrmActivateHeader.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMFrmActivateRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
bool HoldsNamed(ZEMCmdAccess* chain, const char* name) {
  for (ZEMCmdAccess* access = chain; access; access = access->GetNext())
    if (access->GetName() == name) return true;
  return false;
}
}  // namespace

ZEMFrmActivateRep::ZEMFrmActivateRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header,
                                     ZEMCmdAccess* subMenu, ZEMKindOfRep kind)
    : ZEMCmdStarterRep(starter, parent, header), _kind(kind) {
  auto* activate = dynamic_cast<ZEMFrmActivateHeader*>(header);
  // Works on its own clone, so the starter added in front below does not alter the header's chain.
  if (subMenu) _chain = subMenu->Clone(0, nullptr);
  if (activate && activate->WithOpenInNewWindow() && !HoldsNamed(_chain, "OpenPointedDoc")) {
    auto* open = new ZEMCmdStarter(ZEMString("OpenInNewWnd"), ZEMCmdAccess::Dynamic);
    open->SetCommandOnly(ZEMString("OpenInNewWnd"));
    // Put in front, so opening in a new window comes before the object's own entries.
    if (_chain) open->SetNext(_chain);
    _chain = open;
  }
  ZEMUnicodeString title;
  if (activate) activate->GetHeaderTitle(title);

  const int following = UnsetFollowingEntries();
  auto* menu = new ZEMDlgSubMenu(parent, ZEMString("_subMenu"), 0);
  _subMenu = menu;
  menu->SetTitle(title);
  if (activate && activate->IsPathActivable()) {
    auto* item = new ZEMDlgPushItem(menu, ZEMString("_dialog"), 0);
    _item = item;
    SetEventType(item->GetMenuIActivateNotification());
    SetDialogMember(item);
    item->SetFather(this);
    item->SetTitle(activate->GetActionName());
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdStarterRep::ActivateCommandCB));
  }
  const unsigned char was = ZEMFrmCtxMenu;
  ZEMFrmCtxMenu = 1;
  for (ZEMCmdAccess* access = _chain; access; access = access->GetNext()) {
    if (_kind == ZEMKindOfRepMenu) access->CreateMenuRep(menu);
    else access->CreateCtxMenuRep(menu);
  }
  ZEMFrmCtxMenu = was;
  if (following) SetFollowingEntries();
}

ZEMFrmActivateRep::~ZEMFrmActivateRep() { Cleanup(); }

// May run twice, first from the header and then from the destructor. The chain and both weak
// references are emptied on the way, so the second run finds nothing to destroy.
void ZEMFrmActivateRep::Cleanup() {
  for (ZEMCmdAccess* access = _chain; access; access = access->GetNext()) {
    if (_kind == ZEMKindOfRepMenu) access->DestroyMenuRep();
    else access->DestroyCtxMenuRep();
  }
  // Released only after the loop, which needs the accesses to remove their representations.
  if (_chain) _chain->Release();
  _chain = nullptr;
  if (ZEMDlgPushItem* item = _item.Get()) {
    _item.Reset();
    RemoveAnalyseNotificationCB(item);
    if (!item->IsDestroyed()) {
      item->Detach();
      item->RequestDelayedDestruction();
    }
  }
  SetDialogMember(nullptr);
  if (ZEMDlgSubMenu* menu = _subMenu.Get()) {
    _subMenu.Reset();
    // The menu may already have been destroyed together with its parent, in which case it is left
    // alone.
    if (!menu->IsDestroyed()) {
      menu->Detach();
      ZEMDialogProtected::Deletion(menu);
    }
  }
}
