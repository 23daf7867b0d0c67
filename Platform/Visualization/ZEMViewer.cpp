/*
 * Implements the viewer widget as recorded state: viewpoints, render style, view history,
 * contextual menu and a log of calls. Zooms, reframes and animations act on the main viewpoints,
 * and changes are announced through the callback manager with the viewer as sender. Animations end
 * and closed menus go later, through the event loop or delayed destruction, so those paths recheck
 * state before acting. LogicalDeath announces the end and stops a running animation; the
 * destructor then releases what the viewer holds. The dump methods turn the current state into one
 * line of text.
 */
#include "ZEMViewer.h"

#include "ZEMRep.h"

#include <algorithm>
#include <cstdio>

#include "ZEM2DViewpoint.h"
#include "ZEM3DCustomRep.h"
#include "ZEM3DImagePixelGP.h"
#include "ZEM3DViewpoint.h"
#include "ZEMGraphicWindow.h"
#include "ZEMContext.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMI3DMultiViewpointViewer.h"
#include "ZEMViewpointAnimation.h"
#include "ZEMEventLoop.h"
#include "ZEMKeepAlive.h"
#include "ZEMPixelImage.h"
#include "ZEMCallbackManager.h"
#include "ZEMViewpointEditor.h"
#include "ZEMVizDisplayContext.h"
#include "ZEMVizViewer.h"
#include "ZEMSysWeakRef.h"

ZEMImplementClass(ZEMViewer, Component, ZEMDlgFrame, Visualization);

namespace {
// A weak reference, so being selected does not keep a viewer alive and a viewer that is gone reads
// as null.
ZEMWeakRef<ZEMViewer>& Selected() {
  static ZEMWeakRef<ZEMViewer> selected;
  return selected;
}
}  // namespace

ZEMViewer::ZEMViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgFrame(parent, name, style),
      _main(new ZEM3DViewpoint()),
      _main2D(new ZEM2DViewpoint()),
      _support(new ZEMGraphicWindow()),
      _core(new ZEMVizViewer(this)) {
  // The main viewpoints point back at the viewer; the destructor clears these links before it
  // releases them.
  _main->SetViewer(this);
  _main2D->SetViewer(this);
  _editors[0] = new ZEMViewpointEditor();
  _editors[1] = new ZEMViewpointEditor();
}

ZEMViewer::~ZEMViewer() {
  for (Placed& placed : _viewpoints) placed.viewpoint->Release();
  _viewpoints.clear();
  for (ZEM3DViewpoint* kept : _previous) kept->Release();
  for (ZEM3DViewpoint* kept : _next) kept->Release();
  RemoveViewpointEditors();
  delete _multi;
  // Someone else may still hold a reference to a main viewpoint, so the link to this viewer is cut
  // before the release.
  _main->SetViewer(nullptr);
  _main2D->SetViewer(nullptr);
  _main->Release();
  _main2D->Release();
  _support->Release();
  _core->Release();
  if (_context) _context->Release();
}

void ZEMViewer::SetDisplayContext(ZEMVizDisplayContext* context) {
  if (context == _context) return;
  // The new context gains its reference before the old one loses its own, in case the old context
  // was what kept the new one alive.
  if (context) context->AddRef();
  if (_context) _context->Release();
  _context = context;
}

ZEMViewer* ZEMViewer::GetSelectedViewer() { return Selected().Get(); }

void ZEMViewer::SetSelectedViewer(ZEMViewer* viewer) { Selected() = viewer; }

