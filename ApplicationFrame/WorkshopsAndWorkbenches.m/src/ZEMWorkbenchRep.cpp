/*
 * Places one push item per favourite workbench in a parent menu, followed by a separator, and
 * rebuilds them when the favourites change. Construction and the update callback share the same
 * build step, and destruction and the callback share the same removal step. Choosing an item
 * passes it on to the function that starts the workbench.
 */
#include "ZEMWorkbenchRep.h"

#include "ZEMAfrStartWorkbench.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMWorkbenchRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr unsigned long kStyle = 0x80000000UL;
}  // namespace

ZEMWorkbenchRep::ZEMWorkbenchRep(ZEMCmdStarter* starter, ZEMDialog* parentMenu, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parentMenu, header), _parentMenu(parentMenu) {
  // The first workbench serves as the sender of favourites updates. It is remembered so that the
  // destructor unsubscribes from the same object; if there is none yet, no updates are subscribed
  // to.
  if (ZEMWorkbench* first = ZEMWorkbench::GetFirstWorkbench()) {
    _first = first;
    AddCallback(first, ZEMWorkbench::FavWorkbenchesUpdate(), ZEMSubscriberMethodCast(&ZEMWorkbenchRep::FavouritesCB));
  }
  Build();
}

// The items go too: left in the menu they would outlive their father and
// come back twice at the next build.
ZEMWorkbenchRep::~ZEMWorkbenchRep() {
  if (ZEMWorkbench* first = _first.Get()) RemoveSubscriberCallbacks(first);
  DestroyItems();
}

ZEMDlgPushItem* ZEMWorkbenchRep::GetItem(int entry) const {
  // Entries count from 1: entry 1 is _items[0], while 0 or anything above the item count gives
  // null.
  return entry >= 1 && entry <= GetItemCount()
             ? dynamic_cast<ZEMDlgPushItem*>(_items[static_cast<std::size_t>(entry - 1)].Get())
             : nullptr;
}

void ZEMWorkbenchRep::DestroyItems() {
  DeleteMadeWidgets(_items);
  if (ZEMDlgSeparatorItem* separator = _separator.Get()) {
    _separator.Reset();
    if (!separator->IsDestroyed()) separator->Deletion();
  }
}

void ZEMWorkbenchRep::Build() {
  ZEMDialog* parent = _parentMenu.Get();
  if (!parent || parent->IsDestroyed()) return;
  for (ZEMWorkbench* favourite : ZEMWorkbench::GetFavWorkbenches(1)) {
    if (!favourite) continue;
    auto* item = new ZEMDlgPushItem(parent, favourite->GetName(), kStyle);
    // The item sits in the parent menu, but this representation is set as its father.
    item->SetFather(this);
    item->SetTitle(favourite->GetTitle());
    item->SetHelp(favourite->GetHelp());
    item->SetLongHelp(favourite->GetLongHelp());
    item->SetAcceleratorString(ZEMUnicodeString::FromUTF8(favourite->GetAccelerator().str()));
    if (const ZEMString& icon = favourite->GetIconName(ZEMWorkbench::NormalRep); !icon.IsEmpty())
      item->SetIconName(icon);
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMWorkbenchRep::StartWorkbenchCB));
    _items.emplace_back(item);
  }
  // Without any favourite there is no separator either, so no lone line is left in the menu.
  if (!_items.empty()) _separator = new ZEMDlgSeparatorItem(parent, ZEMString("WorkbenchRepSep"), kStyle);
}

void ZEMWorkbenchRep::FavouritesCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  DestroyItems();
  // The entries after this one are taken out before the build and put back after it, so that the
  // new items keep their place ahead of them. They are put back only if the first call reported
  // some.
  const int following = UnsetFollowingEntries();
  Build();
  if (following) SetFollowingEntries();
}

void ZEMWorkbenchRep::StartWorkbenchCB(ZEMCommand* sender, ZEMNotification*, void*) {
  ZEMAfrStartChosenWorkbench(this, sender);
}
