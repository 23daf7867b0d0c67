/*
 * Builds one submenu per market that has entries, with push items for workbenches and nested
 * submenus for subcategories. The constructor makes all widgets in one pass from the static tables
 * of ZEMWorkbench, and each widget goes through Record so that it can be followed and deleted
 * later. Afterwards the header's availability events switch the sensitivity of all recorded
 * widgets, and activating an item starts its workbench. Unmake, also called by the destructor,
 * takes the widgets away.
 */
#include "ZEMMarketSolutionRep.h"

#include <cstdio>
#include <memory>
#include <string>

#include "ZEMAfrStartWorkbench.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMNotification.h"
#include "ZEMWorkbench.h"
#include "ZEMWorkbenchSubcategory.h"

ZEMImplementClass(ZEMMarketSolutionRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr unsigned long kStyle = 0x80000000UL;
}  // namespace

// Turns a market's position into its widget name. Positions 13 to 30 are permuted: 13 gives
// MarketSubMenu15, 14 gives MarketSubMenu13, 15 gives MarketSubMenu16, 29 gives MarketSubMenu30
// and 30 gives MarketSubMenu14. Other positions keep their own number, so no two positions share a
// name.
ZEMString ZEMMarketSolutionRep::SubMenuName(int k) {
  int number = k;
  if (k == 13) number = 15;
  else if (k == 14) number = 13;
  else if (k >= 15 && k <= 29) number = k + 1;
  else if (k == 30) number = 14;
  return ZEMString("MarketSubMenu" + std::to_string(number));
}

ZEMMarketSolutionRep::ZEMMarketSolutionRep(ZEMCmdStarter* starter, ZEMDialog* parentMenu, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parentMenu, header), _parentMenu(parentMenu) {
  const ZEMListValZEMString* markets = ZEMWorkbench::GetMarketList();
  ZEMListValZEMString** lists = ZEMWorkbench::GetMarketAndWorkbenches();
  const ZEMListValZEMUnicodeString* titles = ZEMWorkbench::GetMarketTitleList();
  const ZEMListValZEMString* icons = ZEMWorkbench::GetMarketIconList();
  const int count = ZEMWorkbench::GetMarketAndWorkbenchesSize();
  // Without a menu or tables the representation stays empty and does not subscribe to the header
  // either.
  if (!parentMenu || !markets || !lists) return;
  const ZEMString& marker = ZEMWorkbenchSubcategory::SubcategoryMarker;
  // The market, title and icon lists count from 1, the array of entry lists from 0, hence the k -
  // 1 below. The loop stops at the shorter of the market list and the array.
  for (int k = 1; k <= markets->Size() && k <= count; ++k) {
    const ZEMListValZEMString* entries = lists[k - 1];
    // An empty market is skipped without shifting the others, since the name depends on the
    // position k and not on the number of submenus made.
    if (!entries || entries->Size() == 0) continue;
    auto* submenu = new ZEMDlgSubMenu(parentMenu, SubMenuName(k), kStyle);
    Record(submenu);
    if (titles && k <= titles->Size()) submenu->SetTitle((*titles)[k]);
    if (icons && k <= icons->Size() && !(*icons)[k].IsEmpty()) submenu->SetIconName((*icons)[k]);
    for (int e = 1; e <= entries->Size(); ++e) {
      const std::string entry = (*entries)[e].str();
      // An entry names a subcategory if it starts with the marker and has more text after it. An
      // entry equal to the marker alone is handled as a workbench name.
      if (entry.size() <= marker.str().size() || entry.compare(0, marker.str().size(), marker.str()) != 0) {
        AddWorkbench(submenu, (*entries)[e]);
        continue;
      }
      const ZEMString name(entry.substr(marker.str().size()));
      ZEMWorkbenchSubcategory* subcategory = ZEMWorkbenchSubcategory::GetSubcategory(name);
      // A subcategory that is not registered is left out, and the remaining entries of the market
      // still follow.
      if (!subcategory) continue;
      auto* nested = new ZEMDlgSubMenu(submenu, name, kStyle);
      Record(nested);
      nested->SetTitle(subcategory->GetTitle());
      nested->SetIconName(subcategory->GetIconName());
      ZEMListValZEMString* workbenches = nullptr;
      ZEMWorkbench::GetWorkbenchesForSubmarket(name, workbenches);
      // The list handed out by the call is owned here and freed at the end of this entry. If the
      // pointer stays null, the loop below does not run and the nested submenu has no items.
      const std::unique_ptr<ZEMListValZEMString> owned(workbenches);
      for (int w = 1; workbenches && w <= workbenches->Size(); ++w) AddWorkbench(nested, (*workbenches)[w]);
    }
  }
  if (header) {
    AddCallback(header, ZEMCommandHeader::BecomeAvailableEvent(),
                ZEMSubscriberMethodCast(&ZEMMarketSolutionRep::BecomeAvailableCB));
    AddCallback(header, ZEMCommandHeader::BecomeUnavailableEvent(),
                ZEMSubscriberMethodCast(&ZEMMarketSolutionRep::BecomeUnavailableCB));
  }
}

