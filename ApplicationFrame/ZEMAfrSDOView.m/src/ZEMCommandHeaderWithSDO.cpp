/*
 * Keeps the toolbar representations of a command in step with the editor's ZEMSDO set of elements.
 * The first representation subscribes the header to the set, and each new one is filled with the
 * elements already there. Later changes arrive in OnSDOChangeCB, which hands removed and then
 * added elements to the handlers, while AddRep, UpdateRep and RemoveRep pass a list to all live
 * representations. Destroying the last representation ends the subscription.
 */
#include "ZEMCommandHeaderWithSDO.h"

#include <algorithm>

#include "ZEMAfrSDOTrace.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderWithSDORep.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMSDO.h"
#include "ZEMSDOAddRepNotification.h"
#include "ZEMSDONotification.h"

ZEMImplementClass(ZEMCommandHeaderWithSDO, Component, ZEMCommandHeader, "ApplicationFrame");

namespace {
constexpr const char* kClass = "ZEMCommandHeaderWithSDO";
}

ZEMCommandHeaderWithSDO::ZEMCommandHeaderWithSDO(const ZEMString& identifier, const IID& visuIID)
    : ZEMCommandHeader(identifier, ZEMString("CommandHeaderWithSDO") + identifier, 1),
      _visuIID(visuIID),
      _reps(new std::vector<ZEMWeakRef<ZEMCommandHeaderWithSDORep>>()) {
  ZEMAfrSDOTrace::Created(kClass, this);
}

// Copies the interface to show, but neither the representations nor the subscription: the copy
// starts with an empty list and connects when it gets its first toolbar.
ZEMCommandHeaderWithSDO::ZEMCommandHeaderWithSDO(ZEMCommandHeaderWithSDO* source)
    : ZEMCommandHeader(source), _reps(new std::vector<ZEMWeakRef<ZEMCommandHeaderWithSDORep>>()) {
  if (source) _visuIID = source->_visuIID;
  ZEMAfrSDOTrace::Created(kClass, this);
}

ZEMCommandHeaderWithSDO::~ZEMCommandHeaderWithSDO() {
  DeconnectFromSDO();
  delete _reps;
  _reps = nullptr;
  ZEMAfrSDOTrace::Destroyed(kClass, this);
}

// Index 0 is this class's own resource file; higher ones are shifted down for the base, so 1 here
// is 0 there.
ZEMString ZEMCommandHeaderWithSDO::GetResourceFile(int index) {
  return index <= 0 ? ZEMString(kClass) : ZEMCommandHeader::GetResourceFile(index - 1);
}

// Drops the weak references whose representation is gone or going. Code that dereferences an entry
// without a test has to call this first.
void ZEMCommandHeaderWithSDO::Prune() {
  std::erase_if(*_reps, [](const ZEMWeakRef<ZEMCommandHeaderWithSDORep>& r) {
    ZEMCommandHeaderWithSDORep* rep = r.Get();
    return !rep || rep->IsBeingDestroyed();
  });
}

std::vector<ZEMCommandHeaderWithSDORep*> ZEMCommandHeaderWithSDO::GetReps() {
  Prune();
  std::vector<ZEMCommandHeaderWithSDORep*> reps;
  for (const auto& r : *_reps) reps.push_back(r.Get());
  return reps;
}

ZEMCmdRep* ZEMCommandHeaderWithSDO::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  ZEMAfrSDOTrace::Method(kClass, this, GetName().ConvertToChar(), "CreateToolbarRep");
  if (!starter) return nullptr;
  Prune();
  // One representation a starter: a second request for the same starter gets null, not the
  // existing one.
  for (const auto& r : *_reps)
    if (r.Get()->GetAccess() == starter) return nullptr;
  auto* rep = new ZEMCommandHeaderWithSDORep(starter, parent, _visuIID);
  _reps->emplace_back(rep);
  // Connected before the fill below, and only for the first representation, as one subscription
  // serves them all.
  if (_reps->size() == 1) ConnectToSDO();
  BuildSDORep(*rep);
  return rep;
}

void ZEMCommandHeaderWithSDO::DestroyToolbarRep(ZEMCmdStarter* starter) {
  ZEMAfrSDOTrace::Method(kClass, this, GetName().ConvertToChar(), "DestroyToolbarRep");
  Prune();
  for (auto it = _reps->begin(); it != _reps->end(); ++it) {
    ZEMCommandHeaderWithSDORep* rep = it->Get();
    if (rep->GetAccess() != starter) continue;
    // The iterator is invalid after this, hence the pointer taken beforehand and the break that
    // ends the loop.
    _reps->erase(it);
    // The starter must forget the representation before its deletion, or it would keep a dangling
    // pointer.
    if (starter && starter->GetRep() == rep) starter->SetRep(nullptr);
    ZEMCommandDeletion(rep);
    break;
  }
  if (_reps->empty()) DeconnectFromSDO();
}

