/*
 * Keeps the menu or toolbar widgets of a container in step with the linked chain of accesses in
 * its model. Model callbacks destroy or remake the representations from the changed access to the
 * end of the chain, so widgets follow chain order. Two mechanisms delay that work: a hold counter
 * shared by all instances, which queues remakes until the last hold ends, and a per-instance
 * transaction, which sets the old representations aside at its start and rebuilds everything at
 * its stop. While a transaction is open, _settled is 0 and the chain callbacks return at once.
 * Editing context calls are passed to the children, and drag notifications go to the father.
 */
#include "ZEMCmdContainerRep.h"

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrTraces.h"
#include "ZEMCheck.h"
#include "ZEMCleaner.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialog.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDlgToolBar.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmIBox.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCmdContainerRep, Component, ZEMCmdRep, "ApplicationFrame");

namespace {
// The accesses from first along the next links, each held while worked on.
std::vector<ZEMHandle<ZEMCmdAccess>> ChainFrom(ZEMCmdAccess* first) {
  // The chain is copied before any work starts, so callers can destroy and remake representations
  // without depending on next links that may change meanwhile.
  std::vector<ZEMHandle<ZEMCmdAccess>> chain;
  for (ZEMCmdAccess* node = first; node; node = node->GetNext()) chain.emplace_back(node);
  return chain;
}

ZEMCmdAccess* Publisher(void* sender) { return static_cast<ZEMCmdAccess*>(sender); }

// Counts the open holds of all container representations together. Nested holds add up: with two
// open, closing the inner one takes it from 2 to 1 and nothing is made until the outer one closes.
int holdDepth = 0;
// The representations that put off their makes, in the order they did.
std::vector<ZEMWeakRef<ZEMCmdContainerRep>>& Waiting() {
  static std::vector<ZEMWeakRef<ZEMCmdContainerRep>> waiting;
  return waiting;
}
}  // namespace

ZEMCmdContainerRep::Hold::Hold() { ++holdDepth; }

ZEMCmdContainerRep::Hold::~Hold() {
  if (--holdDepth == 0) EndHold();
}

void ZEMCmdContainerRep::EndHold() {
  std::vector<ZEMWeakRef<ZEMCmdContainerRep>> waiting;
  // Takes the list over before walking it. A representation that is put off again during CatchUp
  // enters the new, empty list, so this loop's iterators stay valid.
  waiting.swap(Waiting());
  for (const ZEMWeakRef<ZEMCmdContainerRep>& each : waiting)
    if (ZEMCmdContainerRep* rep = each.Get()) rep->CatchUp();
}

// Makes the representations from access to the end of the chain, now or when the last hold ends. A
// null access means there is nothing to make, as when the new next link is empty.
void ZEMCmdContainerRep::RemakeFrom(ZEMCmdAccess* access) {
  if (!access) return;
  if (holdDepth == 0) {
    MakeFrom(access);
    return;
  }
  // Only the representation is queued, not the access, because the chain may change again before
  // the hold ends; CatchUp finds the starting point itself. Each one is queued once, however many
  // changes it sees.
  std::vector<ZEMWeakRef<ZEMCmdContainerRep>>& waiting = Waiting();
  for (const ZEMWeakRef<ZEMCmdContainerRep>& each : waiting)
    if (each.Get() == this) return;
  waiting.emplace_back(this);
}

void ZEMCmdContainerRep::CatchUp() {
  ZEMCmdContainer* container = GetContainer();
  // Gone with a switch that remade the menus, or set aside by a transaction.
  if (!container || !_settled || !GetDialog() || container->GetRep() != this) return;
  // What the destroys of the hold left: representations up to some child,
  // none after it.
  ZEMCmdAccess* first = nullptr;
  // Finds the start of the last unbroken run of children without a representation; any child that
  // has one resets the search. With A made and B and C not, first ends as B. With A and C not made
  // but B made, it ends as C. If the last child has one, first stays null and nothing is made.
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (child->GetRep()) first = nullptr;
    else if (!first) first = child;
  if (first) MakeFrom(first);
}

