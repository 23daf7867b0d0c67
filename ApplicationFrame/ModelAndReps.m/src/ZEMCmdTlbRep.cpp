/*
 * Builds a menu's list of toolbars, one check item for each, and keeps both sides in step. Make
 * walks the frame, the current workshop and the current workbench, and fills _items and _toolbars
 * so that an index means the same toolbar in both. Toolbar events then either adjust a single item
 * through ItemOf or reach ChangeCB, which clears the list with Unmake and runs Make again. In the
 * other direction, ToggleCB shows or hides the toolbar whose item was changed.
 */
#include "ZEMCmdTlbRep.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMToolbarsHeader.h"

#include "ZEMAfrTraces.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialog.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgToolBar.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"
#include "ZEMPalette.h"

ZEMImplementClass(ZEMCmdTlbRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
bool IsContextOptions(const ZEMCmdAccess* node) { return node->IsAKindOf("ZEMContextOptionPalette"); }

// Where a toolbar without window yet is shown: beside the other palettes.
ZEMDialog* ShowParent(ZEMCmdContainer* container) {
  ZEMPalette* palette = container->GetPalette();
  ZEMDlgToolBar* window = palette ? palette->GetToolbar() : nullptr;
  return window ? window->GetParent() : nullptr;
}
}  // namespace

ZEMCmdTlbRep::ZEMCmdTlbRep(ZEMCmdStarter* starter, ZEMDialog* menu, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, menu, header) {
  Make();
}

ZEMCmdTlbRep::~ZEMCmdTlbRep() {
  ZEMAfrMoreFrameTrace().Trace("~ZEMCmdTlbRep: %s\n", GetName().ConvertToChar());
  Unmake();
  RemoveAllSubscriptions();
}

// Entries whose widget is gone are skipped, so a position here need not match the same position in
// GetToolbars.
std::vector<ZEMDlgCheckItem*> ZEMCmdTlbRep::GetItems() const {
  std::vector<ZEMDlgCheckItem*> items;
  for (const auto& item : _items)
    if (item) items.push_back(item.Get());
  return items;
}

std::vector<ZEMCmdContainer*> ZEMCmdTlbRep::GetToolbars() const {
  std::vector<ZEMCmdContainer*> toolbars;
  for (const auto& toolbar : _toolbars)
    if (toolbar) toolbars.push_back(toolbar.Get());
  return toolbars;
}

// Unmake leaves these subscriptions on live containers in place, so the remembered container keeps
// a repeated Make from adding ChangeCB twice. When the container is a different one, the callback
// on the old one is removed first.
void ZEMCmdTlbRep::SubscribeOnce(ZEMCmdContainer* container, ZEMSysWeakRef& subscribed) {
  if (!container || subscribed.Get() == container) return;
  if (ZEMBaseUnknown* old = subscribed.Get())
    if (auto* publisher = dynamic_cast<ZEMEventSubscriber*>(old))
      RemoveSubscriberCallbacks(publisher, ZEMCmdContainer::SetChildEvent());
  AddCallback(container, ZEMCmdContainer::SetChildEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ChangeCB));
  subscribed = container;
}

void ZEMCmdTlbRep::Make() {
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMCmdContainer* frame = services.GetGlobalWorkshop();
  ZEMCheckReturnVoid(frame != nullptr);
  ZEMDialog* menu = GetParent();
  ZEMCmdContainer* workshop = services.GetCurrentWorkshop();
  ZEMCmdContainer* workbench = services.GetCurrentWorkbench(workshop);
  // This only empties the lists. The widgets are deleted in Unmake, which has to run before a
  // second Make.
  _items.clear();
  _toolbars.clear();
  SubscribeOnce(frame, _globalSubscribed);
  const bool exclusive = workbench && services.GetToolbarsExclusivity(workbench) == 1;
  const ZEMString removed = workbench ? services.GetRemovedToolbar(workbench) : ZEMString();

  // The children are collected before any Show or Hide runs, so a change those calls make to the
  // sibling chain cannot disturb the walk.
  std::vector<ZEMHandle<ZEMCmdContainer>> global;
  for (ZEMCmdAccess* child = frame->GetChild(); child; child = child->GetNextVisible())
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(child); container && !IsContextOptions(child))
      global.emplace_back(container);
  for (const ZEMHandle<ZEMCmdContainer>& child : global) {
    // An exclusive workbench hides the toolbars of the frame and the workshop and keeps them out
    // of the list; its own are still listed further down.
    if (exclusive || (!removed.IsEmpty() && removed == child->GetName())) {
      if (child->IsDisplayed()) child->Hide(-1);
      continue;
    }
    if (child->IsDisplayed() == -1) child->Show(ShowParent(child.get()));
    if (!menu) continue;
    ZEMDlgCheckItem* item = CreateCheck(menu, child.get());
    Watch(item, child.get());
    _items.emplace_back(item);
    _toolbars.emplace_back(child.get());
  }

  // Toolbars before this index keep the frame's order. Those from here on are sorted by title,
  // workshop and workbench together.
  const std::size_t globalCount = _toolbars.size();
  if (workshop) {
    SubscribeOnce(workshop, _workshopSubscribed);
    std::vector<ZEMHandle<ZEMCmdContainer>> own;
    for (ZEMCmdAccess* child = workshop->GetChild(); child; child = child->GetNextVisible())
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(child)) own.emplace_back(container);
    for (const ZEMHandle<ZEMCmdContainer>& child : own) {
      if (exclusive) {
        if (child->IsDisplayed()) child->Hide(-1);
        continue;
      }
      if (child->IsDisplayed() == -1) child->Show(ShowParent(child.get()));
      InsertSorted(child.get(), globalCount);
    }
  }
  if (workbench) {
    SubscribeOnce(workbench, _workbenchSubscribed);
    for (ZEMCmdAccess* child = workbench->GetChild(); child; child = child->GetNextVisible())
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(child)) InsertSorted(container, globalCount);
  }
  // Items are created only after sorting, so they enter the menu in title order and their indexes
  // match. Without a menu the frame loop listed nothing, globalCount is 0, and the resize leaves
  // both lists empty.
  if (menu)
    for (std::size_t i = globalCount; i < _toolbars.size(); ++i) {
      ZEMCmdContainer* toolbar = _toolbars[i].Get();
      ZEMDlgCheckItem* item = CreateCheck(menu, toolbar);
      Watch(item, toolbar);
      _items.emplace_back(item);
    }
  else
    _toolbars.resize(globalCount);
  if (menu && !_toolbars.empty()) {
    auto* separator = new ZEMDlgSeparatorItem(menu, ZEMString("EndOfToolbars"), 0);
    separator->SetFather(this);
    _endSeparator = separator;
  }
}

