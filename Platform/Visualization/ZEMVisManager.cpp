/*
 * Shows model objects on viewpoints and keeps them up to date. AttachTo adds a representation to
 * the viewpoint's list and an attachment to the leaf's entry in _leaves; DetachFrom undoes one
 * such pair. ModelEventCB receives the leaf's events and goes through its attachments. Leaves are
 * watched by weak reference, so the entry of a dead one stays until Find or SweepGone drops it.
 */
#include "ZEMVisManager.h"

#include <algorithm>

#include "ZEM2DBagRep.h"
#include "ZEM3DBagRep.h"
#include "ZEMCreate.h"
#include "ZEMDelete.h"
#include "ZEMIModelEvents.h"
#include "ZEMIVisu.h"
#include "ZEMModelIdentificator.h"
#include "ZEMModifyMatrix.h"
#include "ZEMNotificationDispatcher.h"
#include "ZEMPathElement.h"
#include "ZEMViewpoint.h"

ZEMImplementClass(ZEMVisManager, Component, ZEMEventSubscriber, Visualization);

namespace {
ZEMBaseUnknown* LeafOf(ZEMPathElement* path) {
  return path && path->GetSize() > 0 ? (*path)[path->GetSize() - 1] : nullptr;
}

ZEMIVisu* VisuOf(ZEMBaseUnknown* object, const IID& iid) { return ZEMQueryVisu(object, iid); }

// The object's model events (no reference kept), or null.
ZEMIModelEvents* EventsOf(ZEMBaseUnknown* object) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_ZEMIModelEvents, &out)) || !out) return nullptr;
  auto* events = static_cast<ZEMIModelEvents*>(out);
  // Gives back the reference from QueryInterface, so the pointer is good only while the object
  // lives.
  events->Release();
  return events;
}

void AddToBag(ZEMRep* bag, ZEMRep* child) {
  if (auto* b3 = dynamic_cast<ZEM3DBagRep*>(bag)) b3->AddChild(child);
  else if (auto* b2 = dynamic_cast<ZEM2DBagRep*>(bag)) b2->AddChild(child);
}

void RemoveFromBag(ZEMRep* bag, ZEMRep* child) {
  if (auto* b3 = dynamic_cast<ZEM3DBagRep*>(bag)) b3->RemoveChild(child);
  else if (auto* b2 = dynamic_cast<ZEM2DBagRep*>(bag)) b2->RemoveChild(child);
}
}  // namespace

ZEMVisManager* ZEMVisManager::GetVisManager() {
  // Kept for the process: the viewpoints it fills outlive any test scope.
  static ZEMVisManager* const manager = new ZEMVisManager;
  return manager;
}

ZEMVisManager::ZEMVisManager() = default;

ZEMVisManager::~ZEMVisManager() = default;

// Logged before any check, so an attach that shows nothing is recorded too. selector and the five
// integers go only into the log.
void ZEMVisManager::AttachTo(ZEMPathElement* path, ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers,
                             ZEMCommandSelector* selector, int furtive, int a, int b, int c, int d) {
  _calls.push_back({"AttachTo", path, viewpoint, identifiers, selector, {furtive, a, b, c, d}});
  SweepGone();
  ZEMBaseUnknown* leaf = LeafOf(path);
  if (!leaf || !viewpoint) return;
  for (const IID& iid : identifiers) {
    ZEMIVisu* visu = VisuOf(leaf, iid);
    if (!visu) continue;
    ZEMRep* rep = visu->GiveRep();
    // The first identifier the leaf answers decides: if it gives no representation, later ones
    // aren't tried.
    if (!rep) return;
    // This reference belongs to the viewpoint's list; DetachFrom or the viewpoint's destructor
    // releases it.
    rep->AddRef();
    viewpoint->GetRepList().push_back(rep);
    Leaf* entry = Find(leaf);
    if (!entry) {
      entry = &_leaves[leaf];
      entry->alive = leaf;
    }
    entry->attached.push_back({viewpoint, iid, ZEMHandle<ZEMRep>(rep)});
    // One subscription serves all of the leaf's attachments: with two viewpoints, ModelEventCB
    // runs once and loops over both. A second would handle each event twice.
    if (!entry->cookie)
      if (ZEMIModelEvents* events = EventsOf(leaf))
        entry->cookie = AddCallback(events->GetDispatcher(), ZEMNotificationDispatcher::GetConnexion(),
                                    ZEMSubscriberMethodCast(&ZEMVisManager::ModelEventCB), leaf);
    return;
  }
}

