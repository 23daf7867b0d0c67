/*
 * An ordered set of objects that viewers display as one. _liste keeps the order and _members
 * answers membership; the two change together, and the set holds one reference per object. Adding,
 * removing or updating an element sends a model event through Dispatch, while a viewer joining or
 * leaving is told to the set's own subscribers through Notify. An attached viewer stands in two
 * lists, with a reference for each: _2DViewers or _3DViewers, and _viewersFor2D or _viewersFor3D
 * for the side it shows. Display goes through _path, which has the set itself as its element.
 */
#include "ZEMISO.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>

#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEM4x4Matrix.h"
#include "ZEMCheck.h"
#include "ZEMCreate.h"
#include "ZEMDelete.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmEditor.h"
#include "ZEMI2DGeoVisu.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEMIModelEvents.h"
#include "ZEMISOAdd2DViewer.h"
#include "ZEMISOAdd3DViewer.h"
#include "ZEMISORemove2DViewer.h"
#include "ZEMISORemove3DViewer.h"
#include "ZEMModify.h"
#include "ZEMModifyMatrix.h"
#include "ZEMModifyRemoveRep.h"
#include "ZEMRep.h"
#include "ZEMViewpoint.h"
#include "ZEMVisManager.h"

ZEMImplementClass(ZEMISO, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
// -1 until the first set is made; then whether "ZEMSortRep" exists.
int sortRep = -1;

bool Contains(const std::vector<ZEMViewer*>& list, const ZEMViewer* viewer) {
  return std::find(list.begin(), list.end(), viewer) != list.end();
}

// Appends with a reference; answers whether it was appended.
bool Append(std::vector<ZEMViewer*>& list, ZEMViewer* viewer) {
  if (Contains(list, viewer)) return false;
  viewer->AddRef();
  list.push_back(viewer);
  return true;
}

// Takes the entry out; its reference is the caller's to release.
bool Take(std::vector<ZEMViewer*>& list, ZEMViewer* viewer) {
  auto it = std::find(list.begin(), list.end(), viewer);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

ZEMViewer* Next(const std::vector<ZEMViewer*>& list, int& cursor) {
  if (cursor < 0 || cursor >= static_cast<int>(list.size())) return nullptr;
  return list[cursor++];
}

void ReleaseAll(std::vector<ZEMViewer*>& list) {
  std::vector<ZEMViewer*> gone;
  // Emptied by the swap before the first Release, so code run by a release finds no viewer still
  // listed.
  gone.swap(list);
  for (ZEMViewer* viewer : gone) viewer->Release();
}

const std::vector<IID>& Ids2D() {
  static const std::vector<IID> ids{IID_ZEMI2DGeoVisu};
  return ids;
}

const std::vector<IID>& Ids3D() {
  static const std::vector<IID> ids{IID_ZEMI3DGeoVisu};
  return ids;
}

// Written only where both development variables are defined.
void ReportRefusedRep() {
  if (ZEMGetEnvValue("VBL_VDT_OUT", nullptr) != 0 || ZEMGetEnvValue("VBL_VDT_TMP", nullptr) != 0) return;
  std::printf("--- Generation de Stack Par la Visu ----\n");
  std::printf("--- Ajout de rep dans l'ISO sans modele attache\n");
  std::printf("--- cf stack pour identifier le pbm\n");
  // Flushed first, because backtrace_symbols_fd writes straight to descriptor 2, past the stdio
  // buffers.
  std::fflush(stdout);
  void* frames[64];
  int count = backtrace(frames, 64);
  backtrace_symbols_fd(frames, count, 2);
}
}  // namespace

ZEMISO::ZEMISO(ZEMFrmEditor* editor, int displayType) : _editor(editor), _displayType(displayType) {
  if (sortRep < 0) sortRep = ZEMGetEnv("ZEMSortRep") ? 1 : 0;
}

ZEMISO::~ZEMISO() { Clean(); }

ZEMBaseUnknown* ZEMISO::Accepted(ZEMBaseUnknown* element) {
  // Membership is kept by implementation object, so pointers that lead to the same one count as
  // one element, however it is passed.
  ZEMBaseUnknown* impl = element ? element->GetImpl() : nullptr;
  if (!impl) return nullptr;
  // A representation belongs to no model: it cannot be shown as an object.
  if (impl->IsAKindOf("ZEMRep")) {
    ReportRefusedRep();
    return nullptr;
  }
  return impl;
}

// Takes over the caller's reference to the event, so a fresh one can be passed directly; it is
// released even when the set answers no ZEMIModelEvents.
void ZEMISO::Dispatch(ZEMNotification* event) {
  void* out = nullptr;
  if (SUCCEEDED(QueryInterface(IID_ZEMIModelEvents, &out)) && out) {
    auto* events = static_cast<ZEMIModelEvents*>(out);
    events->Dispatch(event);
    events->Release();
  }
  event->Release();
}

void ZEMISO::AddElement(ZEMBaseUnknown* element) {
  ZEMBaseUnknown* impl = Accepted(element);
  // insert tells a duplicate: the second add of an object takes no reference and sends no
  // ZEMCreate.
  if (!impl || !_members.insert(impl).second) return;
  impl->AddRef();
  _liste.push_back(impl);
  Dispatch(new ZEMCreate(impl, this, 0));
}

void ZEMISO::RemoveElement(ZEMBaseUnknown* element, int asRemoveRep) {
  ZEMBaseUnknown* impl = Accepted(element);
  if (!impl || !_members.erase(impl)) return;
  _liste.erase(std::find(_liste.begin(), _liste.end(), impl));
  if (asRemoveRep)
    Dispatch(new ZEMModifyRemoveRep(this, impl));
  else
    Dispatch(new ZEMDelete(impl));
  // Last, because the event just sent refers to the object and this may be its final reference.
  impl->Release();
}

void ZEMISO::UpdateElement(ZEMBaseUnknown* element, ZEM4x4Matrix* matrix) {
  ZEMBaseUnknown* impl = Accepted(element);
  if (!impl || !_members.count(impl)) return;
  if (matrix) {
    float values[16];
    const auto& m = matrix->GetComponents();
    for (int i = 0; i < 16; ++i) values[i] = static_cast<float>(m[i]);
    Dispatch(new ZEMModifyMatrix(impl, values, 0));
  } else {
    Dispatch(new ZEMModify(impl, IID_ZEMBaseUnknown, 1));
  }
}

int ZEMISO::IsMember(ZEMBaseUnknown* element) {
  ZEMBaseUnknown* impl = element ? element->GetImpl() : nullptr;
  if (!impl || !_members.count(impl)) return 0;
  // One-based position, so that 0 can mean not a member: the first element gives 1, the third 3.
  return static_cast<int>(std::find(_liste.begin(), _liste.end(), impl) - _liste.begin()) + 1;
}

void ZEMISO::Empty() {
  std::vector<ZEMBaseUnknown*> gone;
  // The set is already empty when the first ZEMDelete goes out; each object is held by the
  // reference in gone until its own event is sent. Viewers stay attached.
  gone.swap(_liste);
  _members.clear();
  for (ZEMBaseUnknown* impl : gone) {
    Dispatch(new ZEMDelete(impl));
    impl->Release();
  }
}

// Unlike Empty, this sends no ZEMDelete. The viewers are detached before their references go,
// since the viewpoints are asked from them.
void ZEMISO::Clean() {
  if (ZEMVisManager* manager = ZEMVisManager::GetVisManager()) {
    for (ZEMViewer* viewer : std::vector<ZEMViewer*>(_viewersFor3D))
      manager->DetachFrom(&_path, viewer->GetMain3DViewpoint(), Ids3D(), 1);
    for (ZEMViewer* viewer : std::vector<ZEMViewer*>(_viewersFor2D))
      manager->DetachFrom(&_path, viewer->GetMain2DViewpoint(), Ids2D(), 1);
  }
  ReleaseAll(_3DViewers);
  ReleaseAll(_viewersFor3D);
  ReleaseAll(_2DViewers);
  ReleaseAll(_viewersFor2D);
  std::vector<ZEMBaseUnknown*> gone;
  gone.swap(_liste);
  _members.clear();
  for (ZEMBaseUnknown* impl : gone) impl->Release();
  // The path's reference to the set goes last: the caller's keeps it alive.
  if (_path.GetSize() > 0) _path.RemoveElement(this);
}

void ZEMISO::CreateAll() {
  // Works on a copy, so that a receiver may change _liste without upsetting the loop.
  for (ZEMBaseUnknown* impl : std::vector<ZEMBaseUnknown*>(_liste)) Dispatch(new ZEMCreate(impl, this, 0));
}

void ZEMISO::AttachTo(ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers) {
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor) {
    ZEMReportCheck("_Editor", __FILE__, __LINE__);
    return;
  }
  ZEMVisManager* manager = ZEMVisManager::GetVisManager();
  if (!manager || !viewpoint) return;
  // The path holds the set only while it is shown, so that a set no viewer
  // shows is not kept alive by its own path.
  if (_path.GetSize() == 0) _path.AddChildElement(this);
  std::vector<ZEMRep*>& reps = viewpoint->GetRepList();
  std::size_t before = reps.size();
  manager->AttachTo(&_path, viewpoint, identifiers, editor->GetCommandSelector(), _displayType == 1 ? 1 : 0, 0, 0,
                    0, 0);
  // Reordering is for display type 2, and only if the attach added a representation, taken to be
  // the last one.
  if (_displayType != 2 || reps.size() <= before) return;
  // Behind the document: towards the front of the drawing order, past only
  // the bags under the sorting switch.
  for (std::size_t i = reps.size() - 1; i > 0; --i) {
    // Without the switch the new entry ends up first. With it, the entry stops behind the first
    // one met that is null or has no children: bag, leaf, bag, new becomes bag, leaf, new, bag.
    ZEMRep* previous = reps[i - 1];
    if (sortRep == 1 && (!previous || !previous->GetChildren())) break;
    std::swap(reps[i], reps[i - 1]);
  }
}

