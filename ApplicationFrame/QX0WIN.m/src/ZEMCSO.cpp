/*
 * Keeps an ordered, reference-counted list of selected elements and tells others when it changes.
 * Adding and removing keep the list, the equality index, the optional path tree and the highlight
 * set in step, and collect the change in one pending notification. DispatchChange sends that
 * notification to the callbacks, then to the connection-point sinks, and gives its references
 * back. A caller can therefore make many changes with dispatch 0 and announce them once. Positions
 * count from 1, and 0 means not found.
 */
#include "ZEMCSO.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "IConnectionPoint.h"
#include "IConnectionPointContainer.h"
#include "IEnumConnections.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmEditor.h"
#include "ZEMHSO.h"
#include "ZEMHandle.h"
#include "ZEMIBRepAccess.h"
#include "ZEMIObjectPath.h"
#include "ZEMIObjectPathListImpl.h"
#include "ZEMIObjectSet.h"
#include "ZEMISelectionEvents.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"
#include "ZEMSelectPathTree.h"
#include "ZEMSysSimpleHashTable.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMCSO, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {

const ZEMTrace& CSOTrace() {
  static const ZEMTrace trace("ZEMCSO");
  return trace;
}

// Gives null for a null element and for one that is no path, so callers use the result itself to
// choose between path and non-path handling.
ZEMPathElement* AsPath(ZEMBaseUnknown* element) {
  if (!element || !element->IsAKindOf(ZEMPathElement::ClassName())) return nullptr;
  return dynamic_cast<ZEMPathElement*>(element);
}

// Whether the path ends on a sub-element answering ZEMIBRepAccess, asked
// once per path.
bool HasSubElement(ZEMPathElement* path) {
  // 0xFF stands for not yet asked; afterwards the state holds 1 or 0 and GetSubPath isn't called
  // again while it does.
  if (path->GetCachedState() == 0xFF) {
    ZEMHandle<ZEMPathElement> sub = ZEMHandle<ZEMPathElement>::Take(path->GetSubPath(ZEMIBRepAccess::ClassName()));
    path->SetCachedState(sub ? 1 : 0);
  }
  return path->GetCachedState() == 1;
}

// Path equality where a trailing sub-element on one side only is ignored.
bool SamePathWithoutSubElement(ZEMPathElement* a, ZEMPathElement* b) {
  const bool subA = HasSubElement(a);
  const bool subB = HasSubElement(b);
  // Only a one-sided sub-element is ignored: A/B/s equals A/B, but A/B/s and A/B/t are compared
  // whole and differ.
  if (subA == subB) return *a == *b;
  ZEMPathElement* longer = subA ? a : b;
  ZEMPathElement* other = subA ? b : a;
  // The cut is made on a clone, because it moves the path's cursor and removes an element, and
  // both arguments belong to the caller.
  ZEMHandle<ZEMPathElement> clone = ZEMHandle<ZEMPathElement>::Take(longer->Clone());
  clone->InitToLeafElement();
  clone->RemoveElement(clone->NextFatherElement());
  return *clone == *other;
}

// Folds one address into the key. The shifts of the running key make the order count, so the same
// objects in another order normally give another key.
std::size_t Mix(std::size_t key, const void* object) {
  return key ^ (std::hash<const void*>{}(object) + 0x9e3779b97f4a7c15u + (key << 6) + (key >> 2));
}

// Equal elements (Locate's equality) share it: a path by its objects, a
// trailing sub-element left out; any other element by its implementation.
std::size_t EqualityKey(ZEMBaseUnknown* element) {
  ZEMPathElement* path = AsPath(element);
  if (!path) return Mix(1, element->GetImpl(0));
  int size = path->GetSize();
  // A/B/s and A/B both hash just A and B from the seed 2. They have to share a key, or HasEqual
  // would never get to compare them.
  if (size > 0 && HasSubElement(path)) --size;
  std::size_t key = 2;
  for (int i = 0; i < size; ++i) key = Mix(key, (*path)[i]->GetImpl(0));
  return key;
}

}  // namespace

// Lookup beside the list that spares HasEqual a linear search. It holds bare pointers and no
// references, so an element must leave it before the list's reference is released. Unequal
// elements may share a key, hence the multimap.
struct ZEMCSO::EqualityIndex {
  std::unordered_multimap<std::size_t, ZEMBaseUnknown*> elements;
  // Also by address: a path changed since it was selected is still itself.
  std::unordered_multiset<ZEMBaseUnknown*> addresses;
};