// Entries before from are never moved. With from 2 and the titles Draw and View at 2 and 3, Edit
// passes Draw, stops at View and goes in at 3. An equal title goes behind the one already listed.
void ZEMCmdTlbRep::InsertSorted(ZEMCmdContainer* container, std::size_t from) {
  ZEMCheckReturnVoid(container != nullptr);
  const ZEMUnicodeString title = container->GetTitle();
  std::size_t at = from;
  for (; at < _toolbars.size(); ++at) {
    ZEMCmdContainer* listed = _toolbars[at].Get();
    if (listed && listed->GetTitle() > title) break;
  }
  _toolbars.insert(_toolbars.begin() + static_cast<std::ptrdiff_t>(std::min(at, _toolbars.size())),
                   ZEMWeakRef<ZEMCmdContainer>(container));
}

ZEMDlgCheckItem* ZEMCmdTlbRep::CreateCheck(ZEMDialog* menu, ZEMCmdContainer* container) {
  auto* item = new ZEMDlgCheckItem(menu, container->GetCustomerName(), 0x80000000UL);
  item->SetTitle(container->GetTitle());
  // The help names the toolbar: the header's help message built with its title.
  if (auto* header = dynamic_cast<ZEMToolbarsHeader*>(GetHeader()))
    item->SetHelp(header->BuildMessage(container->GetTitle()));
  else if (ZEMCommandHeader* other = GetHeader())
    item->SetHelp(other->GetHelp());
  // Any non-zero answer counts as displayed, including the -1 that Make tests for.
  item->SetState(container->IsDisplayed() ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  item->SetSensitivity(ZEMDlgToolBar::ToolBarsAreLocked() ? ZEMDlgDisable : ZEMDlgEnable);
  item->SetFather(this);
  // Attached after SetState, so setting the first state cannot reach ToggleCB. The container
  // pointer travels along as a key to be looked up in _toolbars.
  AddAnalyseNotificationCB(item, item->GetChkIModifyNotification()->IsA(), ZEMCommandMethodCast(&ZEMCmdTlbRep::ToggleCB),
                           static_cast<void*>(container));
  return item;
}

void ZEMCmdTlbRep::WatchChanges(ZEMCmdAccess* node) {
  AddCallback(node, ZEMCmdAccess::SetNextEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ChangeCB));
  AddCallback(node, ZEMCmdAccess::UnsetNextEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ChangeCB));
  AddCallback(node, ZEMCmdAccess::UnsetChildEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ChangeCB));
  // Remembered so that Unmake can remove the callbacks from this node.
  _watched.emplace_back(node);
}

void ZEMCmdTlbRep::Watch(ZEMDlgCheckItem*, ZEMCmdContainer* container) {
  void* key = static_cast<void*>(container);
  AddCallback(container, ZEMCmdAccess::DeleteEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ChangeCB));
  AddCallback(container, ZEMCmdContainer::HideEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::HiddenCB), key);
  AddCallback(container, ZEMCmdContainer::ShowEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ShownCB), key);
  AddCallback(container, ZEMCmdAccess::SetTitleEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::TitleCB), key);
  WatchChanges(container);
  // A customised copy right behind it stands for the same toolbar.
  if (ZEMCmdAccess* twin = container->GetNext(); twin && twin->GetName() == container->GetName()) {
    // A new title on the copy rebuilds the whole list, while one on the container itself only
    // renames its item.
    AddCallback(twin, ZEMCmdAccess::SetTitleEvent(), ZEMSubscriberMethodCast(&ZEMCmdTlbRep::ChangeCB));
    WatchChanges(twin);
  }
}

