/*
 * Implements the node of the command access tree: owned links to other nodes, plus names, title,
 * icon and mnemonic. Link changes a link together with the _owner mark; SetNext and RelinkNext add
 * the events around it, CanLink refuses rings, and ReleaseTree frees detached parts from a list.
 * Titles and mnemonics are looked up in the message catalogues on first need. SaveClone marks a
 * node User and leaves a copy of its former state next to it. The rest filters, dumps or writes
 * out the tree as source.
 */
#include "ZEMCmdAccess.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ZEMAfrFrameServices.h"
#include "ZEMCallbackManager.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMEnvironment.h"
#include "ZEMHandle.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMAfrTraces.h"
#include "ZEMTrace.h"
#include "ZEMVisDialog.h"

ZEMImplementClass(ZEMCmdAccess, Component, ZEMBaseUnknown, "ApplicationFrame");

namespace {

// The node name that TRACK_ACCESS names, read once.
const std::optional<std::string>& TrackedName() {
  // An unset variable tracks nothing, while one set to an empty text tracks nodes whose name is
  // empty.
  static const std::optional<std::string> tracked = []() -> std::optional<std::string> {
    const char* value = ZEMGetEnv("TRACK_ACCESS");
    if (!value) return std::nullopt;
    return std::string(value);
  }();
  return tracked;
}

// Declares the event and returns the name its declaration holds. The accessors below keep that in
// a static, so an event is declared once, on first use.
const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent(name, nullptr, "ApplicationFrame")->GetName();
}

// Nodes whose last owning reference goes, waiting for their release. A
// node's destructor hands what its links hold to this list instead of
// releasing it, so that a tree goes one node at a time whatever its shape.
struct ReleaseQueue {
  std::vector<ZEMCmdAccess*> nodes;
  // Set while the outermost ReleaseTree empties the list. Calls made from destructors meanwhile
  // just add to it.
  bool draining = false;
};

ReleaseQueue& Queue() {
  // Never destroyed: nodes may still go during the process's exit.
  static auto* const queue = new ReleaseQueue;
  return *queue;
}

// start, its following siblings and everything below them, each node once:
// next before child, as the recursion of the node operations goes.
template <class Visit>
void WalkTree(ZEMCmdAccess* start, Visit&& visit) {
  std::vector<ZEMCmdAccess*> stack{start};
  std::unordered_set<ZEMCmdAccess*> seen;
  while (!stack.empty()) {
    ZEMCmdAccess* node = stack.back();
    stack.pop_back();
    if (!node || !seen.insert(node).second) continue;
    // Held until its links have been read, in case the visit drops the last other reference.
    ZEMHandle<ZEMCmdAccess> hold(node);
    visit(node);
    // The child is pushed first so that the sibling comes off the stack first: for A with next B
    // and child C the order is A, B and all that B leads to, then C.
    stack.push_back(node->GetChild());
    stack.push_back(node->GetNext());
  }
}

}  // namespace

// ---------------------------------------------------------------- events

const char* ZEMCmdAccess::SetNextEvent() {
  static const char* const name = EventName("ZEMCmdAccessSetNextEventEvt");
  return name;
}
const char* ZEMCmdAccess::UnsetNextEvent() {
  static const char* const name = EventName("ZEMCmdAccessUnsetNextEventEvt");
  return name;
}
const char* ZEMCmdAccess::UnsetChildEvent() {
  static const char* const name = EventName("ZEMCmdAccessUnsetChildEventEvt");
  return name;
}
const char* ZEMCmdAccess::SetTitleEvent() {
  static const char* const name = EventName("ZEMCmdAccessSetTitleEventEvt");
  return name;
}
const char* ZEMCmdAccess::SetIconEvent() {
  static const char* const name = EventName("ZEMCmdAccessSetIconEventEvt");
  return name;
}
const char* ZEMCmdAccess::SetMnemonicEvent() {
  static const char* const name = EventName("ZEMCmdAccessSetMnemonicEventEvt");
  return name;
}
const char* ZEMCmdAccess::DeleteEvent() {
  static const char* const name = EventName("ZEMCmdAccessDeleteEventEvt");
  return name;
}
const char* ZEMCmdAccess::EditEvent() {
  static const char* const name = EventName("ZEMCmdAccessEditEventEvt");
  return name;
}

void ZEMCmdAccess::DispatchCallbacks(const char* event, ZEMNotification* notification, void* data) {
  // A node nobody subscribed to has no manager: nothing to tell.
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(event, notification, data);
}