// Key function of the temporary table in AddSO. A path is keyed by its leaf object, so separate
// path objects ending on the same leaf meet in one place; this moves the path's cursor. Other
// elements are keyed by their own address. The low three bits are dropped: 0x1008 gives 0x201.
unsigned int ZEMCSOGetKey(void* element) {
  if (!element) return 0xFFFFFFFFu;
  auto* object = static_cast<ZEMBaseUnknown*>(element);
  const void* address = object;
  if (ZEMPathElement* path = AsPath(object)) {
    path->InitToLeafElement();
    address = path->NextFatherElement();
  }
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(address)) >> 3;
}

// Returns 1 for equal and 0 for different. Two distinct elements can be equal only if both are
// paths; other elements match by address alone.
int ZEMCSOCompare(void* a, void* b) {
  if (a == b) return 1;
  if (!a || !b) return 0;
  ZEMPathElement* pa = AsPath(static_cast<ZEMBaseUnknown*>(a));
  ZEMPathElement* pb = AsPath(static_cast<ZEMBaseUnknown*>(b));
  return pa && pb && *pa == *pb ? 1 : 0;
}

// As ZEMCSOCompare, but a path also matches the same path with one trailing sub-element. AddSO
// picks it for Toggle.
int ZEMCSOCompareWithoutSubElement(void* a, void* b) {
  if (a == b) return 1;
  if (!a || !b) return 0;
  ZEMPathElement* pa = AsPath(static_cast<ZEMBaseUnknown*>(a));
  ZEMPathElement* pb = AsPath(static_cast<ZEMBaseUnknown*>(b));
  return pa && pb && SamePathWithoutSubElement(pa, pb) ? 1 : 0;
}

// In both switches -1 means not yet read from the environment, 0 is off and 1 is on.
int ZEMCSO::pathTreeSwitch = -1;
int ZEMCSO::transCSOenv = -1;

// Reads the environment once and keeps the answer for all selections. Just the exact text TRUE
// turns the tree on; an unset variable or another spelling gives 0.
int ZEMCSO::PathTreeSwitch() {
  if (pathTreeSwitch < 0) {
    const char* value = ZEMGetEnv("ZEMCSOPerfos");
    pathTreeSwitch = value && std::strcmp(value, "TRUE") == 0 ? 1 : 0;
  }
  return pathTreeSwitch;
}

void ZEMCSO::ResetSwitchesForTests() {
  pathTreeSwitch = -1;
  transCSOenv = -1;
}

ZEMCSO::ZEMCSO(ZEMHSO* highlight)
    : _List(new ZEMListPtrZEMBaseUnknown()), _HSO(highlight), _Index(new EqualityIndex()) {
  if (_HSO) _HSO->AddRef();
  // Decided once, at construction. Code that works on the tree tests the pointer first, so a
  // selection without one goes on with the list and the index.
  if (PathTreeSwitch()) _PathTree = new ZEMSelectPathTree();
}

ZEMCSO::~ZEMCSO() {
  // Runs first, while the list, index and highlight set still exist, so that subscribers hear of
  // the last removals.
  Empty(1);
  delete std::exchange(_List, nullptr);
  // Empty returns at once on an empty list, so undispatched changes can still be pending here, for
  // example an element added and removed with dispatch 0. Their references are given back unsent.
  if (ZEMCSOChangeNotification* pending = std::exchange(_Notification, nullptr)) {
    ReleaseElements(pending);
    pending->Release();
  }
  if (ZEMHSO* highlight = std::exchange(_HSO, nullptr)) highlight->Release();
  SetNoEngine(nullptr);
  if (ZEMSelectPathTree* tree = std::exchange(_PathTree, nullptr)) tree->Release();
  delete std::exchange(_HashTable, nullptr);
  delete std::exchange(_Index, nullptr);
}

// Creates the notification at the first change after a dispatch; later changes join it until
// DispatchChange takes it away.
ZEMCSOChangeNotification* ZEMCSO::Pending() {
  if (!_Notification) _Notification = new ZEMCSOChangeNotification();
  return _Notification;
}

