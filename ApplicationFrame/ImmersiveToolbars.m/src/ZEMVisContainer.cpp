/*
 * Holds a row of child dialogs in a viewpoint of its own, which is added to the viewer of the
 * current window. AttachToViewer makes that link and subscribes to the viewer's destruction and to
 * window resizing. Children ask through RequestVisibilityFromChild for their representation to
 * enter the viewpoint, and the answer tells them whether they are shown. The model point _origin
 * is the lasting position: the pixel position is computed from it again whenever the viewer or its
 * size changes, and the children follow it once _built is set.
 */
#include "ZEMVisContainer.h"

#include <algorithm>

#include "ZEM3DViewpoint.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMGraphicWindow.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMViewer.h"
#include "ZEMVisLayoutManager.h"

ZEMImplementClass(ZEMVisContainer, Component, ZEMVisDialog, "ApplicationFrame");

ZEMVisContainer::ZEMVisContainer(float scale) : ZEMVisDialog(nullptr), _viewpoint(new ZEM3DViewpoint()), _scale(scale) {
  _visibility = ZEMVisHidden;
  // An eye at z = 300 looking down -Z with a focus of 300 aims at the plane z = 0, where
  // SetPixelPosition puts the origin.
  _viewpoint->SetOrigin(ZEMMathPoint(0, 0, 300));
  _viewpoint->SetFocus(300);
  _viewpoint->SetSightDirection(ZEMMathDirection(0, 0, -1));
  _viewpoint->SetUpDirection(ZEMMathDirection(0, 1, 0));
  // With no viewer, or one that AttachToViewer refuses, the container stays hidden until a later
  // SetVisibility(ZEMVisShown).
  if (ZEMViewer* viewer = ZEMAfrFrameServices::Get().GetCurrentWindowViewer())
    if (AttachToViewer(viewer) == ZEMVisShown) _visibility = ZEMVisShown;
  GetPixelFromOrigin(_origin, _pixelX, _pixelY);
}

ZEMVisContainer::~ZEMVisContainer() {
  if (ZEMViewer* viewer = _viewer.Get()) {
    viewer->RemoveViewpoint(_viewpoint);
    DropCallbacks(viewer);
  }
  _viewpoint->Release();
}

// Skips references whose dialog is gone. Callers loop over this copy, so a child that changes
// _children on the way does not disturb their loop.
std::vector<ZEMVisDialog*> ZEMVisContainer::Children() {
  std::vector<ZEMVisDialog*> children;
  for (const auto& ref : _children)
    if (ZEMVisDialog* child = ref.Get()) children.push_back(child);
  return children;
}

int ZEMVisContainer::GetChildCount() { return static_cast<int>(Children().size()); }

// Positions start at 1 and count live children only; 0 or a position past the last gives nullptr.
ZEMVisDialog* ZEMVisContainer::GetVisChild(int position) {
  std::vector<ZEMVisDialog*> children = Children();
  if (position < 1 || position > static_cast<int>(children.size())) return nullptr;
  return children[static_cast<std::size_t>(position - 1)];
}

void ZEMVisContainer::DropCallbacks(ZEMViewer* viewer) {
  if (!viewer) return;
  RemoveSubscriberCallbacks(viewer->GetSupport(), ZEMGraphicWindow::GRAPHICWINDOW_RESIZE());
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_DESTROYED());
}

// Answers ZEMVisShown once attached, but leaves it to the caller to store that in _visibility. A
// null viewer, or one that is not a navigation 3D viewer, changes nothing and gets the current
// visibility back.
ZEMVisVisibility ZEMVisContainer::AttachToViewer(ZEMViewer* viewer) {
  if (!viewer || !viewer->IsAKindOf(ZEMNavigation3DViewer::ClassName())) return _visibility;
  ZEMViewer* old = _viewer.Get();
  // Also runs when the same viewer is attached again, so the viewpoint is not added twice;
  // DropCallbacks below does the same for the subscriptions.
  if (old) old->RemoveViewpoint(_viewpoint);
  viewer->AddViewpoint(_viewpoint, 1);
  DropCallbacks(old);
  _viewer = viewer;
  AddCallback(viewer, ZEMViewer::VIEWER_DESTROYED(), ZEMSubscriberMethodCast(&ZEMVisContainer::ViewerDestroyedCB));
  AddCallback(viewer->GetSupport(), ZEMGraphicWindow::GRAPHICWINDOW_RESIZE(),
              ZEMSubscriberMethodCast(&ZEMVisContainer::GraphicWindowResizeCB));
  RefreshViewport();
  GetPixelFromOrigin(_origin, _pixelX, _pixelY);
  if (_built) MoveReps();
  // Only a change from one viewer to another concerns the layout manager, not a first attachment
  // or a repeated one.
  if (old && old != viewer) ZEMVisLayoutManager::GetVisLayoutManager()->UpdateContext();
  return ZEMVisShown;
}