void ZEMCmdAccess::Announce(const char* event) { DispatchCallbacks(event, nullptr, static_cast<void*>(this)); }

void ZEMCmdAccess::AnnounceDeletion() {
  if (_deleteSent) return;
  // Set before the dispatch, so a subscriber that leads back here does not send the event twice.
  // The destructor calls this as well, which covers a node whose deletion was not announced
  // earlier.
  _deleteSent = 1;
  Announce(DeleteEvent());
}

// ---------------------------------------------------------------- making

ZEMCmdAccess::ZEMCmdAccess(Persistence persistence)
    : _name("Unknown"), _persistence(persistence), _originalName("") {
  TrackLife("created");
}

// _originalName keeps the name as given, because it is filled before TranslateName may replace
// _name. A null name becomes an empty one.
ZEMCmdAccess::ZEMCmdAccess(const ZEMString& name, Persistence persistence, int local)
    : _name(name.IsNull() ? ZEMString("") : name),
      _persistence(persistence),
      _local(local),
      _originalName(_name) {
  TranslateName();
  TrackLife("created");
}

// Copies what describes the node but neither its links, parent nor representations, so the copy
// can be linked anywhere. The persistence is the one GetPersistence finds, which may come from a
// loaded workbench. The source is not const because reading its mnemonic can fill it in.
ZEMCmdAccess::ZEMCmdAccess(ZEMCmdAccess& source)
    : ZEMBaseUnknown(),
      ZEMEventSubscriber(),
      _name(source._name),
      _type(source._type),
      _persistence(source.GetPersistence()),
      _local(source._local),
      _workshopLocal(source._workshopLocal ? 1 : 0),
      _configurationLocal(source._configurationLocal ? 1 : 0),
      _originalName(source._originalName) {
  if (source.HasTitle()) SetTitle(source.GetTitle(), 0);
  _mnemonic = source.GetMnemonic();
  // Marked even when the mnemonic is null: the source has already asked the catalogues.
  _mnemonicLookedUp = 1;
  if (!source._addinName.IsNull()) _addinName = source._addinName;
  _customerName = source.GetCustomerName();
  const ZEMString icon = source.GetIconName();
  if (!icon.IsNull()) {
    SetIconFields(icon);
    Announce(SetIconEvent());
  }
  if (!source._anchorName.IsNull()) SetAnchorName(source._anchorName);
  TrackLife("created");
}

// Subscribers hear of the deletion first, while the name, links and dialog are still in place.
ZEMCmdAccess::~ZEMCmdAccess() {
  AnnounceDeletion();
  ZEMAfrFrameTrace().Trace("~ZEMCmdAccess %s\n", _name.ConvertToChar());
  TrackLife("destroyed");
  if (ZEMVisDialog* visRep = _visRep.Get()) {
    // Emptied before Clean, so nothing that runs from there finds the dialog through this node.
    _visRep.Reset();
    visRep->Clean();
    ZEMCommandDeletion(visRep);
  }
  // While a release is draining, this just queues the sibling. A chain of 10000 nodes is thus
  // freed by one loop and not by 10000 nested destructors.
  ReleaseTree(CutNext(this));
}

// Compares with the name the node has at that moment. The named constructor translates first, so
// TRACK_ACCESS must hold the translated name to match there.
void ZEMCmdAccess::TrackLife(const char* what) const {
  const std::optional<std::string>& tracked = TrackedName();
  if (tracked && *tracked == _name.str())
    std::printf("%s@%p [%s] %s\n", IsA(), static_cast<const void*>(this), _name.ConvertToChar(), what);
}

// A name that GetNameId knows is replaced by its result. One that neither lookup knows is passed
// to UpdateTables.
void ZEMCmdAccess::TranslateName() {
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMString out;
  if (SUCCEEDED(services.GetNameId(_name, out))) {
    _name = out;
    return;
  }
  if (FAILED(services.GetAliasId(_name, out))) services.UpdateTables(_name);
}

// ---------------------------------------------------------------- links

