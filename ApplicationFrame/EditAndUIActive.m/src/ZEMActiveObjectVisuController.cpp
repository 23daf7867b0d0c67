/*
 * Makes the UI-active object stand out in an editor's viewers. When a change of object completes,
 * display priority moves from the old leaf to the new one, and ApplyLowlight sets the viewers'
 * lowlight mode and the exception flag on products. The callback also subscribes to the new leaf's
 * model events, so that ModelEventCB can apply lowlight again after a modification. _viewers is
 * filled and emptied within each callback; when no window of the editor has lowlight mode on it
 * stays empty and lowlight is skipped.
 */
#include "ZEMActiveObjectVisuController.h"

#include <algorithm>

#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMGraphicWindow.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEMKeepAlive.h"
#include "ZEMIModelEvents.h"
#include "ZEMModify.h"
#include "ZEMNotificationDispatcher.h"
#include "ZEMRep.h"
#include "ZEMViewer.h"

ZEMImplementClass(ZEMActiveObjectVisuController, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
constexpr unsigned int kException = ZEMGraphicAttributeSet::LowlightException;

ZEMBaseUnknown* LeafOf(const ZEMPathElement& path) {
  return path.GetSize() > 0 ? path[path.GetSize() - 1] : nullptr;
}

ZEMBaseUnknown* ImplOf(ZEMBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// The 3D representation of object, or null.
ZEMRep* RepOf(ZEMBaseUnknown* object) {
  ZEMIVisu* visu = ZEMQueryVisu(object, IID_ZEMI3DGeoVisu);
  return visu ? visu->GiveRep() : nullptr;
}

// Puts the lowlight exception on object or takes it off; false when the
// object has no 3D representation.
bool SetException(ZEMBaseUnknown* object, bool on) {
  ZEMRep* rep = RepOf(object);
  if (!rep) return false;
  ZEMGraphicAttributeSet& attributes = rep->GetGraphicAttributeSet();
  // Only the exception bit changes; the other attribute flags are kept.
  attributes.SetFlags(on ? attributes.GetFlags() | kException : attributes.GetFlags() & ~kException);
  return true;
}
}  // namespace

ZEMActiveObjectVisuController::ZEMActiveObjectVisuController(ZEMFrmEditor* editor) : _editor(editor) {
  if (editor)
    AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                ZEMSubscriberMethodCast(&ZEMActiveObjectVisuController::ChangeCompletedCB));
}

ZEMActiveObjectVisuController::~ZEMActiveObjectVisuController() {
  Unfollow();
  RemoveAllSubscriptions();
}

void ZEMActiveObjectVisuController::Unfollow() {
  // Runs before each new subscription and at destruction, so at most one dispatcher is followed at
  // a time.
  if (_dispatcher && _dispatcherCookie) RemoveCallback(_dispatcher.get(), _dispatcherCookie);
  _dispatcherCookie = 0;
  _dispatcher.Reset();
}

void ZEMActiveObjectVisuController::CollectViewers(ZEMFrmEditor* editor) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!layout) return;
  for (ZEMFrmWindow* window : layout->GetWindowList(0, 0)) {
    if (!window || window->GetEditor() != editor || !window->IsLowlightModeOn()) continue;
    ZEMViewer* viewer = window->GetViewer();
    // A viewer shared by several windows is listed once, so it is drawn once.
    if (viewer && std::find(_viewers.begin(), _viewers.end(), viewer) == _viewers.end()) _viewers.push_back(viewer);
  }
}

void ZEMActiveObjectVisuController::SwapPriority(ZEMFrmEditor* editor) {
  ZEMPathElement& current = editor->GetUIActiveObject();
  ZEMBaseUnknown* before = ImplOf(LeafOf(_previousPath));
  ZEMBaseUnknown* now = ImplOf(LeafOf(current));
  // Compared by implementation, so re-entering the same object does not raise its priority a
  // second time.
  if (before != now) {
    if (ZEMRep* rep = RepOf(before)) rep->GetGraphicAttributeSet().DecreasePriority();
    if (ZEMRep* rep = RepOf(now)) rep->GetGraphicAttributeSet().IncreasePriority();
  }
  // Stored even when the leaf is the same; the next change lowers the priority of the leaf kept
  // here.
  _previousPath = current;
}

void ZEMActiveObjectVisuController::SetViewersLowlight(int on) {
  for (ZEMViewer* viewer : _viewers) {
    if (!viewer) break;
    if (ZEMGraphicWindow* support = viewer->GetSupport()) support->SetLowlightMode(on);
    // Exception flags set before this call appear in the same drawing, which is why the callers
    // change them first.
    viewer->Draw();
  }
}