ZEMCmdContainerRep::ZEMCmdContainerRep(ZEMCmdContainer* container, ZEMDialog* parent) : ZEMCmdRep(container, parent) {
  if (!container) return;
  // The three container subscriptions stay in place during a transaction, which drops only those
  // of the children. The stop event can therefore still arrive.
  AddCallback(container, ZEMCmdContainer::SetChildEvent(), ZEMSubscriberMethodCast(&ZEMCmdContainerRep::SetChildCB));
  AddCallback(container, ZEMCmdContainer::StartTransaction(),
              ZEMSubscriberMethodCast(&ZEMCmdContainerRep::BeginTransactionCB));
  AddCallback(container, ZEMCmdContainer::StopTransaction(),
              ZEMSubscriberMethodCast(&ZEMCmdContainerRep::EndTransactionCB));
  _watched.emplace_back(container);
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) {
    child->SetParent(container);
    SubscribeChild(child);
  }
  _subscribed = 1;
}

ZEMCmdContainerRep::~ZEMCmdContainerRep() {
  // Set aside by a transaction that never ended: nobody else holds them.
  DestroyDetached();
  RemoveAllSubscriptions();
}

ZEMCmdContainer* ZEMCmdContainerRep::GetContainer() { return dynamic_cast<ZEMCmdContainer*>(GetAccess()); }

// Tells menus from toolbars by the widget's type. A missing widget also gives false, so Destroy
// and Rebuild check for the widget before they ask.
bool ZEMCmdContainerRep::MenuKind() {
  ZEMDialog* widget = GetDialog();
  return dynamic_cast<ZEMFrmSubMenu*>(widget) || dynamic_cast<ZEMFrmBarMenu*>(widget);
}

void ZEMCmdContainerRep::SetDialog(ZEMDialog* widget) {
  SetDialogMember(widget);
  if (dynamic_cast<ZEMFrmIBox*>(widget) && GetContainer()) widget->SetFather(this);
  if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(widget)) SubscribeToolbarLock(toolbar);
}

void ZEMCmdContainerRep::FollowToolbarLock() {
  if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(GetDialog())) SubscribeToolbarLock(toolbar);
}

void ZEMCmdContainerRep::SubscribeToolbarLock(ZEMDlgToolBar* toolbar) {
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMCallbackManager* manager = services.GetLayoutCallbackManager();
  // Once per layout: the frame's own toolbars are made before the first one.
  if (!manager || manager == _lockManager) return;
  _lockManager = manager;
  toolbar->LockWindow(ZEMDlgToolBar::ToolBarsAreLocked());
  // The callback holds the toolbar weakly, because the layout's manager may still publish after
  // the toolbar is gone. The lock value is captured per event, so one body serves both locking and
  // unlocking.
  ZEMWeakRef<ZEMDlgToolBar> window(toolbar);
  for (int lock : {1, 0})
    if (const char* event = services.CustomizeToolbarLockEvent(lock))
      AddCallback(manager, event, [window, lock](const char*, void*, ZEMNotification*, void*, int) {
        if (ZEMDlgToolBar* shown = window.Get()) shown->LockWindow(lock);
      });
}

void ZEMCmdContainerRep::SubscribeChild(ZEMCmdAccess* child) {
  // Once per child, however often its chain is made again.
  RemoveSubscriberCallbacks(child);
  AddCallback(child, ZEMCmdAccess::SetNextEvent(), ZEMSubscriberMethodCast(&ZEMCmdContainerRep::SetNextCB));
  AddCallback(child, ZEMCmdAccess::UnsetNextEvent(), ZEMSubscriberMethodCast(&ZEMCmdContainerRep::UnsetNextCB));
  AddCallback(child, ZEMCmdAccess::UnsetChildEvent(), ZEMSubscriberMethodCast(&ZEMCmdContainerRep::UnsetChildCB));
  if (dynamic_cast<ZEMCmdStarter*>(child))
    AddCallback(child, ZEMCmdStarter::SetCommandEvent(), ZEMSubscriberMethodCast(&ZEMCmdContainerRep::SetCommandCB));
  // Dead references are dropped along with any earlier entry for this child, so repeated remakes
  // don't make the list grow.
  std::erase_if(_watched, [child](const ZEMWeakRef<ZEMCmdAccess>& held) { return !held || held.Get() == child; });
  _watched.emplace_back(child);
}