HRESULT ZEMCmdAccess::CanLink(const ZEMCmdAccess* target) const {
  if (!target) return S_OK;
  if (target == this || target->_owner || target->IsBeingDestroyed()) return E_INVALIDARG;
  // target is free, so it lies above this node only as the root of this
  // node's tree. Walk up to that root and down through target's tree side
  // by side: the shorter walk answers.
  const ZEMCmdAccess* up = this;
  std::vector<const ZEMCmdAccess*> down{target};
  for (;;) {
    // This is the root of the node's tree. If it is target, the new link would close a ring.
    if (!up->_owner) return up == target ? E_INVALIDARG : S_OK;
    up = up->_owner;
    // All of target's tree was seen without meeting this node. A lone new node added 1000 levels
    // deep is thus accepted in the second round, without climbing to the root.
    if (down.empty()) return S_OK;
    const ZEMCmdAccess* node = down.back();
    down.pop_back();
    if (node == this) return E_INVALIDARG;
    ZEMCmdAccess* first = nullptr;
    ZEMCmdAccess* second = nullptr;
    // Links other than _next come from GetOwnedLinks. One that is not reported there is not
    // searched, and a ring through it would go unnoticed.
    node->GetOwnedLinks(first, second);
    for (const ZEMCmdAccess* linked : {node->_next, first, second})
      if (linked) down.push_back(linked);
  }
}

// Sets the link and moves the _owner mark, with no check, event or reference counting. The old
// target comes back unowned with its reference still held. Null means that the link was empty or
// already pointed at target.
ZEMCmdAccess* ZEMCmdAccess::Link(ZEMCmdAccess*& link, ZEMCmdAccess* target) {
  ZEMCmdAccess* old = link;
  if (old == target) return nullptr;
  if (old) old->_owner = nullptr;
  link = target;
  if (target) target->_owner = this;
  return old;
}

// Detaches the next sibling, with everything that follows it, and returns it unowned.
ZEMCmdAccess* ZEMCmdAccess::CutNext(ZEMCmdAccess* node) {
  if (!node) return nullptr;
  return node->Link(node->_next, nullptr);
}

// Gives up one owned reference to a detached node. The outermost call runs the loop; a call made
// from a destructor inside it returns before its own node is released.
void ZEMCmdAccess::ReleaseTree(ZEMCmdAccess* node) {
  if (!node) return;
  // A node still referenced elsewhere survives this, and without an owner it can be linked again.
  node->_owner = nullptr;
  ReleaseQueue& queue = Queue();
  queue.nodes.push_back(node);
  if (queue.draining) return;
  queue.draining = true;
  while (!queue.nodes.empty()) {
    ZEMCmdAccess* next = queue.nodes.back();
    // Taken off before Release, because the destructor may push onto the same vector.
    queue.nodes.pop_back();
    next->Release();
  }
  queue.draining = false;
}

// Replaces the next link without asking CanLink, so the caller must know that no ring arises. The
// former sibling is returned for the caller to release or link again. The unset event goes out on
// that sibling before the change, the set event on this node after it.
ZEMCmdAccess* ZEMCmdAccess::RelinkNext(ZEMCmdAccess* next) {
  ZEMCmdAccess* old = _next;
  if (old == next) return nullptr;
  ZEMHandle<ZEMCmdAccess> hold(this);
  if (old) old->Announce(UnsetNextEvent());
  // Read again from Link, since a subscriber to the event above may have changed _next.
  old = Link(_next, next);
  Announce(SetNextEvent());
  return old;
}

HRESULT ZEMCmdAccess::SetNext(ZEMCmdAccess* next) {
  // Must come before the check: the present sibling has an owner, so CanLink would refuse it.
  if (next == _next) return S_OK;
  if (FAILED(CanLink(next))) return E_INVALIDARG;
  ZEMHandle<ZEMCmdAccess> hold(this);
  if (ZEMCmdAccess* old = _next) {
    old->Announce(UnsetNextEvent());
    // A subscriber may have edited the chain meanwhile.
    if (next != _next && FAILED(CanLink(next))) return E_FAIL;
  }
  Link(_next, next);
  Announce(SetNextEvent());
  return S_OK;
}

// Passes over siblings with this node's own name, such as the copy SaveClone leaves behind: in the
// chain A, A, B the first A gives B.
ZEMCmdAccess* ZEMCmdAccess::GetNextVisible() const {
  for (ZEMCmdAccess* node = _next; node; node = node->_next)
    if (node->_name != _name) return node;
  return nullptr;
}

// The parent is separate from _owner, which Link keeps. ParentChanged runs even when the parent is
// the same as before.
void ZEMCmdAccess::SetParent(ZEMCmdAccess* parent) {
  _parent = parent;
  ParentChanged();
}

ZEMCmdWorkbench* ZEMCmdAccess::GetLoadedWorkbench(const ZEMCmdAccess* node) {
  return ZEMAfrFrameServices::Get().GetLoadedWorkbenchOf(node);
}