void ZEMISO::Notify(ZEMNotification* notification) {
  DispatchCallbacks(nullptr, notification, static_cast<void*>(this));
  notification->Release();
}

void ZEMISO::Attach(ZEMViewer* viewer, int visuType) {
  if (!viewer) return;
  bool in3D = visuType == Visu3D;
  Append(in3D ? _3DViewers : _2DViewers, viewer);
  // Attaching a viewer again on the same side neither attaches the path twice nor notifies; it
  // only sends the ZEMCreate events again.
  if (Append(in3D ? _viewersFor3D : _viewersFor2D, viewer)) {
    if (in3D) {
      AttachTo(viewer->GetMain3DViewpoint(), Ids3D());
      Notify(new ZEMISOAdd3DViewer(viewer));
    } else {
      AttachTo(viewer->GetMain2DViewpoint(), Ids2D());
      Notify(new ZEMISOAdd2DViewer(viewer));
    }
  }
  // A display attached again shows every element again.
  CreateAll();
}

void ZEMISO::AddViewer(ZEM2DViewer* viewer) { Attach(viewer, Visu2D); }

void ZEMISO::AddViewer(ZEM3DViewer* viewer) { Attach(viewer, Visu3D); }

void ZEMISO::AddViewer(ZEMViewer* viewer, int visuType) {
  if (visuType == Visu2D || visuType == Visu3D) Attach(viewer, visuType);
}