void ZEMCmdContainerRep::UnsubscribeChild(ZEMCmdAccess* child) { RemoveSubscriberCallbacks(child); }

// Drops the subscriptions to the container and to the children now in its chain; a second call
// does nothing. The toolbar lock subscription is not touched here and lasts until the destructor.
void ZEMCmdContainerRep::RemCBs() {
  if (!_subscribed) return;
  if (ZEMCmdContainer* container = GetContainer()) {
    RemoveSubscriberCallbacks(container);
    for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) UnsubscribeChild(child);
  }
  _subscribed = 0;
}

void ZEMCmdContainerRep::Destroy(ZEMCmdAccess* access) {
  if (!GetDialog()) return;
  if (MenuKind()) access->DestroyMenuRep();
  else access->DestroyToolbarRep();
}

// Leaves the access with one fresh representation, destroying any old one first. Without a widget
// there is no parent to create in, so nothing changes.
void ZEMCmdContainerRep::Rebuild(ZEMCmdAccess* access) {
  ZEMDialog* widget = GetDialog();
  if (!widget) return;
  if (access->GetRep()) Destroy(access);
  if (MenuKind()) access->CreateMenuRep(widget);
  else access->CreateToolbarRep(widget);
}

// Goes through the chain in order, since each representation is created in the same parent widget
// one after the other. Accesses that already have one are remade too, which puts them after
// anything newly inserted before them.
void ZEMCmdContainerRep::MakeFrom(ZEMCmdAccess* access) {
  ZEMCmdContainer* container = GetContainer();
  // Keeps this object alive through the loop, as making and destroying children runs code outside
  // this class.
  ZEMHandle<ZEMCmdContainerRep> hold(this);
  for (const ZEMHandle<ZEMCmdAccess>& node : ChainFrom(access)) {
    node->SetParent(container);
    Rebuild(node.get());
    SubscribeChild(node.get());
  }
}

// Subscriptions go before the representations, so destroying them can't call back here through
// these children. A null access gives an empty chain and does nothing.
void ZEMCmdContainerRep::UnmakeFrom(ZEMCmdAccess* access) {
  ZEMHandle<ZEMCmdContainerRep> hold(this);
  for (const ZEMHandle<ZEMCmdAccess>& node : ChainFrom(access)) {
    UnsubscribeChild(node.get());
    Destroy(node.get());
  }
}

void ZEMCmdContainerRep::SetChildCB(const char*, void* sender, ZEMNotification*, void*, int) {
  if (!_settled) return;
  ZEMCheckReturnVoid(sender != nullptr);
  ZEMCmdContainer* container = GetContainer();
  if (!container) return;
  ZEMAfrMoreFrameTrace().Trace("ZEMCmdContainerRep::SetChildCB %s\n", container->GetName().ConvertToChar());
  RemakeFrom(container->GetChild());
}

void ZEMCmdContainerRep::SetNextCB(const char*, void* sender, ZEMNotification*, void*, int) {
  if (!_settled) return;
  ZEMCheckReturnVoid(sender != nullptr);
  ZEMCmdAccess* from = Publisher(sender);
  ZEMAfrMoreFrameTrace().Trace("ZEMCmdContainerRep::SetNextCB %s\n", from->GetName().ConvertToChar());
  // Starts after the sender, whose own widget is still in the right place. If X is inserted
  // between A and B, A publishes and X and B are made, with B's old representation destroyed and
  // remade behind X.
  RemakeFrom(from->GetNext());
}

void ZEMCmdContainerRep::UnsetNextCB(const char*, void* sender, ZEMNotification*, void*, int) {
  if (!_settled) return;
  ZEMCheckReturnVoid(sender != nullptr);
  ZEMCmdAccess* from = Publisher(sender);
  ZEMAfrMoreFrameTrace().Trace("ZEMCmdContainerRep::UnsetNextCB %s\n", from->GetName().ConvertToChar());
  UnmakeFrom(from);
}