void ZEMCommandHeaderWithSDO::ConnectToSDO() {
  ZEMSDO* set = _set.Get();
  // Representations can vanish without DestroyToolbarRep, leaving the subscription in place; the
  // next first one then finds it still valid and does not subscribe twice. A cookie the set no
  // longer knows is discarded and a new subscription made.
  if (_cookie && set && set->HasCallback(_cookie)) return;
  _cookie = 0;
  ZEMFrmEditor* editor = GetEditor();
  set = editor ? editor->GetSDO() : nullptr;
  if (!set) return;
  _set = ZEMWeakRef<ZEMSDO>(set);
  _cookie = AddCallback(set, ZEMSDONotification::ClassName(),
                        ZEMSubscriberMethodCast(&ZEMCommandHeaderWithSDO::OnSDOChangeCB));
}

void ZEMCommandHeaderWithSDO::DeconnectFromSDO() {
  // A zero cookie means not connected, which makes repeated calls harmless. A set that is gone or
  // being destroyed is not called; only the local state is cleared.
  if (!_cookie) return;
  if (ZEMSDO* set = _set.Get(); set && !set->IsBeingDestroyed()) RemoveCallback(set, _cookie);
  _cookie = 0;
  _set = ZEMWeakRef<ZEMSDO>();
}

void ZEMCommandHeaderWithSDO::OnSDOChangeCB(const char*, void*, ZEMNotification* notification, void*,
                                            int cookie) {
  auto* change = dynamic_cast<ZEMSDONotification*>(notification);
  if (cookie != _cookie || !change) return;
  // The handlers may cause this header to be released; the handle keeps it until the callback
  // ends.
  ZEMHandle<ZEMCommandHeaderWithSDO> hold(this);
  ZEMAfrSDOTrace::Method(kClass, this, GetName().ConvertToChar(), "OnSDOChangeCB");
  // Removals come first: an element that was removed and added again stands in both lists, loses
  // its old dialogs here and gets new ones below because the set still contains it.
  if (!change->GetRemovedList().IsEmpty()) {
    ZEMListPtrZEMBaseUnknown removed(change->GetRemovedList());
    OnElementsRemoved(removed);
  }
  if (!change->GetAddedList().IsEmpty()) {
    // Only the elements still in the set: one added and removed again
    // before the dispatch gets no dialog objects.
    ZEMSDO* set = _set.Get();
    ZEMListPtrZEMBaseUnknown added;
    for (ZEMBaseUnknown* e : change->GetAddedList())
      if (set && set->Contains(e)) added.Append(e);
    if (!added.IsEmpty()) OnElementsAdded(added);
  }
}

void ZEMCommandHeaderWithSDO::AddRep(ZEMListPtrZEMBaseUnknown& elements) {
  const std::vector<ZEMCommandHeaderWithSDORep*> reps = GetReps();
  for (ZEMCommandHeaderWithSDORep* rep : reps) rep->AddRep(elements);
  if (reps.empty()) return;
  // Sent once for the whole list, after every representation has been handled, and not at all when
  // there is none.
  if (ZEMCallbackManager* manager = GetCallbackManager()) {
    auto* notification = new ZEMSDOAddRepNotification();
    manager->DispatchCallbacks(ZEMSDOAddRepNotification::ClassName(), notification, this);
    notification->Release();
  }
}

void ZEMCommandHeaderWithSDO::UpdateRep(ZEMListPtrZEMBaseUnknown& elements) {
  for (ZEMCommandHeaderWithSDORep* rep : GetReps()) rep->UpdateRep(elements);
}

void ZEMCommandHeaderWithSDO::RemoveRep(ZEMListPtrZEMBaseUnknown& elements) {
  for (ZEMCommandHeaderWithSDORep* rep : GetReps()) rep->RemoveRep(elements);
}

void ZEMCommandHeaderWithSDO::BuildSDORep(ZEMCommandHeaderWithSDORep& rep) {
  ZEMFrmEditor* editor = GetEditor();
  ZEMSDO* set = editor ? editor->GetSDO() : nullptr;
  if (!set || set->GetSize() < 1) return;
  ZEMListPtrZEMBaseUnknown elements;
  // The set has a single cursor of its own, so the elements are gathered before rep.AddRep runs
  // model code that might use the set too.
  set->InitElementList();
  while (ZEMBaseUnknown* e = set->GetNextElement()) elements.Append(e);
  rep.AddRep(elements);
}