// The menu is published in _contextualMenu before the dispatch, because subscribers fill it by
// asking GetContextualMenu.
void ZEMViewer::RequestContextualMenu(ZEMNotification* event) {
  CloseContextualMenu();
  auto* menu = new ZEMDlgContextualMenu(this, ZEMString("ViewerContextualMenu"));
  _contextualMenu = menu;
  AddAnalyseNotificationCB(menu, menu->GetVisibilityNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMViewer::ContextualMenuShownCB));
  auto* context = new ZEMContext(event);
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(ZEMContext::ClassName(), context);
  context->Release();
  // A subscriber may have closed the menu during the dispatch, so the weak reference is read again
  // instead of using the local pointer.
  if (ZEMDlgContextualMenu* still = _contextualMenu.Get()) ZEMDialogDriver::OpenContextualMenu(still, this);
}

void ZEMViewer::ContextualMenuShownCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgContextualMenu* menu = _contextualMenu.Get();
  // This runs on showing as well as hiding; only a menu that is no longer shown goes on to be
  // dropped.
  if (!menu || menu->GetVisibility() == ZEMDlgShow) return;
  _contextualMenu.Reset();
  // The menu is still sending its notification here, so its destruction is delayed.
  menu->RequestDelayedDestruction();
}

void ZEMViewer::CloseContextualMenu() {
  ZEMDlgContextualMenu* menu = _contextualMenu.Get();
  // The reference is cleared before Deletion, so a visibility notification sent meanwhile finds no
  // menu in ContextualMenuShownCB and does not request a second destruction.
  _contextualMenu.Reset();
  if (menu && !menu->IsDestroyed()) menu->Deletion();
}

const char* ZEMViewer::VIEWER_DESTROYED() { return "VIEWER_DESTROYED"; }
const char* ZEMViewer::VIEWER_SELECTED() { return "VIEWER_SELECTED"; }
const char* ZEMViewer::VIEWER_MAINVIEWPOINT_CHANGED() { return "VIEWER_MAINVIEWPOINT_CHANGED"; }

void ZEMViewer::UserSelect() {
  SetSelectedViewer(this);
  if (ZEMCallbackManager* manager = GetExistingCallbackManager()) manager->DispatchCallbacks(VIEWER_SELECTED(), nullptr);
}

void ZEMViewer::SendMainViewpointChanged() {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(VIEWER_MAINVIEWPOINT_CHANGED(), nullptr);
  _core->SendMainViewpointChanged();
}

void ZEMViewer::SetBackgroundMode(int mode) {
  _backgroundMode = mode;
  Record("BackgroundMode");
}

void ZEMViewer::SetBackgroundColor(float red, float green, float blue, int) {
  _background[0] = red;
  _background[1] = green;
  _background[2] = blue;
  Record("BackgroundColor");
}

void ZEMViewer::RemoveUpdateCB() { Record("RemoveUpdateCB"); }

const char* ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION() { return "VIEWER_END_VIEWPOINT_ANIMATION"; }

int ZEMViewer::LogicalDeath() {
  if (_animating) {
    _animating = 0;
    // The idle subscription carries this viewer as a raw pointer, so it must go before the viewer
    // does.
    ZEMEventLoop::Get().RemoveSubscribe(1, this);
  }
  // The flag keeps VIEWER_DESTROYED to one sending even if LogicalDeath runs again, and it is sent
  // before the base class takes its turn.
  if (!_destroyedSent) {
    _destroyedSent = true;
    if (ZEMCallbackManager* manager = GetExistingCallbackManager())
      manager->DispatchCallbacks(VIEWER_DESTROYED(), nullptr);
  }
  return ZEMDlgFrame::LogicalDeath();
}

void ZEMViewer::AddViewpoint(ZEM3DViewpoint* viewpoint, int placement) {
  if (!viewpoint || HasViewpoint(viewpoint)) return;
  // The reference taken here is given back by RemoveViewpoint or by the destructor.
  viewpoint->AddRef();
  _viewpoints.push_back({viewpoint, placement});
}

void ZEMViewer::RemoveViewpoint(ZEM3DViewpoint* viewpoint) {
  auto it = std::find_if(_viewpoints.begin(), _viewpoints.end(),
                         [viewpoint](const Placed& placed) { return placed.viewpoint == viewpoint; });
  if (!viewpoint || it == _viewpoints.end()) return;
  // The entry leaves the list before the release, so the list never holds a pointer whose
  // reference was given up.
  _viewpoints.erase(it);
  viewpoint->Release();
}

