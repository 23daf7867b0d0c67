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

void ZEMVisManager::AttachTo(ZEMPathElement* path, ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers,
                             ZEMCommandSelector* selector, int furtive, int a, int b, int c, int d) {
  _calls.push_back({"AttachTo", path, viewpoint, identifiers, selector, {furtive, a, b, c, d}});
  Prune();
  ZEMBaseUnknown* leaf = LeafOf(path);
  if (!leaf || !viewpoint) return;
  for (const IID& iid : identifiers) {
    ZEMIVisu* visu = VisuOf(leaf, iid);
    if (!visu) continue;
    ZEMRep* rep = visu->GiveRep();
    if (!rep) return;
    rep->AddRef();
    viewpoint->GetRepList().push_back(rep);
    _attached.push_back({leaf, ZEMSysWeakRef(leaf), viewpoint, iid, ZEMHandle<ZEMRep>(rep)});
    auto followed = std::find_if(_followed.begin(), _followed.end(), [&](auto& f) { return f.first == leaf; });
    if (followed == _followed.end()) {
      if (ZEMIModelEvents* events = EventsOf(leaf)) {
        int cookie = AddCallback(events->GetDispatcher(), ZEMNotificationDispatcher::GetConnexion(),
                                 ZEMSubscriberMethodCast(&ZEMVisManager::ModelEventCB), leaf);
        if (cookie) _followed.emplace_back(leaf, cookie);
      }
    }
    return;
  }
}

void ZEMVisManager::DetachFrom(ZEMPathElement* path, ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers,
                               int mode) {
  _calls.push_back({"DetachFrom", path, viewpoint, identifiers, nullptr, {mode}});
  Prune();
  ZEMBaseUnknown* leaf = LeafOf(path);
  if (!leaf || !viewpoint) return;
  auto it = std::find_if(_attached.begin(), _attached.end(), [&](const Attached& at) {
    return at.leaf == leaf && at.viewpoint == viewpoint &&
           std::find(identifiers.begin(), identifiers.end(), at.identifier) != identifiers.end();
  });
  if (it == _attached.end()) return;
  std::vector<ZEMRep*>& reps = viewpoint->GetRepList();
  auto rep = std::find(reps.begin(), reps.end(), it->rep.get());
  if (rep != reps.end()) {
    reps.erase(rep);
    it->rep->Release();
  }
  _attached.erase(it);
  if (std::any_of(_attached.begin(), _attached.end(), [&](const Attached& at) { return at.leaf == leaf; })) return;
  auto followed = std::find_if(_followed.begin(), _followed.end(), [&](auto& f) { return f.first == leaf; });
  if (followed == _followed.end()) return;
  if (ZEMIModelEvents* events = EventsOf(leaf)) RemoveCallback(events->GetDispatcher(), followed->second);
  _followed.erase(followed);
}

void ZEMVisManager::Prune() {
  std::erase_if(_attached, [](const Attached& at) { return !at.alive.IsAlive(); });
  std::erase_if(_followed, [this](const auto& f) {
    return std::none_of(_attached.begin(), _attached.end(), [&](const Attached& at) { return at.leaf == f.first; });
  });
}

ZEMRep* ZEMVisManager::BuildRep(const ZEMModelIdentificator& object, const IID& identifier) {
  ZEMIVisu* visu = VisuOf(object.GetObject(), identifier);
  return visu ? visu->GiveRep() : nullptr;
}

void ZEMVisManager::ModelEventCB(const char*, void*, ZEMNotification* notification, void* data, int) {
  auto* leaf = static_cast<ZEMBaseUnknown*>(data);
  auto* event = dynamic_cast<ZEMModelNotification*>(notification);
  if (!event) return;
  // A copy: a representation's reaction may attach or detach.
  std::vector<Attached> attached;
  for (const Attached& at : _attached)
    if (at.leaf == leaf) attached.push_back(at);
  for (const Attached& at : attached) {
    ZEMRep* rep = BuildRep(ZEMModelIdentificator(event->GetObject()), at.identifier);
    if (dynamic_cast<ZEMCreate*>(event)) {
      if (rep) AddToBag(at.rep.get(), rep);
    } else if (dynamic_cast<ZEMDelete*>(event)) {
      if (rep) RemoveFromBag(at.rep.get(), rep);
    } else if (auto* modify = dynamic_cast<ZEMModify*>(event)) {
      if (auto* moved = dynamic_cast<ZEMModifyMatrix*>(modify); moved && rep) rep->SetMatrix(moved->GetMatrix());
      if (ZEMIVisu* visu = VisuOf(leaf, at.identifier)) visu->ModifyRep(modify);
    }
  }
}