// Slots 0 and 1 take the support's viewport values, 2 and 3 the width and height. Without a viewer
// the previous values stay.
void ZEMVisContainer::RefreshViewport() {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return;
  viewer->GetSupport()->GetViewportValues(_viewport[0], _viewport[1]);
  int w = 0, h = 0;
  viewer->GetGraphicSize(w, h);
  _viewport[2] = static_cast<float>(w);
  _viewport[3] = static_cast<float>(h);
}

void ZEMVisContainer::GetPixelFromOrigin(ZEMMathPoint& point, int& x, int& y) {
  RefreshViewport();
  const float p[3] = {static_cast<float>(point.GetX()), static_cast<float>(point.GetY()),
                      static_cast<float>(point.GetZ())};
  float pixel[2] = {0, 0};
  _viewpoint->ComputePixelFromModel(p, pixel, _viewport[2], _viewport[3], _viewport[0], _viewport[1]);
  // The cast cuts towards zero: 10.9 becomes 10.
  x = static_cast<int>(pixel[0]);
  y = static_cast<int>(pixel[1]);
}

// Follows the ray through the pixel from its near point n to its far point f, up to the plane z =
// depth. With n at z = 200, f at z = -200 and depth 0, t = -200 / -400 = 0.5, halfway between
// them.
void ZEMVisContainer::GetOriginFromPixel(ZEMMathPoint& point, int x, int y, float depth) {
  RefreshViewport();
  float n[3], f[3];
  _viewpoint->ComputeModelFromPixel(static_cast<float>(x), static_cast<float>(y), n, f, _viewport[2], _viewport[3],
                                    _viewport[0], _viewport[1]);
  // A ray along the plane of that depth never meets it: its near point.
  const float dz = f[2] - n[2];
  const float t = dz != 0.0f ? (depth - n[2]) / dz : 0.0f;
  point.SetCoord(n[0] + t * (f[0] - n[0]), n[1] + t * (f[1] - n[1]), depth);
}

// The distance is measured along the sight direction, not straight to the point: from the eye at z
// = 300, any point of the plane z = 0 is at 300. A point level with the eye has no usable distance
// and gets 1.
float ZEMVisContainer::GetPixelFromModelRatio(ZEMMathPoint& point) {
  RefreshViewport();
  if (!_viewpoint) return 1.0f;
  const double d = (point - _viewpoint->GetOrigin()) * _viewpoint->GetSightDirection();
  if (d == 0.0) return 1.0f;
  return static_cast<float>(std::abs(d) *
                            _viewpoint->GetScaleFactor(_viewport[2], _viewport[3], _viewport[0], _viewport[1]));
}

void ZEMVisContainer::SetVisibility(ZEMVisVisibility visibility) {
  if (visibility == ZEMVisShown) {
    ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
    if (!services.HasCurrentWindow()) return;
    // _visibility has to be set before the children are shown, since it is the answer they get
    // from RequestVisibilityFromChild.
    if (ZEMViewer* viewer = services.GetCurrentWindowViewer(); viewer && AttachToViewer(viewer) == ZEMVisShown)
      _visibility = ZEMVisShown;
    for (ZEMVisDialog* child : Children()) child->SetVisibility(ZEMVisShown);
    Draw();
    return;
  }
  // Only the viewpoint leaves the viewer; the viewer reference and the callbacks stay, so resizes
  // are still followed while hidden.
  if (ZEMViewer* viewer = _viewer.Get()) viewer->RemoveViewpoint(_viewpoint);
  _visibility = ZEMVisHidden;
  for (ZEMVisDialog* child : Children()) child->SetVisibility(ZEMVisHidden);
}

ZEMVisVisibility ZEMVisContainer::RequestVisibilityFromChild(ZEMVisVisibility visibility, ZEMVisDialog* child,
                                                             ZEM3DRep* rep) {
  ZEMVisVisibility answer = ZEMVisHidden;
  if (visibility == ZEMVisShown) {
    // The child must still report its old visibility here, so it may change its own state only
    // after the answer.
    if (child && child->GetVisibility() == ZEMVisHidden && rep) {
      // A child that asked while the container was hidden was told to stay hidden, though its
      // representation went in. It may therefore ask again, and removing first keeps the
      // representation there once.
      _viewpoint->RemoveRep(rep);
      _viewpoint->AddRep(rep);
    }
    answer = _visibility;
  } else {
    _viewpoint->RemoveRep(rep);
  }
  Draw();
  return answer;
}