bool ZEMViewer::HasViewpoint(const ZEM3DViewpoint* viewpoint) const { return GetPlacement(viewpoint) >= 0; }

int ZEMViewer::GetPlacement(const ZEM3DViewpoint* viewpoint) const {
  for (const Placed& placed : _viewpoints)
    if (placed.viewpoint == viewpoint) return placed.placement;
  return -1;
}

void ZEMViewer::SetGraphicSize(int width, int height) {
  _width = width;
  _height = height;
  // The new size is stored first, so whoever reacts to the resize reads the new values.
  _support->SendResize();
}

void ZEMViewer::SetDynamicQuality(float levelOfDetail, int pixelCulling) {
  _dynamicLOD = levelOfDetail;
  _dynamicCull = pixelCulling;
  ++_dynamicQualityCalls;
}

unsigned int ZEMViewer::SetCursor(unsigned int cursor) {
  const unsigned int before = _cursor;
  _cursor = cursor;
  return before;
}

ZEMViewpoint* ZEMViewer::GetMainViewpoint() const {
  if (_shows2D) return _main2D;
  return _main;
}

void ZEMViewer::AnimateViewpoint(ZEMViewpoint* target) {
  if (!target) return;
  // The view is copied at once; what stays open is the animating state. A target of neither kind
  // changes nothing and is not counted.
  if (target->IsAKindOf("ZEM3DViewpoint")) _main->CopyViewFrom(*dynamic_cast<ZEM3DViewpoint*>(target));
  else if (target->IsAKindOf("ZEM2DViewpoint")) _main2D->CopyViewFrom(*dynamic_cast<ZEM2DViewpoint*>(target));
  else return;
  ++_animations;
  _lastAnimationMode = ZEMVisu3DViewpointAnimation::GetAnimationMode();
  // An animation started while another runs is counted and its view applied, but it shares the
  // existing subscription, so one end notification covers both.
  if (_animating || IsDestroyed()) return;
  _animating = 1;
  ZEMEventLoop::Get().Subscribe(1, this, nullptr, [](ZEMCommand* viewer, void*) {
    static_cast<ZEMViewer*>(viewer)->EndViewpointAnimation();
  });
}

void ZEMViewer::EndViewpointAnimation() {
  if (!_animating) return;
  // The state is cleared before the dispatch, so a callback can start a new animation, which then
  // gets a subscription of its own.
  _animating = 0;
  ZEMEventLoop::Get().RemoveSubscribe(1, this);
  // Callbacks may let go of the viewer, so it is held until the dispatch is over.
  ZEMKeepAlive hold(this);
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(VIEWER_END_VIEWPOINT_ANIMATION(), nullptr);
}

void ZEMViewer::Record(std::string call) {
  // The 65th call pushes out the oldest, so the log keeps the latest 64 in order.
  if (_calls.size() >= 64) _calls.erase(_calls.begin());
  _calls.push_back(std::move(call));
}

// Changes just the given bits and keeps the result within 20 bits: from 0x1, turning 0x2 on gives
// 0x3, and turning 0x1 off then gives 0x2.
void ZEMViewer::SetViewMode(int bits, int on) {
  constexpr int kFull = 0xFFFFF;
  if (on) _viewMode = (_viewMode | bits) & kFull;
  else _viewMode &= ~bits & kFull;
}

void ZEMViewer::SetFullScreen(int on) {
  _fullScreen = on ? 1 : 0;
  Record("FullScreen");
}