ZEMMarketSolutionRep::~ZEMMarketSolutionRep() { Unmake(); }

// Each widget made gets this representation as father, a place in _dialogs and a delete callback.
// The callback lets DeletedCB drop the entry if the widget goes before Unmake.
void ZEMMarketSolutionRep::Record(ZEMDialog* dialog) {
  dialog->SetFather(this);
  _dialogs.emplace_back(dialog);
  AddCallback(dialog, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMMarketSolutionRep::DeletedCB));
}

void ZEMMarketSolutionRep::AddWorkbench(ZEMDialog* submenu, const ZEMString& name) {
  ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(name);
  // Names without a registered workbench and transient workbenches get no item.
  if (!entry || ZEMWorkbench::IsTransient(name.ConvertToChar())) return;
  auto* item = new ZEMDlgPushItem(submenu, name, kStyle);
  Record(item);
  item->SetTitle(entry->GetTitle());
  item->SetIconName(entry->GetIconName(ZEMWorkbench::NormalRep), entry->GetIconName(ZEMWorkbench::PressedRep),
                    entry->GetIconName(ZEMWorkbench::FocusRep));
  item->SetHelp(entry->GetHelp());
  // The callback is tied to the item's own activation notification. The item was created under the
  // workbench name, and it reaches StartWorkbenchCB as the sender.
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMMarketSolutionRep::StartWorkbenchCB));
}

// Reached from the header's DestroyMenuRep and again from the destructor, so it has to cope with
// widgets that are already gone.
void ZEMMarketSolutionRep::Unmake() { DeleteMadeWidgets(_dialogs); }

void ZEMMarketSolutionRep::DeletedCB(const char*, void* publisher, ZEMNotification*, void*, int) {
  ForgetMadeWidget(_dialogs, publisher);
}

// References whose widget no longer exists are passed over. Submenus and items are both in
// _dialogs, so the whole tree changes together.
void ZEMMarketSolutionRep::SetSensitivity(unsigned long sensitivity) {
  for (const ZEMWeakRef<ZEMDialog>& held : _dialogs)
    if (ZEMDialog* dialog = held.Get()) dialog->SetSensitivity(sensitivity);
}

// These two lines on standard output are the system's own.
void ZEMMarketSolutionRep::BecomeAvailableCB(const char*, void*, ZEMNotification*, void*, int) {
  std::printf("ZEMMarketSolutionRep::BecomeAvailableCB\n");
  SetSensitivity(ZEMDlgEnable);
}

void ZEMMarketSolutionRep::BecomeUnavailableCB(const char*, void*, ZEMNotification*, void*, int) {
  std::printf("ZEMMarketSolutionRep::BecomeUnavailableCB\n");
  SetSensitivity(ZEMDlgDisable);
}

void ZEMMarketSolutionRep::StartWorkbenchCB(ZEMCommand* sender, ZEMNotification*, void*) {
  ZEMAfrStartChosenWorkbench(this, sender);
}