// ---------------------------------------------------------------- names

void ZEMCmdAccess::SetName(const ZEMString& name, int userChange) {
  _name = name.IsNull() ? ZEMString("") : name;
  if (userChange) _persistence = User;
}

// Falls back to the name itself when no alias is known.
ZEMString ZEMCmdAccess::GetAliasName() const {
  ZEMString out;
  if (SUCCEEDED(ZEMAfrFrameServices::Get().GetAliasId(_name, out))) return out;
  return _name;
}

void ZEMCmdAccess::SetCustomerName(const ZEMString& name) { _customerName = name.IsNull() ? ZEMString("") : name; }

// Goes back to a null name, where SetCustomerName turns null into an empty one. SaveAsSource tells
// the two apart.
void ZEMCmdAccess::UnsetCustomerName(int) { _customerName = ZEMString(); }

// Keeps the anchor both as given and translated. When the lookup fails, the two are equal.
void ZEMCmdAccess::SetAnchorName(const ZEMString& anchor) {
  _originalAnchorName = anchor;
  _anchorName = anchor;
  ZEMString out;
  if (SUCCEEDED(ZEMAfrFrameServices::Get().GetNameId(anchor, out))) _anchorName = out;
}

// ---------------------------------------------------------------- texts

void ZEMCmdAccess::CatalogueNames(bool forMnemonic, ZEMString* names, int& count) const {
  count = 0;
  names[count++] = ZEMString("General");
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMCmdContainer* workshop = services.GetCurrentWorkshop();
  // The mnemonic lookup alone may fall back to the workshop being reloaded and, below, to the
  // first workbench.
  if (!workshop && forMnemonic) workshop = services.GetWorkshopBeingReloaded();
  if (workshop) {
    names[count++] = workshop->GetName();
    ZEMCmdContainer* workbench = services.GetCurrentWorkbench(workshop);
    if (!workbench && forMnemonic) workbench = services.GetFirstWorkbench(workshop);
    if (workbench) names[count++] = workbench->GetName();
  }
  if (!_addinName.IsNull()) names[count++] = _addinName;
}

// Gives the title already set, else the first non-empty catalogue text, else the node's name. For
// the customer name Save the catalogue key is Save.Title. The name is returned without being
// stored, so HasTitle and the title events do not see it.
ZEMUnicodeString ZEMCmdAccess::GetTitle() {
  if (_hasTitle) return _title;
  if (!_titleLookedUp) {
    ZEMString names[4];
    int count = 0;
    CatalogueNames(false, names, count);
    const ZEMString key = GetCustomerName() + ".Title";
    for (int i = count - 1; i >= 0; --i) {
      if (names[i].IsEmpty()) continue;
      const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(names[i].ConvertToChar());
      if (!catalog) continue;
      ZEMUnicodeString text = catalog->BuildMessage(key.ConvertToChar());
      if (text.IsEmpty()) continue;
      // With userChange 0 the node is not marked User, but subscribers do get the title event from
      // within this read.
      SetTitle(text, 0);
      return text;
    }
    // Records a miss, so the catalogues are not searched again. A hit sets _hasTitle instead, and
    // after UnsetTitle the next call searches anew.
    _titleLookedUp = 1;
  }
  return ZEMUnicodeString::FromUTF8(_name.view());
}

void ZEMCmdAccess::SetTitleFields(const ZEMUnicodeString& title) {
  _title = title;
  _hasTitle = 1;
}

void ZEMCmdAccess::SetTitle(const ZEMUnicodeString& title, int userChange) {
  SetTitleFields(title);
  if (userChange) _persistence = User;
  Announce(SetTitleEvent());
}

// With notify this sends the same event as SetTitle, so subscribers must ask the node for its
// state.
void ZEMCmdAccess::UnsetTitle(int notify, int userChange) {
  _hasTitle = 0;
  _title = ZEMUnicodeString();
  if (userChange) _persistence = User;
  if (notify) Announce(SetTitleEvent());
}

ZEMString ZEMCmdAccess::GetIconName() { return _iconName; }

void ZEMCmdAccess::SetIconFields(const ZEMString& name) { _iconName = name.IsNull() ? ZEMString("") : name; }

void ZEMCmdAccess::SetIconName(const ZEMString& name, int userChange) {
  SetIconFields(name);
  if (userChange) _persistence = User;
  Announce(SetIconEvent());
}