void ZEMISO::AddViewpoint(ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers) {
  ZEMViewer* viewer = viewpoint ? viewpoint->GetViewer() : nullptr;
  if (!viewer) return;
  // The side follows from the viewer's class, not from the identifiers; a viewer of neither class
  // is ignored.
  if (dynamic_cast<ZEM3DViewer*>(viewer)) {
    Append(_3DViewers, viewer);
    if (Append(_viewersFor3D, viewer)) Notify(new ZEMISOAdd3DViewer(viewer));
  } else if (dynamic_cast<ZEM2DViewer*>(viewer)) {
    Append(_2DViewers, viewer);
    if (Append(_viewersFor2D, viewer)) Notify(new ZEMISOAdd2DViewer(viewer));
  } else {
    return;
  }
  CreateAll();
  // Done on each call, even for a viewer already listed, since this may be another viewpoint of
  // it.
  AttachTo(viewpoint, identifiers);
}

// Detaches one side (1 the 3D one) of viewer; the viewer leaves its kind's
// list once neither side holds it.
void ZEMISO::Detach(ZEMViewer* viewer, int visuType) {
  if (!viewer) return;
  std::vector<ZEMViewer*>& side = visuType == Visu3D ? _viewersFor3D : _viewersFor2D;
  bool detached = Take(side, viewer);
  if (detached) {
    if (ZEMVisManager* manager = ZEMVisManager::GetVisManager()) {
      if (visuType == Visu3D)
        manager->DetachFrom(&_path, viewer->GetMain3DViewpoint(), Ids3D(), 1);
      else
        manager->DetachFrom(&_path, viewer->GetMain2DViewpoint(), Ids2D(), 1);
    }
  }
  // Example: a viewer attached on both sides holds four references, one per list. Leaving the 3D
  // side gives back one; leaving the 2D side then gives back the other three.
  if (!Contains(_viewersFor3D, viewer) && !Contains(_viewersFor2D, viewer)) {
    if (Take(_2DViewers, viewer)) viewer->Release();
    if (Take(_3DViewers, viewer)) viewer->Release();
  }
  if (!detached) return;
  if (visuType == Visu3D)
    Notify(new ZEMISORemove3DViewer(viewer));
  else
    Notify(new ZEMISORemove2DViewer(viewer));
  // The reference from the side list, kept until the notification naming the viewer has been sent.
  viewer->Release();
}