// The pointer is compared and never dereferenced, so a key left from a deleted toolbar just finds
// nothing. Both sizes bound the loop because Make lists sorted toolbars before their items exist:
// with 5 toolbars and 3 items, indexes 3 and 4 are not read.
ZEMDlgCheckItem* ZEMCmdTlbRep::ItemOf(const void* container) const {
  for (std::size_t i = 0; i < _toolbars.size() && i < _items.size(); ++i)
    if (_toolbars[i] && static_cast<const void*>(_toolbars[i].Get()) == container) return _items[i].Get();
  return nullptr;
}

void ZEMCmdTlbRep::HiddenCB(const char*, void*, ZEMNotification*, void* data, int) {
  if (ZEMDlgCheckItem* item = ItemOf(data)) item->SetState(ZEMDlgUnchecked, 0);
}

void ZEMCmdTlbRep::ShownCB(const char*, void*, ZEMNotification*, void* data, int) {
  if (ZEMDlgCheckItem* item = ItemOf(data)) item->SetState(ZEMDlgChecked, 0);
}

void ZEMCmdTlbRep::TitleCB(const char*, void*, ZEMNotification*, void* data, int) {
  ZEMDlgCheckItem* item = ItemOf(data);
  if (!item) return;
  // ItemOf has already matched data to a live toolbar, so the entry found here is not null. The
  // item keeps its place, as sorting happens only in Make.
  for (const auto& toolbar : _toolbars)
    if (static_cast<const void*>(toolbar.Get()) == data) item->SetTitle(toolbar->GetTitle());
}

void ZEMCmdTlbRep::ChangeCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  if (!services.GetGlobalWorkshop() || services.IsDestroying()) return;
  ZEMCmdAccess* access = GetAccess();
  if (!access) return;
  // The teardown and the events sent below could drop the last other reference to this object or
  // its access, so both are held until the end.
  ZEMHandle<ZEMCmdTlbRep> hold(this);
  ZEMHandle<ZEMCmdAccess> holdAccess(access);
  ZEMAfrMoreFrameTrace().Trace("ZEMCmdTlbRep::ChangeCB %s\n", access->GetName().ConvertToChar());
  Unmake();
  if (ZEMCmdAccess* next = access->GetNext()) {
    // The menu's representation takes the followers out, then makes them
    // again after the new items.
    ZEMHandle<ZEMCmdAccess> holdNext(next);
    next->DispatchCallbacks(ZEMCmdAccess::UnsetNextEvent(), nullptr, static_cast<void*>(next));
    Make();
    access->DispatchCallbacks(ZEMCmdAccess::SetNextEvent(), nullptr, static_cast<void*>(access));
  } else {
    Make();
  }
}

void ZEMCmdTlbRep::ToggleCB(ZEMCommand* sender, ZEMNotification*, void* data) {
  ZEMCheckReturnVoid(sender != nullptr);
  ZEMCheckReturnVoid(data != nullptr);
  ZEMCheckReturnVoid(ZEMAfrFrameServices::Get().GetGlobalWorkshop() != nullptr);
  // Only a toolbar still listed: the data may name one gone meanwhile.
  ZEMCmdContainer* container = nullptr;
  for (const auto& toolbar : _toolbars)
    if (toolbar && static_cast<void*>(toolbar.Get()) == data) container = toolbar.Get();
  auto* item = dynamic_cast<ZEMDlgCheckItem*>(sender);
  if (!container || !item) return;
  ZEMHandle<ZEMCmdContainer> hold(container);
  // The item is read here and not touched again, since a rebuild set off by Show or Hide would
  // delete it. The container is held because its palette is still needed afterwards.
  if (item->GetState() == ZEMDlgChecked) {
    ZEMPalette::SetShownFromToolbarList(1);
    container->Show(ShowParent(container));
    // The flag is shared by all palettes, so it is set only around this one Show.
    ZEMPalette::SetShownFromToolbarList(0);
  } else {
    container->Hide(1);
  }
  if (ZEMPalette* palette = container->GetPalette()) palette->SavePreferences(0);
}

// Callbacks come off each item before it is deleted. The subscriptions made by SubscribeOnce are
// not dropped here, which lets a toolbar added later still trigger a rebuild; the destructor
// removes them with RemoveAllSubscriptions.
void ZEMCmdTlbRep::Unmake() {
  for (auto& item : _items)
    if (ZEMDlgCheckItem* widget = item.Get()) {
      RemoveAnalyseNotificationCB(widget);
      widget->Deletion();
    }
  _items.clear();
  for (auto& watched : _watched)
    if (ZEMCmdAccess* node = watched.Get()) RemoveSubscriberCallbacks(node);
  _watched.clear();
  _toolbars.clear();
  // Also in the frame's contextual menu: a new one comes with every list.
  if (ZEMDialog* separator = _endSeparator.Get()) separator->Deletion();
  _endSeparator.Reset();
}