void ZEMCmdAccess::UnsetIconName(int notify, int userChange) {
  _iconName = ZEMString();
  if (userChange) _persistence = User;
  if (notify) Announce(SetIconEvent());
}

// Searches the catalogues once per node, whatever comes of it. Unlike a title, a mnemonic found
// this way is stored without an event.
char16_t ZEMCmdAccess::GetMnemonic() {
  if (_mnemonicLookedUp) return _mnemonic;
  // One set beforehand counts as found, so no catalogue can replace it.
  if (_mnemonic != u'\0') {
    _mnemonicLookedUp = 1;
    return _mnemonic;
  }
  ZEMString names[4];
  int count = 0;
  CatalogueNames(true, names, count);
  const ZEMString key = GetCustomerName() + ".Mnemonic";
  for (int i = count - 1; i >= 0; --i) {
    if (names[i].IsEmpty()) continue;
    const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(names[i].ConvertToChar());
    if (!catalog) continue;
    const ZEMUnicodeString text = catalog->BuildMessage(key.ConvertToChar());
    if (text.IsEmpty()) continue;
    // The first UTF-16 unit alone counts: a text of Save gives S. The test above makes sure there
    // is one.
    _mnemonic = text.u16().front();
    break;
  }
  _mnemonicLookedUp = 1;
  return _mnemonic;
}

void ZEMCmdAccess::SetMnemonic(char16_t mnemonic, int userChange) {
  _mnemonic = mnemonic;
  if (userChange) _persistence = User;
  Announce(SetMnemonicEvent());
}

// _mnemonicLookedUp stays as it is. After a lookup the mnemonic therefore remains null, while
// before one GetMnemonic still asks the catalogues.
void ZEMCmdAccess::UnsetMnemonic(int notify, int userChange) {
  _mnemonic = u'\0';
  if (userChange) _persistence = User;
  if (notify) Announce(SetMnemonicEvent());
}

// ---------------------------------------------------------------- classification

ZEMCmdAccess::Persistence ZEMCmdAccess::GetPersistence() const {
  const ZEMCmdAccess* node = this;
  // Bounded: loaders that point at each other must not hang the caller.
  for (int step = 0; node->_persistence != User && step < 64; ++step) {
    const ZEMCmdAccess* loaded = ZEMAfrFrameServices::Get().GetLoadedWorkbench(node, false);
    if (!loaded) break;
    node = loaded;
  }
  return node->_persistence;
}

// Answers for the two scoped marks. The plain _local mark is not covered, and another mode gives
// 0.
int ZEMCmdAccess::IsLocal(LocalMode mode) const {
  switch (mode) {
    case Workshop: return _workshopLocal;
    case Configuration: return _configurationLocal;
    default: return 0;
  }
}

void ZEMCmdAccess::MakeLocal() {
  WalkTree(this, [](ZEMCmdAccess* node) { node->_local = 1; });
}

// A node already local to the workshop does not get the configuration mark. The other way round is
// not excluded: Configuration first and Workshop later leaves both marks set.
void ZEMCmdAccess::MakeLocal(LocalMode mode) {
  WalkTree(this, [mode](ZEMCmdAccess* node) {
    const char* what = "";
    if (mode == Workshop) {
      node->_workshopLocal = 1;
      what = "  Workshop";
    } else if (mode == Configuration && !node->_workshopLocal) {
      node->_configurationLocal = 1;
      what = "  Config";
    }
    ZEMAfrFrameTrace().Trace("MakeLocal : %s%s\n", node->_name.ConvertToChar(), what);
  });
}

// Gives the add-in's name to this node, its following siblings and everything below. Just the
// starting node can become the first of the add-in; on the others that mark is cleared. A null
// name is stored as an empty one.
void ZEMCmdAccess::SetAddin(const ZEMString& addin, int first) {
  const ZEMString name = addin.IsNull() ? ZEMString("") : addin;
  if (first) ZEMAfrMoreFrameTrace().Trace("ZEMCmdAccess::SetAddin First %s\n", _name.ConvertToChar());
  WalkTree(this, [this, &name, first](ZEMCmdAccess* node) {
    node->_addinName = name;
    node->_firstOfAddin = node == this && first ? 1 : 0;
  });
}

// Leaves out untouched and gives 0 when no add-in name was set.
int ZEMCmdAccess::GetAddin(ZEMString& out) const {
  if (_addinName.IsNull()) return 0;
  out = _addinName;
  return 1;
}

// ---------------------------------------------------------------- representations