// Takes two references: one for the list, and one for the pending notification that
// ReleaseElements gives back after the dispatch. It makes no duplicate check and needs a non-null
// element and a live list.
void ZEMCSO::Append(ZEMBaseUnknown* element) {
  _List->Append(element);
  element->AddRef();
  _Index->elements.emplace(EqualityKey(element), element);
  _Index->addresses.insert(element);
  if (_PathTree)
    if (ZEMPathElement* path = AsPath(element)) {
      ZEMHandle<ZEMSO> scratch = ZEMHandle<ZEMSO>::Take(new ZEMSO());
      _PathTree->Add(path, scratch.get());
    }
  Pending()->_AddedElements.Append(element);
  element->AddRef();
  if (_HSO) _HSO->AddElements(element);
}

void ZEMCSO::AddElement(ZEMBaseUnknown* element, int dispatch) { AddOne(element, dispatch, true, true); }

// Pass checkDuplicates false only after looking the element up yourself. With endBatch false the
// highlight set's batch stays open, and AddSO closes it through its final DispatchChange. A
// duplicate is not appended, but a requested dispatch still sends whatever was pending before.
void ZEMCSO::AddOne(ZEMBaseUnknown* element, int dispatch, bool checkDuplicates, bool endBatch) {
  if (!_List || !element) return;
  bool duplicate = false;
  if (checkDuplicates) duplicate = PathTreeSwitch() ? Contains(element) != 0 : HasEqual(element);
  if (!duplicate) Append(element);
  if (dispatch) DispatchChange();
  else if (endBatch && _HSO) _HSO->EndAddElements();
}

// A position of 0 or past the end removes nothing, yet the dispatch or the end of the highlight
// batch still takes place.
void ZEMCSO::RemoveAt(int position, int dispatch) {
  if (!_List) return;
  if (ZEMBaseUnknown* element = position ? GetElement(position) : nullptr) {
    _List->RemovePosition(position);
    Unindex(element);
    if (_PathTree)
      if (ZEMPathElement* path = AsPath(element)) _PathTree->Remove(path);
    Pending()->_RemovedElements.Append(element);
    // The notification's reference is taken before the list's is released below; the other way
    // round the element could be destroyed in between.
    element->AddRef();
    if (_HSO) _HSO->RemoveElements(element);
    element->Release();
  }
  if (dispatch) DispatchChange();
  else if (_HSO) _HSO->EndRemoveElements();
}

// An element that isn't selected is located at 0, so RemoveAt takes nothing out but still honours
// the dispatch flag.
void ZEMCSO::RemoveElement(ZEMBaseUnknown* element, int dispatch) {
  if (!element) return;
  RemoveAt(Locate(element), dispatch);
}

void ZEMCSO::Empty(int dispatch) {
  if (!_List || _List->IsEmpty()) return;
  ZEMApplicationFrame::SetBusyCursor();
  ZEMCSOChangeNotification* pending = Pending();
  if (_PathTree) _PathTree->Empty();
  _Index->elements.clear();
  _Index->addresses.clear();
  // With equal sizes the highlight set is emptied in one call. Otherwise the selection's elements
  // are taken out of it one by one, and whatever else it holds stays.
  if (_HSO && _HSO->GetSize() == GetSize()) {
    // The list's references go over to the notification.
    for (ZEMBaseUnknown* element : *_List) pending->_RemovedElements.Append(element);
    _List->RemoveAll();
    _HSO->Empty();
    if (dispatch) DispatchChange();
    return;
  }
  // Goes backwards so that a removal doesn't shift the positions still to come: of three elements
  // it takes 3, 2, 1. The notification therefore lists them in reverse, while the short way above
  // keeps list order.
  for (int position = GetSize(); position >= 1; --position) {
    ZEMBaseUnknown* element = GetElement(position);
    _List->RemovePosition(position);
    pending->_RemovedElements.Append(element);
    element->AddRef();
    if (_HSO) _HSO->RemoveElements(element);
    element->Release();
  }
  if (dispatch) DispatchChange();
  else if (_HSO) _HSO->EndRemoveElements();
}