void ZEMActiveObjectVisuController::ApplyLowlight(ZEMFrmEditor* editor) {
  ZEMPathElement& path = editor->GetUIActiveObject();
  bool sketch = false;
  bool stopper = false;
  ZEMBaseUnknown* newProduct = nullptr;
  // Climbs from the leaf to the nearest product or stopping object. For an ASMPRODUCT, then an
  // Activity, then a PRTSketch leaf, the sketch is noted and the Activity ends the walk: stopper
  // is true, newProduct stays null, and stopper is tested before sketch below.
  for (int i = path.GetSize() - 1; i >= 0; --i) {
    ZEMBaseUnknown* element = path[i];
    if (!element) continue;
    if (element->IsAKindOf("PRTSketch")) sketch = true;
    if (element->IsAKindOf("ASMPRODUCT")) {
      newProduct = element;
      break;
    }
    if (element->IsAKindOf("Activity") || element->IsAKindOf("AnalysisManager") ||
        element->IsAKindOf("ZEMAnalysis")) {
      stopper = true;
      break;
    }
  }
  // The nearest product of the path last kept in _lowlightPath, to be compared with the new one.
  ZEMBaseUnknown* oldProduct = nullptr;
  for (int i = _lowlightPath.GetSize() - 1; i >= 0; --i)
    if (ZEMBaseUnknown* element = _lowlightPath[i]; element && element->IsAKindOf("ASMPRODUCT")) {
      oldProduct = element;
      break;
    }
  // Also true when neither path has a product.
  const bool same = ImplOf(newProduct) == ImplOf(oldProduct);
  if (stopper) {
    // Lowlight goes off, while the exception flags and _lowlightPath stay as they are.
    SetViewersLowlight(0);
  } else if (sketch) {
    if (same) return;
    // The exception follows into the sketch's product; the viewers' switch
    // stays as it is.
    SetException(oldProduct, false);
    SetException(newProduct, true);
    _lowlightPath = path;
  } else if (same) {
    if (!oldProduct) return;
    SetException(oldProduct, false);
    SetViewersLowlight(1);
  } else {
    // The exception leaves the old product and goes to the new one.
    SetException(oldProduct, false);
    // The path is kept only if the new product has a 3D representation to carry the flag;
    // otherwise the earlier path remains the reference.
    if (SetException(newProduct, true)) _lowlightPath = path;
    SetViewersLowlight(1);
  }
}

void ZEMActiveObjectVisuController::ChangeCompletedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor) return;
  // Drawing and dropping subscriptions run other code, so the controller is kept alive until the
  // callback ends.
  ZEMKeepAlive hold(this);
  CollectViewers(editor);
  Unfollow();
  // Done even without viewers in lowlight mode, as priority does not depend on that mode.
  SwapPriority(editor);
  if (!_viewers.empty()) {
    void* out = nullptr;
    ZEMBaseUnknown* leaf = LeafOf(editor->GetUIActiveObject());
    if (leaf && SUCCEEDED(leaf->QueryInterface(IID_ZEMIModelEvents, &out)) && out) {
      auto* events = static_cast<ZEMIModelEvents*>(out);
      _dispatcher = events->GetDispatcher();
      _dispatcherCookie = AddCallback(_dispatcher.get(), ZEMNotificationDispatcher::GetConnexion(),
                                      ZEMSubscriberMethodCast(&ZEMActiveObjectVisuController::ModelEventCB));
      // Gives back the reference obtained from QueryInterface.
      events->Release();
    }
    ApplyLowlight(editor);
  }
  // These are plain pointers, so they are not kept beyond the callback.
  _viewers.clear();
}

void ZEMActiveObjectVisuController::ModelEventCB(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor || !notification) return;
  ZEMBaseUnknown* leaf = LeafOf(editor->GetUIActiveObject());
  // Only modifications reported while a product or a ZEMSpecObject is the leaf matter here; other
  // leaves and other notifications leave the display as it is.
  if (!leaf || !(leaf->IsAKindOf("ASMPRODUCT") || leaf->IsAKindOf("ZEMSpecObject"))) return;
  if (!notification->IsAKindOf("ZEMModify")) return;
  CollectViewers(editor);
  if (!_viewers.empty()) ApplyLowlight(editor);
  _viewers.clear();
}