void ZEMCmdAccess::SetRep(ZEMCmdRep* rep) { _rep = rep; }

ZEMCmdRep* ZEMCmdAccess::GetRep() { return _rep.Get(); }

void ZEMCmdAccess::SetVisRep(ZEMVisDialog* rep) { _visRep = rep; }

// ---------------------------------------------------------------- tree operations

ZEMCmdAccess* ZEMCmdAccess::Clone(int onlyThis, ZEMCmdAccess* into) {
  if (!into) into = new ZEMCmdAccess(*this);
  if (onlyThis) return into;
  // Sibling by sibling, so that a long chain costs no stack.
  ZEMCmdAccess* tail = into;
  while (tail->_next) tail = tail->_next;
  for (ZEMCmdAccess* sibling = _next; sibling; sibling = sibling->_next) {
    ZEMCmdAccess* copy = sibling->Clone(1, nullptr);
    if (!copy) continue;
    // tail ends the chain, so Link has no old sibling to give back.
    tail->Link(tail->_next, copy);
    tail = copy;
  }
  return into;
}

// Marks this node User and puts a copy of its present state right behind it: A, B becomes A, copy
// of A, B. It must run before the change that is to be kept apart, since the copy takes the fields
// as they stand. A node already User is left alone. Unless this is a workshop, the workshops and
// workbenches concerned are saved first.
void ZEMCmdAccess::SaveClone() {
  if (GetPersistence() == User) return;
  ZEMHandle<ZEMCmdAccess> hold(this);
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  if (!services.IsWorkshop(this)) {
    ZEMCmdContainer* reloaded = services.GetWorkshopBeingReloaded();
    ZEMCmdContainer* global = services.GetGlobalWorkshop();
    // The current workshop and workbench too: the frame stores only
    // workshops, and workbenches, that the user's changes made his.
    ZEMCmdContainer* current = reloaded ? nullptr : services.GetCurrentWorkshop();
    // During a reload just that workshop is saved, otherwise the global and the current one. When
    // those two are the same, the second entry is null so that it is not handled twice.
    for (ZEMCmdContainer* workshop : {reloaded ? reloaded : global, current == global ? nullptr : current}) {
      if (!workshop) continue;
      ZEMHandle<ZEMCmdContainer> holdWorkshop(workshop);
      workshop->SaveClone();
      ZEMCmdContainer* workbench = services.GetCurrentWorkbench(workshop);
      if (workbench && workbench != this) workbench->SaveClone();
    }
  }
  if (GetPersistence() == User) return;  // one of the calls above went through this node
  ZEMAfrFrameTrace().Trace("Save clone of %s\n", _name.ConvertToChar());
  // Cloned before the mark is set, so the copy keeps the old persistence.
  ZEMCmdAccess* clone = Clone(1, nullptr);
  _persistence = User;
  if (!clone) return;
  // The clone is linked in first and then takes over the old sibling, which has no owner between
  // the two steps.
  ZEMCmdAccess* oldNext = RelinkNext(clone);
  if (oldNext) clone->RelinkNext(oldNext);
  FlatDump(Trace, 0);
}

void ZEMCmdAccess::CreateHeaders() {
  WalkTree(this, [](ZEMCmdAccess* node) { node->CreateOwnHeader(); });
}

// Removes following siblings whose persistence is p or, with keep, those whose persistence is not
// p. This node itself stays, and its own children are not filtered here. Each sibling kept then
// filters its children. With keep 0 and p User, the chain A, B of User, C becomes A, C.
void ZEMCmdAccess::FilterPersistence(Persistence p, int keep, int depth) {
  auto removed = [p, keep](const ZEMCmdAccess* node) {
    const Persistence persistence = node->GetPersistence();
    return keep ? persistence != p : persistence == p;
  };
  ZEMHandle<ZEMCmdAccess> hold(this);
  ZEMCmdAccess* current = this;
  for (;;) {
    ZEMCmdAccess* next = current->_next;
    while (next && removed(next)) {
      // Placeholders whose loaded workbenches are chained likewise: the
      // removed one's loaded workbench leaves that chain too (its loader
      // keeps its own reference).
      ZEMCmdContainer* loaded = ZEMAfrFrameServices::Get().GetLoadedWorkbench(current, false);
      ZEMCmdContainer* removedLoaded = ZEMAfrFrameServices::Get().GetLoadedWorkbench(next, false);
      if (loaded && removedLoaded && loaded->_next == removedLoaded)
        ReleaseTree(loaded->RelinkNext(CutNext(removedLoaded)));
      // CutNext first takes the rest of the chain off next, so that next leaves alone and the rest
      // follows current. Without this, releasing next would free its siblings too.
      current->RelinkNext(CutNext(next));
      ReleaseTree(next);
      // Read from the chain again, as subscribers to the events may have changed it.
      next = current->_next;
    }
    if (!next) break;
    next->FilterOwnChildren(p, keep, depth);
    current = next;
  }
}