// Looks by address first, then among the elements with the same key. A shared key is only a hint,
// so each candidate is confirmed with the comparison that Locate uses.
bool ZEMCSO::HasEqual(ZEMBaseUnknown* element) {
  if (_Index->addresses.count(element)) return true;
  ZEMPathElement* path = AsPath(element);
  const auto [first, last] = _Index->elements.equal_range(EqualityKey(element));
  for (auto it = first; it != last; ++it) {
    ZEMBaseUnknown* candidate = it->second;
    if (candidate == element) return true;
    ZEMPathElement* other = AsPath(candidate);
    if (path ? other && SamePathWithoutSubElement(path, other) : !other && element->IsEqual(candidate)) return true;
  }
  return false;
}

void ZEMCSO::Unindex(ZEMBaseUnknown* element) {
  // Erases a single entry through its iterator. Erasing by value would drop all entries for the
  // address, and an element can be listed twice when a Replace runs with the duplicate check off.
  if (auto at = _Index->addresses.find(element); at != _Index->addresses.end()) _Index->addresses.erase(at);
  auto& elements = _Index->elements;
  const auto [first, last] = elements.equal_range(EqualityKey(element));
  for (auto it = first; it != last; ++it)
    if (it->second == element) {
      elements.erase(it);
      return;
    }
  // A path changed since it was selected: its key with it.
  for (auto it = elements.begin(); it != elements.end(); ++it)
    if (it->second == element) {
      elements.erase(it);
      return;
    }
}

// Compares whole paths, sub-element included, unlike Locate: A/B and A/B/s can both enter through
// a Replace. If the table exists it alone answers, so AddSO has to insert each element it appends.
bool ZEMCSO::InSelectionForReplace(ZEMBaseUnknown* element) {
  if (_HashTable) return _HashTable->Locate(element) != nullptr;
  if (_List->Locate(element)) return true;
  ZEMPathElement* path = AsPath(element);
  if (!path) return false;
  for (int position = GetSize(); position >= 1; --position)
    if (ZEMPathElement* other = AsPath(GetElement(position)); other && *other == *path) return true;
  return false;
}

// Applies a whole set and ends in one dispatch, so subscribers get a single notification however
// many elements change. A null set does nothing at all, while an empty one with Replace still
// clears the selection.
void ZEMCSO::AddSO(ZEMSO* set, AddSOType type) {
  if (!set || !_List) return;
  set->InitElementList();
  ZEMApplicationFrame::SetBusyCursor();
  delete std::exchange(_HashTable, nullptr);
  const int setSize = set->GetSize();
  // From 11 elements on, a temporary table saves a linear search for each one. Replace empties the
  // selection first, so the set's size is enough capacity; otherwise both count: 20 elements
  // toggled against 5 selected give 25.
  if (setSize > 10 && (type == Toggle || type == Add || type == Replace)) {
    const int capacity = type == Replace ? setSize : setSize + GetSize();
    _HashTable = new ZEMSysSimpleHashTable(capacity, &ZEMCSOGetKey,
                                           type == Toggle ? &ZEMCSOCompareWithoutSubElement : &ZEMCSOCompare);
    if (type != Replace) {
      // Uses the selection's own cursor, so a caller's walk with NextElement doesn't survive a
      // call to AddSO.
      InitElementList();
      while (ZEMBaseUnknown* element = NextElement()) _HashTable->Insert(element);
    }
  }
  if (type == Replace) {
    // Not dispatched, so that these removals and the additions below travel in the same
    // notification.
    Empty(0);
    if (_HSO) {
      if (setSize > 0) Pending();
      while (ZEMBaseUnknown* element = set->NextElement()) {
        if (_CheckDuplicates && GetSize() > 0 && InSelectionForReplace(element)) continue;
        if (_HashTable) _HashTable->Insert(element);
        Append(element);
      }
    } else {
      while (ZEMBaseUnknown* element = set->NextElement()) AddOne(element, 0, true, false);
    }
  } else if (type == Toggle || type == Add) {
    while (ZEMBaseUnknown* element = set->NextElement()) {
      const bool present = _HashTable ? _HashTable->Locate(element) != nullptr : Locate(element) != 0;
      if (!present) AddOne(element, 0, false, false);
      else if (type == Toggle) RemoveAt(Locate(element), 0);
    }
  }
  DispatchChange();
  delete std::exchange(_HashTable, nullptr);
}