void ZEMISO::RemoveViewer(ZEM2DViewer* viewer) { Detach(viewer, Visu2D); }

void ZEMISO::RemoveViewer(ZEM3DViewer* viewer) { Detach(viewer, Visu3D); }

void ZEMISO::RemoveViewer(ZEMViewer* viewer, int visuType) {
  if (visuType == Visu2D || visuType == Visu3D) Detach(viewer, visuType);
}

void ZEMISO::RemoveViewpoint(ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers) {
  ZEMViewer* viewer = viewpoint ? viewpoint->GetViewer() : nullptr;
  if (!viewer) return;
  int visuType = dynamic_cast<ZEM3DViewer*>(viewer) ? Visu3D : Visu2D;
  std::vector<ZEMViewer*>& side = visuType == Visu3D ? _viewersFor3D : _viewersFor2D;
  bool detached = Take(side, viewer);
  if (!Contains(_viewersFor3D, viewer) && !Contains(_viewersFor2D, viewer)) {
    if (Take(visuType == Visu3D ? _3DViewers : _2DViewers, viewer)) viewer->Release();
  }
  // Held until the detach below: the list's reference may be the last.
  if (detached) {
    Notify(visuType == Visu3D ? static_cast<ZEMNotification*>(new ZEMISORemove3DViewer(viewer))
                              : new ZEMISORemove2DViewer(viewer));
  }
  // Done even when the viewer is no longer listed: the first RemoveViewpoint takes the viewer out,
  // and another viewpoint of it must still be detached.
  if (ZEMVisManager* manager = ZEMVisManager::GetVisManager()) manager->DetachFrom(&_path, viewpoint, identifiers, 1);
  if (detached) viewer->Release();
}

ZEMBaseUnknown* ZEMISO::GetNextElement() {
  // The element is returned without a reference added. The cursor is an index, so removing an
  // element already passed makes the walk skip one.
  if (_elementCursor < 0 || _elementCursor >= static_cast<int>(_liste.size())) return nullptr;
  return _liste[_elementCursor++];
}

// Each list has its own cursor, so walks over different lists can be mixed, but two walks over the
// same list disturb each other.
ZEMViewer* ZEMISO::GetNext2DViewer() { return Next(_2DViewers, _2DViewerCursor); }

ZEMViewer* ZEMISO::GetNext3DViewer() { return Next(_3DViewers, _3DViewerCursor); }

ZEMViewer* ZEMISO::GetNextViewerFor2D() { return Next(_viewersFor2D, _viewerFor2DCursor); }

ZEMViewer* ZEMISO::GetNextViewerFor3D() { return Next(_viewersFor3D, _viewerFor3DCursor); }