// ---------------------------------------------------------------- dumps

ZEMString ZEMCmdAccess::DumpName(DumpMode mode) const {
  const bool user = GetPersistence() == User;
  const char* open = user ? (_local ? "{" : "[") : (_local ? "<" : "(");
  const char* close = user ? (_local ? "}" : "]") : (_local ? ">" : ")");
  char address[32];
  const char* middle = IsA();
  if (mode == TraceAddresses) {
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    middle = address;
  }
  return _name + open + middle + close + " ";
}

void ZEMCmdAccess::FlatDump(const ZEMCmdAccess* current, DumpMode mode, int onlyThis) {
  ZEMCheckReturnVoid(current);
  current->FlatDump(mode, onlyThis);
}

// Writes this chain, then each child chain under a heading that names its parent, going down
// before going on. onlyThis limits the first chain to this node, but the chains below are still
// written in full. Other modes than Print do nothing while the trace is off.
void ZEMCmdAccess::FlatDump(DumpMode mode, int onlyThis) const {
  const bool print = mode == Print;
  if (!print && !ZEMAfrFrameTrace().IsActive()) return;
  auto names = [print, mode](const ZEMCmdAccess* first, bool alone) {
    for (const ZEMCmdAccess* node = first; node; node = alone ? nullptr : node->_next) {
      if (print)
        std::printf(node->GetPersistence() == User ? "%s[%s] \n" : "%s(%s) \n", node->_name.ConvertToChar(),
                    node->IsA());
      else
        ZEMAfrFrameTrace().Trace("%s", node->DumpName(mode).ConvertToChar());
    }
  };
  // One frame per chain being dumped: where its search for the next node
  // with children stands. Deep trees cost memory here, not stack.
  struct Level {
    const ZEMCmdAccess* cursor;
    bool alone;
  };
  names(this, onlyThis != 0);
  std::vector<Level> levels{{this, onlyThis != 0}};
  std::unordered_set<const ZEMCmdAccess*> dumped;
  while (!levels.empty()) {
    Level& level = levels.back();
    const ZEMCmdAccess* node = level.cursor;
    while (node && !node->GetChild()) node = level.alone ? nullptr : node->_next;
    if (!node) {
      levels.pop_back();
      continue;
    }
    // The place to go on from is stored before push_back below, which may move the vector and
    // leave level dangling.
    level.cursor = level.alone ? nullptr : node->_next;
    if (print)
      std::printf("\n=================== under%s\n", node->_name.ConvertToChar());
    else
      ZEMAfrFrameTrace().Trace("\n=================== under %s:\n", node->DumpName(mode).ConvertToChar());
    const ZEMCmdAccess* child = node->GetChild();
    if (!dumped.insert(child).second) continue;  // reached twice through placeholders
    names(child, false);
    levels.push_back({child, false});
  }
  if (print) std::fflush(stdout);
}

// ---------------------------------------------------------------- source text