// Gives back the one reference that each entry of a notification holds. Call it once per
// notification, before the final Release, since the notification's destructor makes no Release
// call on the elements.
void ZEMCSO::ReleaseElements(ZEMCSOChangeNotification* notification) {
  for (ZEMListPtrZEMBaseUnknown* list : {&notification->_AddedElements, &notification->_RemovedElements})
    for (int position = list->Size(); position >= 1; --position)
      if (ZEMBaseUnknown* element = (*list)[position]) element->Release();
}

void ZEMCSO::DispatchChange() {
  // Detached before anything is sent, so a change made by a subscriber collects in a new
  // notification and doesn't alter the lists being read.
  ZEMCSOChangeNotification* notification = std::exchange(_Notification, nullptr);
  if (_HSO && notification) {
    if (!notification->_AddedElements.IsEmpty()) _HSO->EndAddElements();
    if (!notification->_RemovedElements.IsEmpty()) _HSO->EndRemoveElements();
  }
  if (!notification) return;
  // Without a current editor the change is dropped, not kept for later; its references still have
  // to be given back. The highlight batches were already closed above.
  if (!ZEMFrmEditor::GetCurrentEditor()) {
    if (CSOTrace().IsActive()) CSOTrace().Trace("ZEMCSO::DispatchChange %p: no current editor, nothing sent\n", (void*)this);
    ReleaseElements(notification);
    notification->Release();
    return;
  }
  if (notification->_AddedElements.IsEmpty() && notification->_RemovedElements.IsEmpty()) {
    notification->Release();
    return;
  }
  // A subscriber may end the selection: it stays whole until the sinks heard.
  const bool dying = IsBeingDestroyed();
  // In destruction no reference is taken, since releasing it could bring the count to zero a
  // second time. Callbacks still run then, but the sinks are left out.
  if (!dying) AddRef();
  DispatchCallbacks(nullptr, notification, static_cast<void*>(this));
  if (!dying) SendToSinks(notification);
  ReleaseElements(notification);
  notification->Release();
  if (!dying) Release();
}

// Sends the change to each connected ZEMISelectionEvents sink as lists of paths. Elements that
// don't answer ZEMIObjectPath are left out, and if none is left on either side no sink is called.
void ZEMCSO::SendToSinks(ZEMCSOChangeNotification* notification) {
  ZEMHandle<IConnectionPointContainer> container(static_cast<ZEMCallbackManager*>(this));
  if (!container) return;
  ZEMHandle<IConnectionPoint> point;
  {
    IConnectionPoint* found = nullptr;
    if (FAILED(container->FindConnectionPoint(IID_ZEMISelectionEvents, &found)) || !found) return;
    point = ZEMHandle<IConnectionPoint>::Take(found);
  }
  ZEMHandle<IEnumConnections> connections;
  {
    IEnumConnections* found = nullptr;
    if (FAILED(point->EnumConnections(&found)) || !found) return;
    connections = ZEMHandle<IEnumConnections>::Take(found);
  }
  CONNECTDATA connection{nullptr, 0};
  // The first connection is fetched before the lists are built, so a selection without sinks is
  // spared that work.
  if (connections->Next(1, &connection, nullptr) != S_OK) return;
  ZEMHandle<ZEMBaseUnknown> current = ZEMHandle<ZEMBaseUnknown>::Take(connection.pUnk);

  ZEMHandle<ZEMIObjectPathList> lists[2];
  const ZEMListPtrZEMBaseUnknown* sides[2] = {&notification->_AddedElements, &notification->_RemovedElements};
  for (int side = 0; side < 2; ++side) {
    ZEMListPtrT<ZEMIObjectPath> paths;
    for (ZEMBaseUnknown* element : *sides[side]) {
      void* path = nullptr;
      if (element && SUCCEEDED(element->QueryInterface(IID_ZEMIObjectPath, &path)) && path)
        paths.Append(static_cast<ZEMIObjectPath*>(path));
    }
    // A side without paths keeps a null handle, which is how the loop below knows to skip
    // ElementsAdded or ElementsRemoved.
    if (!paths.IsEmpty()) lists[side] = ZEMHandle<ZEMIObjectPathList>::Take(new ZEMIObjectPathListImpl(paths));
    for (int position = paths.Size(); position >= 1; --position) paths[position]->Release();
  }
  if (!lists[0] && !lists[1]) return;
  ZEMHandle<ZEMIObjectSet> sender(static_cast<ZEMCallbackManager*>(this));
  if (!sender) return;
  while (current) {
    if (ZEMHandle<ZEMISelectionEvents> sink(current.get()); sink) {
      if (lists[0]) sink->ElementsAdded(sender.get(), lists[0].get());
      if (lists[1]) sink->ElementsRemoved(sender.get(), lists[1].get());
    }
    current.Reset();
    connection = CONNECTDATA{nullptr, 0};
    if (connections->Next(1, &connection, nullptr) == S_OK) current = ZEMHandle<ZEMBaseUnknown>::Take(connection.pUnk);
  }
}