namespace {
constexpr float kZoomStep = 1.41421356f;

// Moves the eye along the sight line around a fixed target. With a focus of 100 and a factor of
// 1.414, the new focus is about 70.7 and the origin is set that far behind the target. The target
// is read first, before the focus and origin change.
void Zoom3D(ZEM3DViewpoint& viewpoint, float factor) {
  const ZEMMathPoint target = viewpoint.GetTarget();
  const float focus = viewpoint.GetFocusDistance() / factor;
  viewpoint.SetFocus(focus);
  viewpoint.SetOrigin(target + (-static_cast<double>(focus)) * viewpoint.GetSightDirection());
}
}  // namespace

void ZEMViewer::ZoomIn() {
  Record("ZoomIn");
  if (_shows2D) _main2D->SetZoom(_main2D->GetZoom() * kZoomStep);
  else Zoom3D(*_main, kZoomStep);
  SendMainViewpointChanged();
}

void ZEMViewer::ZoomOut() {
  Record("ZoomOut");
  // Passing the inverse factor makes the 3D focus longer, so a ZoomOut undoes a ZoomIn apart from
  // rounding.
  if (_shows2D) _main2D->SetZoom(_main2D->GetZoom() / kZoomStep);
  else Zoom3D(*_main, 1.0f / kZoomStep);
  SendMainViewpointChanged();
}

void ZEMViewer::SaveViewpoint() {
  // The history holds copies, since the main viewpoint itself is changed in place.
  _previous.push_back(new ZEM3DViewpoint(*_main));
  // A newly saved view starts a new branch, so the views ahead of it are released.
  for (ZEM3DViewpoint* kept : _next) kept->Release();
  _next.clear();
}

void ZEMViewer::GoToPreviousViewpoint() {
  if (_previous.empty()) return;
  Record("PreviousViewpoint");
  // The current view moves to the other stack before it is overwritten. With A and B behind and C
  // shown, going back shows B and leaves A behind and C ahead; going forward restores C.
  _next.push_back(new ZEM3DViewpoint(*_main));
  _main->CopyViewFrom(*_previous.back());
  _previous.back()->Release();
  _previous.pop_back();
}

void ZEMViewer::GoToNextViewpoint() {
  if (_next.empty()) return;
  Record("NextViewpoint");
  _previous.push_back(new ZEM3DViewpoint(*_main));
  _main->CopyViewFrom(*_next.back());
  _next.back()->Release();
  _next.pop_back();
}

void ZEMViewer::RemoveViewpointEditors() {
  // The loop variable refers to the array slot itself, so the pointers become null and a second
  // call, such as the destructor's, does nothing.
  for (ZEMViewpointEditor*& editor : _editors) {
    delete editor;
    editor = nullptr;
  }
}

ZEMI3DMultiViewpointViewer* ZEMViewer::MakeMultiViewpointViewer() {
  // Made on the first request and then shared; the viewer owns it and deletes it in its
  // destructor.
  if (!_multi) _multi = new ZEMI3DMultiViewpointViewer();
  return _multi;
}

void ZEMViewer::DumpModes(std::string& line) const {
  char mode[16];
  std::snprintf(mode, sizeof mode, "0x%X", static_cast<unsigned>(_viewMode));
  line += std::string(" viewmode=") + mode;
  if (_fullScreen) line += " fullscreen";
}

void ZEMViewer::Reframe() {
  Record("Reframe");
  float a = 1.0f;
  float b = 1.0f;
  _support->GetViewportValues(a, b);
  // The frame is computed from the stored pixel size and the support's viewport values, around the
  // sphere of the main 3D viewpoint, even when the 2D one is shown.
  _main->Reframe(_width, _height, a, b, _main->GetBoundingSphere());
  ++_reframes;
}