namespace {
// A C string literal's body: quotes, backslashes and control characters
// escaped, so that no text changes what the source does.
std::string SourceLiteral(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Three octal digits end the escape whatever follows: byte 1 before the digit 2 becomes
        // \0012 and reads back as those two characters. Bytes from 0x80 up pass unchanged, which
        // keeps UTF-8 text whole.
        if (byte < 0x20 || byte == 0x7F) {
          char octal[5];
          std::snprintf(octal, sizeof octal, "\\%03o", byte);
          out += octal;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace

// A name of letters, digits and underscores stands bare, another is quoted and escaped: Save_As
// stays as it is, Save As gets quotes. An empty name gives a pair of quotes.
std::string ZEMCmdAccess::SourceName(const ZEMString& name) {
  const std::string& text = name.str();
  bool plain = !text.empty();
  for (const char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) plain = false;
  return plain ? text : "\"" + SourceLiteral(text) + "\"";
}

// The counter goes up before use, so from 0 the prefix Node gives Node1. The text comes from
// malloc and the caller must free it; it is null when the allocation fails.
char* ZEMCmdAccess::NumberedVariable(const char* prefix, int& counter) {
  const std::string name = std::string(prefix ? prefix : "") + std::to_string(++counter);
  char* out = static_cast<char*>(std::malloc(name.size() + 1));
  if (out) std::memcpy(out, name.c_str(), name.size() + 1);
  return out;
}

std::string ZEMCmdAccess::SourceText(std::string_view text) { return SourceLiteral(text); }

// One counter serves all prefixes, so the numbers run on across classes for the life of the
// process.
char* ZEMCmdAccess::GenerateVariableName(const char* prefix) {
  static int counter = 0;
  return NumberedVariable(prefix, counter);
}

// A variable passed in means that the node is already declared, so nothing is written.
void ZEMCmdAccess::SourceDeclaration(std::FILE* out, char** variable) {
  if (*variable) return;
  *variable = GenerateVariableName(IsA());
  std::fprintf(out, "\nNewAccess(%s,%s,%s);\n", IsA(), *variable, SourceName(_name).c_str());
}

// Writes this node, its visible siblings and their children as calls on variables. *variable may
// name one already declared for the first node. On return it holds the first node's variable,
// which the caller must free. noNext leaves out the siblings, not the children.
void ZEMCmdAccess::SaveAsSource(std::FILE* out, char** variable, int noNext) {
  if (!out || !variable) return;
  ZEMHandle<ZEMCmdAccess> hold(this);
  // The chain's blocks nest (a node's block holds its next sibling's), but
  // they are written along the chain, not by recursion: the nodes' parts
  // first, then their ends from the last one back.
  struct Pending {
    ZEMCmdAccess* node;
    char* variable;
  };
  std::vector<Pending> chain;
  for (ZEMCmdAccess* link = this; link; link = noNext ? nullptr : link->GetNextVisible()) {
    // The node written may be another than the link itself, but the chain goes on from the link.
    ZEMCmdAccess* node = link->SourceNode();
    char* own = chain.empty() ? *variable : nullptr;
    node->SourceDeclaration(out, &own);
    // The calls below need a name even when the declaration has set none.
    if (!own) own = node->GenerateVariableName(node->IsA());
    if (node->_iconName.IsNull() == false)
      std::fprintf(out, "SetAccessIconName(%s,\"%s\");\n", own, SourceLiteral(node->_iconName.view()).c_str());
    if (node->HasTitle())
      std::fprintf(out, "SetAccessTitle(%s,\"%s\");\n", own, SourceLiteral(node->GetTitle().ToUTF8()).c_str());
    if (!node->_customerName.IsNull() && node->_customerName != node->_name)
      std::fprintf(out, "SetAccessCustomerName(%s,\"%s\");\n", own, SourceLiteral(node->_customerName.view()).c_str());
    if (const char16_t mnemonic = node->GetMnemonic(); mnemonic != u'\0')
      std::fprintf(out, "SetAccessMnemonic(%s,'%s');\n", own,
                   SourceLiteral(ZEMUnicodeString(std::u16string(1, mnemonic)).ToUTF8()).c_str());
    if (!node->_anchorName.IsNull())
      std::fprintf(out, "SetAccessAnchorName(%s,\"%s\");\n", own, SourceLiteral(node->_anchorName.view()).c_str());
    chain.push_back({node, own});
  }
  // For the chain A, B this ends B first, with its children and completion, then writes
  // SetAccessNext for A and B and goes on to A's children. A sibling is thus complete before it is
  // linked.
  for (std::size_t i = chain.size(); i-- > 0;) {
    ZEMCmdAccess* node = chain[i].node;
    const char* own = chain[i].variable;
    if (i + 1 < chain.size()) {
      std::fprintf(out, "SetAccessNext(%s,%s);\n", own, chain[i + 1].variable);
      // The sibling's own turn is over, so its name is no longer needed. The first node's name is
      // not freed here, as it goes back to the caller.
      std::free(chain[i + 1].variable);
    }
    if (ZEMCmdAccess* child = node->GetChild()) {
      char* childVariable = nullptr;
      // Recursion goes one level per generation, so a long row of siblings adds no depth.
      child->SaveAsSource(out, &childVariable, 0);
      std::fprintf(out, "SetAccessChild(%s,%s);\n", own, childVariable ? childVariable : "");
      std::free(childVariable);
    }
    std::fputs("\n", out);
    node->SourceCompletion(out, own);
  }
  *variable = chain.empty() ? *variable : chain.front().variable;
}