void ZEMCmdContainerRep::UnsetChildCB(const char*, void* sender, ZEMNotification*, void*, int) {
  if (!_settled) return;
  ZEMCheckReturnVoid(sender != nullptr);
  ZEMCmdContainer* container = GetContainer();
  if (!container) return;
  ZEMAfrMoreFrameTrace().Trace("ZEMCmdContainerRep::UnsetChildCB %s\n", container->GetName().ConvertToChar());
  // Needs the container to still reach its children when the event arrives; with no first child
  // there is nothing to unmake.
  UnmakeFrom(container->GetChild());
}

void ZEMCmdContainerRep::SetCommandCB(const char*, void* sender, ZEMNotification*, void*, int) {
  if (!_settled) return;
  ZEMCheckReturnVoid(sender != nullptr);
  ZEMCmdAccess* starter = Publisher(sender);
  ZEMHandle<ZEMCmdAccess> hold(starter);
  ZEMAfrMoreFrameTrace().Trace("ZEMCmdContainerRep::SetCommandCB %s\n", starter->GetName().ConvertToChar());
  // The starter and every access after it, so that the order stays the
  // model's.
  UnmakeFrom(starter);
  // Under a hold, the starter and its followers stay without representations or subscriptions
  // until CatchUp finds them as the unmade end of the chain.
  RemakeFrom(starter);
}

// ---------------------------------------------------------------- transactions

void ZEMCmdContainerRep::BeginTransactionCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCmdContainer* container = GetContainer();
  if (!container) return;
  ZEMAfrCustoFrameTrace().Trace("ZEMCmdContainerRep::BeginTransactionCB %s\n", container->GetName().ConvertToChar());
  // From here the chain callbacks return early and CatchUp skips this representation, until the
  // stop handler sets the flag again.
  _settled = 0;
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) {
    UnsubscribeChild(child);
    ZEMCmdRep* rep = child->GetRep();
    if (!rep) continue;
    // The widget stays where it is until the stop.
    _detached.push_back({ZEMWeakRef<ZEMCmdAccess>(child), ZEMWeakRef<ZEMCmdRep>(rep),
                         ZEMWeakRef<ZEMDialog>(rep->GetDialog())});
    // The access must look unmade so that the stop can give it a new representation. From here
    // _detached is the only record here of the old one, and it holds weak references, so anything
    // destroyed in the meantime reads as null.
    child->SetRep(nullptr);
  }
}

// Destroys a representation and its widget without going through the access. Either may be null.
// The widget is read from the representation before ForgetDialog cuts the link, and that link is
// cut before the widget goes so the representation doesn't keep a pointer to it.
void ZEMCmdContainerRep::DestroyLoose(ZEMCmdRep* rep, ZEMDialog* widget) {
  if (rep) {
    if (!widget) widget = rep->GetDialog();
    rep->ForgetDialog();
  }
  if (widget) {
    widget->Detach();
    // The widget may be the source of the drag being handled.
    if (ZEMCustomizeMode) widget->RequestDelayedDestruction();
    else widget->Deletion();
  }
  if (rep) {
    if (ZEMCustomizeMode) rep->RequestDelayedDestruction();
    else ZEMCommandDeletion(rep);
  }
}

void ZEMCmdContainerRep::DestroyDetached() {
  std::vector<Detached> detached;
  // Emptied first, so a nested call finds nothing and no entry is destroyed twice.
  detached.swap(_detached);
  for (Detached& entry : detached) {
    ZEMCmdAccess* access = entry.access.Get();
    ZEMCmdRep* rep = entry.rep.Get();
    // The access can only take the old representation back if it has not been given another since,
    // and Destroy needs the widget of this container to choose between menu and toolbar. Otherwise
    // the pieces are destroyed directly.
    if (access && rep && !access->GetRep() && rep->GetDialog() && GetDialog()) {
      // Given back to its access for a moment, so that its maker destroys
      // it and gives back what it counted.
      ZEMHandle<ZEMCmdAccess> hold(access);
      access->SetRep(rep);
      Destroy(access);
      if (access->GetRep() == rep) access->SetRep(nullptr);
      // The weak reference shows whether the maker really destroyed the representation; only a
      // survivor is destroyed here.
      if (entry.rep) DestroyLoose(entry.rep.Get(), entry.widget.Get());
    } else {
      DestroyLoose(rep, entry.widget.Get());
    }
  }
}