namespace {
// Only what draws something adds to the line: an empty bag does not.
void DumpReps(const ZEMViewpoint& viewpoint, std::string& line) {
  std::string reps;
  for (const ZEMRep* rep : viewpoint.GetRepList()) {
    // A rep with no child list at all is still dumped; only one whose list exists and is empty is
    // passed over.
    if (rep->GetChildren() && rep->GetChildren()->empty()) continue;
    if (!reps.empty()) reps += " ";
    rep->Dump(reps);
  }
  if (!reps.empty()) line += " reps=[" + reps + "]";
}
// The images drawn through a viewpoint added to the viewer (in-viewer
// toolbars, menus), each as its size and the pixel it is drawn at.
void DumpImages(const ZEM3DViewpoint& viewpoint, float w, float h, float a, float b, std::string& line) {
  std::string images;
  for (const ZEM3DRep* rep : viewpoint.GetReps()) {
    const auto* custom = dynamic_cast<const ZEM3DCustomRep*>(rep);
    // The test on custom ends the loop at once for reps of other kinds.
    for (int k = 0; custom && k < custom->GetGPCount(); ++k) {
      const auto* gp = dynamic_cast<const ZEM3DImagePixelGP*>(custom->GetGP(k));
      if (!gp || !gp->GetImage()) continue;
      float point[3] = {0, 0, 0};
      float pixel[2] = {0, 0};
      gp->GetPoint(point);
      viewpoint.ComputePixelFromModel(point, pixel, w, h, a, b);
      int ox = 0, oy = 0, iw = 0, ih = 0;
      gp->GetOffset(ox, oy);
      gp->GetImage()->GetSize(iw, ih);
      char text[64];
      // The model point is projected to a pixel, cut to whole numbers, then shifted by the image's
      // offset: pixel (120.7, 40.2) with offset (5, -3) and a 16 by 16 image gives 16x16@125,37.
      std::snprintf(text, sizeof text, "%s%dx%d@%d,%d", images.empty() ? "" : " ", iw, ih,
                    static_cast<int>(pixel[0]) + ox, static_cast<int>(pixel[1]) + oy);
      images += text;
    }
  }
  // Written even when nothing was found, so an added viewpoint without images shows as empty
  // brackets.
  line += " in-viewer=[" + images + "]";
}
}  // namespace

void ZEMViewer::DumpState(std::string& line) const {
  DumpViewpoint(line);
  float a = 1.0f;
  float b = 1.0f;
  _support->GetViewportValues(a, b);
  // One bracketed group follows for each added viewpoint, in the order they were added.
  for (const Placed& placed : _viewpoints)
    DumpImages(*placed.viewpoint, static_cast<float>(_width), static_cast<float>(_height), a, b, line);
  if (_context) _context->Summary(line);
}

void ZEMViewer::DumpViewpoint(std::string& line) const {
  if (_shows2D) {
    float x = 0.0f;
    float y = 0.0f;
    _main2D->GetOrigin(x, y);
    line += " viewpoint=2D origin=(" + ZEMViewpointValues({x, y}) + ") zoom=" + ZEMViewpointValues({_main2D->GetZoom()});
    // DumpModes is virtual, so a derived viewer's additions land between the viewpoint's values
    // and its reps, in 2D and 3D alike.
    DumpModes(line);
    DumpReps(*_main2D, line);
    return;
  }
  const ZEMMathPoint& o = _main->GetOrigin();
  const ZEMMathDirection& s = _main->GetSightDirection();
  const ZEMMathDirection& u = _main->GetUpDirection();
  // A projection type of 0 is written as cylindric and any other value as conic.
  line += " viewpoint=3D origin=(" + ZEMViewpointValues({o.GetX(), o.GetY(), o.GetZ()}) + ") sight=(" +
          ZEMViewpointValues({s.GetX(), s.GetY(), s.GetZ()}) + ") up=(" +
          ZEMViewpointValues({u.GetX(), u.GetY(), u.GetZ()}) + ") focus=" +
          ZEMViewpointValues({_main->GetFocusDistance()}) + " projection=" +
          (_main->GetProjectionType() == 0 ? "cylindric" : "conic");
  DumpModes(line);
  DumpReps(*_main, line);
}