void ZEMVisManager::DetachFrom(ZEMPathElement* path, ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers,
                               int mode) {
  _calls.push_back({"DetachFrom", path, viewpoint, identifiers, nullptr, {mode}});
  ZEMBaseUnknown* leaf = LeafOf(path);
  if (!leaf || !viewpoint) return;
  Leaf* entry = Find(leaf);
  if (!entry) return;
  // Takes the oldest match only, so a leaf attached twice to a viewpoint needs two detaches.
  auto it = std::find_if(entry->attached.begin(), entry->attached.end(), [&](const Attached& at) {
    return at.viewpoint == viewpoint &&
           std::find(identifiers.begin(), identifiers.end(), at.identifier) != identifiers.end();
  });
  if (it == entry->attached.end()) return;
  std::vector<ZEMRep*>& reps = viewpoint->GetRepList();
  auto rep = std::find(reps.begin(), reps.end(), it->rep.get());
  // Callers can change the list, so its reference is released only if the representation is still
  // there.
  if (rep != reps.end()) {
    reps.erase(rep);
    it->rep->Release();
  }
  entry->attached.erase(it);
  if (!entry->attached.empty()) return;
  // After the last attachment the subscription ends first, while the entry still holds its cookie.
  if (entry->cookie)
    if (ZEMIModelEvents* events = EventsOf(leaf)) RemoveCallback(events->GetDispatcher(), entry->cookie);
  _leaves.erase(leaf);
}

ZEMVisManager::Leaf* ZEMVisManager::Find(ZEMBaseUnknown* leaf) {
  auto it = _leaves.find(leaf);
  if (it == _leaves.end()) return nullptr;
  // A new object can reuse a dead leaf's address; with the old entry's nonzero cookie, AttachTo
  // would not subscribe it.
  if (it->second.alive.IsAlive()) return &it->second;
  _leaves.erase(it);
  return nullptr;
}

void ZEMVisManager::SweepGone() {
  if (_leaves.size() < _sweepAt) return;
  std::erase_if(_leaves, [](const auto& entry) { return !entry.second.alive.IsAlive(); });
  // With 10 leaves left, the next sweep waits for 64 entries; with 100 left, for 200.
  _sweepAt = std::max<std::size_t>(64, 2 * _leaves.size());
}

int ZEMVisManager::GetAttachmentCount() const {
  std::size_t count = 0;
  for (const auto& [leaf, entry] : _leaves)
    if (entry.alive.IsAlive()) count += entry.attached.size();
  return static_cast<int>(count);
}

ZEMRep* ZEMVisManager::BuildRep(const ZEMModelIdentificator& object, const IID& identifier) {
  ZEMIVisu* visu = VisuOf(object.GetObject(), identifier);
  return visu ? visu->GiveRep() : nullptr;
}

// data is the leaf given to AddCallback. The event may concern another object, whose
// representation is the child; the leaf's own is the bag.
void ZEMVisManager::ModelEventCB(const char*, void*, ZEMNotification* notification, void* data, int) {
  auto* leaf = static_cast<ZEMBaseUnknown*>(data);
  auto* event = dynamic_cast<ZEMModelNotification*>(notification);
  if (!event) return;
  // A copy: a representation's reaction may attach or detach.
  auto entry = _leaves.find(leaf);
  if (entry == _leaves.end()) return;
  const std::vector<Attached> attached = entry->second.attached;
  for (const Attached& at : attached) {
    ZEMRep* rep = BuildRep(ZEMModelIdentificator(event->GetObject()), at.identifier);
    if (dynamic_cast<ZEMCreate*>(event)) {
      if (rep) AddToBag(at.rep.get(), rep);
    } else if (dynamic_cast<ZEMDelete*>(event)) {
      if (rep) RemoveFromBag(at.rep.get(), rep);
    } else if (auto* modify = dynamic_cast<ZEMModify*>(event)) {
      // The matrix is set before ModifyRep runs, and ModifyRep is called even when the event's
      // object has no representation.
      if (auto* moved = dynamic_cast<ZEMModifyMatrix*>(modify); moved && rep) rep->SetMatrix(moved->GetMatrix());
      if (ZEMIVisu* visu = VisuOf(leaf, at.identifier)) visu->ModifyRep(modify);
    }
  }
}