// _added spares a first-time child the search through the list. Adding A again to A, B, C gives B,
// C, A; a null child only clears out dead references.
void ZEMVisContainer::NewChild(ZEMVisDialog* child, int declare) {
  if (_visibility == ZEMVisShown && child) child->SetVisibility(ZEMVisShown);
  // Added again: it moves to the end, and the row loses its gaps.
  if (!child || !_added.insert(child).second)
    std::erase_if(_children, [child](const ZEMWeakRef<ZEMVisDialog>& ref) { return !ref.Get() || ref.Get() == child; });
  if (child) _children.emplace_back(child);
  if (child && declare) ZEMVisLayoutManager::GetVisLayoutManager()->DeclareCmd(child);
}

void ZEMVisContainer::RemoveChild(ZEMVisDialog* child, int declare) {
  // NewChild keeps a child in the list at most once, so erasing one match is enough. A null child
  // matches the first dead reference.
  if (!child || _added.erase(child)) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [child](const ZEMWeakRef<ZEMVisDialog>& ref) { return ref.Get() == child; });
    if (it != _children.end()) _children.erase(it);
  }
  if (child && declare) ZEMVisLayoutManager::GetVisLayoutManager()->UnDeclareCmd(child);
}

// Gives the slot of the last child, so a dialog must have been added before it asks. At scale 1
// the third child gets _pixelX + 44.
void ZEMVisContainer::RequestPosition(int* x, int* y) {
  const int n = GetChildCount();
  const int step = static_cast<int>(22 * GetScale(0));
  if (x) *x = _pixelX + (n - 1) * step;
  if (y) *y = _pixelY;
}

void ZEMVisContainer::MoveReps() {
  const int step = static_cast<int>(22 * GetScale(0));
  int k = 0;
  for (ZEMVisDialog* child : Children()) child->SetPixelPosition(_pixelX + k++ * step, _pixelY);
}

// Mode 0 takes the scale from the larger side of the first child: 33 pixels give 1.5, hence a step
// of 33. Any other mode, or an empty row, gives the scale set at construction.
float ZEMVisContainer::GetScale(int mode) {
  if (mode != 0) return _scale;
  ZEMVisDialog* first = GetVisChild(1);
  if (!first) return _scale;
  int w = 0, h = 0;
  first->GetSize(w, h);
  return static_cast<float>(std::max(w, h) / 22.0);
}

// Leaves both arguments as the caller set them.
void ZEMVisContainer::GetSize(int&, int&) {}

void ZEMVisContainer::SetPixelPosition(int x, int y) {
  _pixelX = x;
  _pixelY = y;
  // The origin must follow the pixel position, or the next resize would bring the container back
  // to its old place.
  GetOriginFromPixel(_origin, x, y, 0);
  if (_built) MoveReps();
}

void ZEMVisContainer::DestroyRep() { _built = 0; }

// The container outlives its viewer: it lets go of it here and can attach to another when shown
// again.
void ZEMVisContainer::ViewerDestroyedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return;
  viewer->RemoveViewpoint(_viewpoint);
  DropCallbacks(viewer);
  _viewer.Reset();
}

void ZEMVisContainer::GraphicWindowResizeCB(const char*, void*, ZEMNotification*, void*, int) {
  RefreshViewport();
  GetPixelFromOrigin(_origin, _pixelX, _pixelY);
  if (_built) MoveReps();
  ZEMVisLayoutManager::GetVisLayoutManager()->SetLayout();
}

void ZEMVisContainer::Draw() {
  if (ZEMViewer* viewer = _viewer.Get()) viewer->Draw();
}

unsigned int ZEMVisContainer::SetCursor(unsigned int cursor) {
  ZEMViewer* viewer = _viewer.Get();
  return viewer ? viewer->SetCursor(cursor) : 1;
}

// The children are undeclared first, then lose their parent. The list is read afresh for the
// second loop because undeclaring may have changed it. The viewpoint itself is released only in
// the destructor.
void ZEMVisContainer::Clean() {
  if (_cleaned) return;
  ZEMVisLayoutManager* manager = ZEMVisLayoutManager::GetVisLayoutManager();
  for (ZEMVisDialog* child : Children()) manager->UnDeclareCmd(child);
  DestroyRep();
  ZEMViewer* viewer = _viewer.Get();
  if (viewer) viewer->RemoveViewpoint(_viewpoint);
  for (ZEMVisDialog* child : Children()) child->ParentDestroyed();
  if (viewer) {
    DropCallbacks(viewer);
    _viewer.Reset();
  }
  ZEMVisDialog::Clean();
}