int ZEMCSO::GetSize() const { return _List ? _List->Size() : 0; }

// Returns the list's pointer without adding a reference; a caller that keeps it past a removal has
// to call AddRef. Positions outside 1 to the size give null.
ZEMBaseUnknown* ZEMCSO::GetElement(int position) const {
  if (!_List || position < 1 || position > _List->Size()) return nullptr;
  return (*_List)[position];
}

// The cursor counts the elements already returned: at 0 it gives position 1, and at the size it
// gives null. RemoveAt doesn't adjust it, so with a, b, c and a just returned, removing a makes
// the next call return c.
ZEMBaseUnknown* ZEMCSO::NextElement() {
  if (!_List || _Cursor < 0 || _Cursor >= GetSize()) return nullptr;
  return (*_List)[++_Cursor];
}

// Tries the list's own search, then compares one by one and returns the first match. Paths match
// paths with a one-sided sub-element ignored, other elements match through IsEqual, and a path
// never matches a non-path.
int ZEMCSO::Locate(ZEMBaseUnknown* element) {
  if (!element || !_List) return 0;
  if (const int position = _List->Locate(element)) return position;
  ZEMPathElement* path = AsPath(element);
  for (int position = 1; position <= GetSize(); ++position) {
    ZEMBaseUnknown* candidate = GetElement(position);
    ZEMPathElement* other = AsPath(candidate);
    if (path ? other && SamePathWithoutSubElement(path, other) : !other && element->IsEqual(candidate))
      return position;
  }
  return 0;
}

// Elements that are no paths go through the list's own search only, without the IsEqual step of
// Locate.
unsigned char ZEMCSO::Contains(ZEMBaseUnknown* element) {
  if (!element || !_List) return 0;
  if (element->IsAKindOf(ZEMPathElement::ClassName())) {
    // Without the index the list itself answers.
    if (_PathTree) return _PathTree->Find(AsPath(element)) == 1 ? 1 : 0;
    return Locate(element) != 0 ? 1 : 0;
  }
  return _List->Locate(element) != 0 ? 1 : 0;
}

int ZEMCSO::SetCheckDuplicates(int check) { return std::exchange(_CheckDuplicates, check); }

void ZEMCSO::SetNoEngine(ZEMDiaNoEngine* engine) {
  if (engine) {
    // Any value of NoTransCSO, not a particular text, switches the registration off. It is read at
    // the first engine and then kept for all selections.
    if (transCSOenv < 0) transCSOenv = ZEMGetEnv("NoTransCSO") ? 0 : 1;
    _NoEngine = engine;
    if (transCSOenv == 1) SetTransactionnal(1);
    return;
  }
  // Has to come before the reset below, because SetTransactionnal reaches the engine through
  // _NoEngine and does nothing without it.
  if (transCSOenv == 1 && _NoEngine.Get() && _Transactionnal) SetTransactionnal(0);
  _NoEngine.Reset();
}

// The selection's undo participant (ZEMCSOTransaction) stands first in
// the engine's list.
void ZEMCSO::SetTransactionnal(int on) {
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  if (!engine) return;
  if (on) {
    if (_Transactionnal || transCSOenv == 0) return;
    _Transactionnal = 1;
    if (ZEMHandle<ZEMIUndoTransaction> participant(static_cast<ZEMCallbackManager*>(this)); participant)
      engine->AddIUndoTransaction(participant.get(), 0, 1);
  } else {
    if (!_Transactionnal) return;
    _Transactionnal = 0;
    // A registered participant keeps its selection alive: one that is dying
    // is in no live engine's list, and asking it would make a new one.
    if (IsBeingDestroyed()) return;
    if (ZEMHandle<ZEMIUndoTransaction> participant(static_cast<ZEMCallbackManager*>(this)); participant)
      engine->RemoveIUndoTransaction(participant.get());
  }
}