void ZEMCmdContainerRep::EndTransactionCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCmdContainer* container = GetContainer();
  if (!container) return;
  ZEMHandle<ZEMCmdContainerRep> hold(this);
  ZEMAfrCustoFrameTrace().Trace("ZEMCmdContainerRep::EndTransactionCB %s\n", container->GetName().ConvertToChar());
  DestroyDetached();
  if (ZEMDialog* widget = GetDialog())
    for (int number = widget->GetChildCount(); number >= 1; --number) {
      ZEMDialog* child = widget->GetChildFromChildNumber(number);
      if (child && child->GetVisibility() == ZEMDlgShow) child->Detach();
    }
  // Every kind of widget is made whole again, menus too.
  for (const ZEMHandle<ZEMCmdAccess>& child : ChainFrom(container->GetChild())) {
    child->SetParent(container);
    Rebuild(child.get());
    SubscribeChild(child.get());
  }
  // Set last, so that events published by the container during the rebuild don't start a second
  // one.
  _settled = 1;
}

// ---------------------------------------------------------------- editing context

int ZEMCmdContainerRep::ContextCanChange() {
  ZEMCmdContainer* container = GetContainer();
  if (!container) return 1;
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (ZEMCmdRep* rep = child->GetRep(); rep && !rep->ContextCanChange()) return 0;
  return 1;
}

int ZEMCmdContainerRep::ForgetContext() {
  ZEMCmdContainer* container = GetContainer();
  if (!container) return 0;
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (ZEMCmdRep* rep = child->GetRep()) rep->ForgetContext();
  return 1;
}

int ZEMCmdContainerRep::UpdateContext() {
  ZEMCmdContainer* container = GetContainer();
  if (!container || !GetDialog()) return 0;
  // Tried again on each update because the layout's callback manager may not have existed when the
  // widget was set. Once subscribed to the current manager, this does nothing.
  if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(GetDialog())) SubscribeToolbarLock(toolbar);
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (ZEMCmdRep* rep = child->GetRep()) rep->UpdateContext();
  return 1;
}

// ---------------------------------------------------------------- drag and drop

int ZEMCmdContainerRep::AnalyseNotification(ZEMCommand*, ZEMNotification* notification) {
  auto* dnd = dynamic_cast<ZEMFrameDnDNotification*>(notification);
  if (!dnd) return ZEMNotifTransmitToFather;
  const int type = dnd->GetType();
  if (type == 4) return ZEMNotifTransmitToFather;
  if (type == 1 || type == 2) {
    auto* relayed = new ZEMFrameDnDNotification(type == 1 ? 7 : 8, dnd->GetEffect());
    // The notification is left to the cleaner instead of being deleted after sending, so it
    // outlives this call.
    ZEMCleaner::DeleteOnTransactionEnd(relayed);
    if (ZEMCommand* father = GetFather()) SendNotification(father, relayed);
  }
  return ZEMNotifDontTransmitToFather;
}

// Tells the father that the drop ended, with its effect, as a type 2 notification. The base class
// handling runs in every case, even without an access or when the notification has another type.
void ZEMCmdContainerRep::DoEndDrop(ZEMCommand* sender, ZEMNotification* notification) {
  if (GetAccess()) {
    auto* end = dynamic_cast<ZEMDlgEndDropNotification*>(notification);
    if (!ZEMCheckFailed(end != nullptr)) {
      auto* ended = new ZEMFrameDnDNotification(2, end->GetDropEffect());
      ZEMCleaner::DeleteOnTransactionEnd(ended);
      if (ZEMCommand* father = GetFather()) SendNotification(father, ended);
    }
  }
  ZEMCmdRep::DoEndDrop(sender, notification);
}
