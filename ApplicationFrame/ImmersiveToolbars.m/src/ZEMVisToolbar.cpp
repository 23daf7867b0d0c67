/*
 * Draws a row of buttons in the 3D viewer that can be dragged by a handle, docked at the viewer's
 * edges and used with a 3D pointing device. The constructor builds the graphics, declares the
 * toolbar to the layout manager and subscribes to 3D picking. Changes of dock state, angle or
 * dragged position end in MoveReps, which lays out the handle and the buttons from _pixelX,
 * _pixelY and the step of GetStep. On3DPicking keeps a grab going from one event to the next
 * through _grabbing, _grab and _selected. Clean takes the graphics, the declaration and the
 * subscription down again.
 */
#include "ZEMVisToolbar.h"

#include <algorithm>
#include <cmath>

#include "ZEM3DArcCircleGP.h"
#include "ZEM3DCustomRep.h"
#include "ZEM3DImagePixelGP.h"
#include "ZEM3DManipulator.h"
#include "ZEM3DPickingEvent.h"
#include "ZEM3DViewpoint.h"
#include "ZEMGraphicWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMManipulator.h"
#include "ZEMMathConstants.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMPixelImage.h"
#include "ZEMVisLayoutManager.h"

ZEMImplementClass(ZEMVisToolbar, Component, ZEMVisContainer, "ApplicationFrame");

namespace {
// A step along a row nearly parallel to the vertical of its angle is huge:
// kept within what pixel sums can hold.
int ToPixel(double value) { return static_cast<int>(std::clamp(value, -1.0e6, 1.0e6)); }
}  // namespace

ZEMVisToolbar::ZEMVisToolbar(ZEMVisToolbarDockState dockState, const ZEMString& name, float scale)
    : ZEMVisContainer(scale), _dockState(dockState) {
  SetName(name + "Vis");
  // The angle has to be set before BuildRep, whose call to MoveReps already reads it through
  // GetStep.
  if (dockState == ZEMVisFreeVertical || dockState == ZEMVisDockedLeft || dockState == ZEMVisDockedRight)
    _orientation = 90;
  BuildRep();
  ZEMVisLayoutManager::GetVisLayoutManager()->DeclareToolbar(this);
  if (_viewer.Get() && _visibility == ZEMVisShown) SubscribePicking(1);
  Draw();
}

// Covers a toolbar deleted without Clean. It does not withdraw from the layout manager, which
// holds weak references and drops the dead ones at its next UnDeclareToolbar.
ZEMVisToolbar::~ZEMVisToolbar() {
  DestroyRep();
}

// The flag prevents a second callback on the same event. If AddCallback returns 0 the flag stays
// unset, so a later call tries again.
void ZEMVisToolbar::SubscribePicking(int on) {
  auto* viewer = dynamic_cast<ZEMNavigation3DViewer*>(_viewer.Get());
  if (!viewer) return;
  if (on && !_pickingSubscribed) {
    _pickingSubscribed = AddCallback(viewer, ZEMNavigation3DViewer::NAVIGATION_3D_PICKING(),
                                     ZEMSubscriberMethodCast(&ZEMVisToolbar::On3DPicking)) != 0;
  } else if (!on && _pickingSubscribed) {
    RemoveSubscriberCallbacks(viewer, ZEMNavigation3DViewer::NAVIGATION_3D_PICKING());
    _pickingSubscribed = 0;
  }
}

void ZEMVisToolbar::BuildRep() {
  if (_built) return;
  auto* rep = new ZEM3DCustomRep();
  _rep = rep;
  _selectionRep = new ZEM3DCustomRep();
  _viewpoint->AddRep(_selectionRep);
  _viewpoint->AddRep(rep);
  _attributes = rep->GetGraphicAttributeSet();
  _attributes.SetTransparentMode(1);
  rep->SetGraphicAttributeSet(_attributes);
  _selectionAttributes = _selectionRep->GetGraphicAttributeSet();
  _selectionAttributes.SetFlags(_selectionAttributes.GetFlags() & ~0x30u);
  _selectionAttributes.SetColorRGBA(255, 0, 0, 255);
  // The scale is cut to a whole number before the product: 2.5 gives 6, and 19 gives 57, which is
  // over the limit and becomes 1.
  const int thickness = 3 * static_cast<int>(GetScale(0));
  _selectionAttributes.SetThickness(thickness > 55 ? 1 : thickness);
  _selectionRep->SetGraphicAttributeSet(_selectionAttributes);
  _handle = ReadZoomedImage("ImmersiveToolbarHandle.bmp");
  if (_handle) {
    // Both images belong to the toolbar from here on, and DestroyRep releases them.
    _verticalHandle = _handle->CreateRotatedImage(270);
    _attributes.SetFlags(_attributes.GetFlags() & ~0x30u);
  }
  // Of the three callbacks only the middle one acts; the other two are there to fill their places.
  MakeDragManipulator(ZEMCommandMethodCast(&ZEMVisToolbar::IgnoreCB), ZEMCommandMethodCast(&ZEMVisToolbar::ManipulateCB),
                      ZEMCommandMethodCast(&ZEMVisToolbar::IgnoreCB));
  // MoveReps does not look at _built, so it can run here, while the callers that test the flag
  // still hold back.
  MoveReps();
  _built = 1;
}

// The axis nearest to the row's direction gets the full step, and the other one follows by the
// tangent. At scale 1, 0 degrees gives (22, 0), 90 gives (0, 22) and 30 gives about (22, 12.7).
// The clamp keeps the values within what the later casts to int can hold.
void ZEMVisToolbar::GetStep(float& dx, float& dy) {
  const double s = static_cast<int>(22 * GetScale(0));
  const int a = _orientation;
  auto tanDeg = [](double degrees) { return std::tan(degrees * ZEMDegreeToRadian); };
  double x = 0, y = 0;
  if (a < 45 || a >= 315) x = s, y = s * tanDeg(a);
  else if (a < 135) x = s * tanDeg(a - 90), y = s;
  else if (a < 225) x = -s, y = -s * tanDeg(a);
  else x = -s * tanDeg(a - 270), y = -s;
  dx = static_cast<float>(std::clamp(x, -1.0e6, 1.0e6));
  dy = static_cast<float>(std::clamp(y, -1.0e6, 1.0e6));
}

// Gives the place of the last button, n - 1 steps from the first: four buttons from x = 100 at
// scale 1 and 0 degrees give 166. Either pointer may be null.
void ZEMVisToolbar::RequestPosition(int* x, int* y) {
  float dx = 0, dy = 0;
  GetStep(dx, dy);
  const int n = GetChildCount();
  if (x) *x = ToPixel(_pixelX + (n - 1) * static_cast<double>(dx));
  if (y) *y = ToPixel(_pixelY + (n - 1) * static_cast<double>(dy));
}

void ZEMVisToolbar::MoveReps() {
  auto* rep = static_cast<ZEM3DCustomRep*>(_rep);
  if (!rep) return;
  ZEMKeepAlive hold(this);
  // The handle is made anew on each call, so the old one has to leave the rep before it is
  // destroyed.
  if (_handleGP) {
    rep->RemoveGP(_handleGP);
    _handleGP->Destroy();
    _handleGP = nullptr;
  }
  const float s = GetScale(0);
  // The handle follows the dock state and not _orientation: SetOrientation alone turns the row but
  // leaves the handle as it was.
  const bool vertical =
      _dockState == ZEMVisFreeVertical || _dockState == ZEMVisDockedLeft || _dockState == ZEMVisDockedRight;
  ZEMPixelImage* image = vertical ? _verticalHandle : _handle;
  const int ox = vertical ? 0 : static_cast<int>(-15 * s);
  const int oy = vertical ? static_cast<int>(15 * s) : 0;
  _handleGP = AddImageAtOrigin(image, ox, oy);
  float dx = 0, dy = 0;
  GetStep(dx, dy);
  // The step is cut to whole pixels once, before it is multiplied, so the gaps between buttons
  // stay equal.
  const int stepX = static_cast<int>(dx);
  const int stepY = static_cast<int>(dy);
  int k = 0;
  for (ZEMVisDialog* child : Children()) {
    child->SetPixelPosition(ToPixel(_pixelX + static_cast<double>(k) * stepX),
                            ToPixel(_pixelY + static_cast<double>(k) * stepY));
    ++k;
  }
  // The manipulator is put back on _origin, with a plane along the x and y axes, so that the next
  // drag starts there and keeps its depth.
  if (ZEM3DManipulator* manipulator = _manipulator.Get()) {
    manipulator->SetTranslationPlane(ZEMMathPlane(_origin, ZEMMathDirection(1, 0, 0), ZEMMathDirection(0, 1, 0)));
    manipulator->SetPosition(ZEMMathAxis({_origin.GetX(), _origin.GetY(), _origin.GetZ()}, {1, 0, 0}, {0, 1, 0},
                                         {0, 0, 1}));
  }
  Draw();
}

void ZEMVisToolbar::IgnoreCB(ZEMCommand*, ZEMNotification*, void*) {}

void ZEMVisToolbar::ManipulateCB(ZEMCommand* from, ZEMNotification*, void*) {
  ZEM3DManipulator* manipulator = _manipulator.Get();
  if (!manipulator || from != manipulator) return;
  ZEMKeepAlive hold(this);
  const auto& o = manipulator->GetPosition().GetOrigin();
  _origin = ZEMMathPoint(o[0], o[1], o[2]);
  GetPixelFromOrigin(_origin, _pixelX, _pixelY);
  // The row follows the drag even when the dock state stays the same, so it is moved before the
  // edges are looked at.
  if (_built) MoveReps();
  const float W = _viewport[2];
  const float H = _viewport[3];
  const int x = _pixelX;
  const int y = _pixelY;
  // Distances to the nearer side edge and to the nearer top or bottom edge. In a 1000 by 800 view,
  // (30, 400) gives 30 and 400, so the toolbar docks left.
  const int dx = std::min(x, static_cast<int>(W - x));
  const int dy = std::min(y, static_cast<int>(H - y));
  const ZEMVisToolbarDockState before = _dockState;
  const int orientationBefore = _orientation;
  // Away from the edges a docked toolbar becomes free but keeps its direction, and a free one is
  // left alone. In a corner with equal distances, such as (20, 20), the top or bottom wins.
  if (dx >= 50 && dy >= 50) {
    if (_dockState == ZEMVisDockedLeft || _dockState == ZEMVisDockedRight) {
      _dockState = ZEMVisFreeVertical;
      _orientation = 90;
    } else if (_dockState == ZEMVisDockedTop || _dockState == ZEMVisDockedBottom) {
      _dockState = ZEMVisFreeHorizontal;
      _orientation = 0;
    }
  } else if (dx < dy) {
    _orientation = 90;
    _dockState = W - x > x ? ZEMVisDockedLeft : ZEMVisDockedRight;
  } else {
    _orientation = 0;
    _dockState = H - y > y ? ZEMVisDockedTop : ZEMVisDockedBottom;
  }
  if (_dockState != before || _orientation != orientationBefore) {
    if (_built) MoveReps();
    SetOrientation(_orientation);
  }
  Draw();
}

// Splits the point into t, its distance along the line from the first button to the last, and the
// rest across it. The zone reaches 11 pixels past both ends and 15 to each side, times the scale.
// With buttons from (100, 50) to (166, 50) at scale 1, (175, 60) is inside with t = 75, and (178,
// 50) is outside with t = 78.
int ZEMVisToolbar::IsInZone(int x, int y) {
  std::vector<ZEMVisDialog*> children = Children();
  if (children.empty()) return 0;
  int ax = 0, ay = 0, bx = 0, by = 0;
  children.front()->GetPixelPosition(ax, ay);
  children.back()->GetPixelPosition(bx, by);
  const double s = GetScale(0);
  const double abx = bx - ax, aby = by - ay;
  const double length = std::sqrt(abx * abx + aby * aby);
  const double px = x - ax, py = y - ay;
  // A row of one button (or of buttons on one spot) has no direction: the
  // circle around it.
  if (length == 0.0) return std::sqrt(px * px + py * py) <= 15 * s ? 1 : 0;
  const double ux = abx / length, uy = aby / length;
  const double t = px * ux + py * uy;
  if (t < -11 * s || t > length + 11 * s) return 0;
  const double ex = px - t * ux, ey = py - t * uy;
  return std::sqrt(ex * ex + ey * ey) <= 15 * s ? 1 : 0;
}

void ZEMVisToolbar::SetDockState(ZEMVisToolbarDockState dockState) {
  _dockState = dockState;
  switch (dockState) {
    case ZEMVisFreeVertical:
    case ZEMVisDockedLeft:
    case ZEMVisDockedRight: _orientation = 90; break;
    case ZEMVisFreeHorizontal:
    case ZEMVisDockedBottom:
    case ZEMVisDockedTop: _orientation = 0; break;
    // An unknown state is stored, but the angle and the layout stay as they were.
    default: return;
  }
  if (_built) MoveReps();
}

void ZEMVisToolbar::SetOrientation(int degrees) {
  _orientation = degrees % 360;
  if (_built) MoveReps();
}

void ZEMVisToolbar::SetVisibility(ZEMVisVisibility visibility) {
  // The base call goes first, because the subscription follows _visibility and not the argument.
  ZEMVisContainer::SetVisibility(visibility);
  if (!_viewer.Get()) return;
  SubscribePicking(_visibility == ZEMVisShown ? 1 : 0);
}

// Angles in radians, with the heading and the pitch taken from the third axis. When the first two
// axes have no y part, the third one lies along y and the heading is undefined, so all three come
// back as zero.
void ZEMVisToolbar::GetHPR(const ZEM4x4Matrix& m, double& heading, double& pitch, double& roll) {
  const ZEMMathDirection a = m.GetAxis(0), b = m.GetAxis(1), c = m.GetAxis(2);
  if (a.GetY() == 0.0 && b.GetY() == 0.0) {
    heading = pitch = roll = 0.0;
    return;
  }
  heading = std::atan2(c.GetX(), c.GetZ());
  pitch = std::atan2(-c.GetY(), std::sqrt(c.GetX() * c.GetX() + c.GetZ() * c.GetZ()));
  roll = std::atan2(a.GetY(), b.GetY());
}

void ZEMVisToolbar::On3DPicking(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMViewer* viewer = _viewer.Get();
  if (!notification || !viewer || !notification->IsAKindOf(ZEM3DPickingEvent::ClassName())) return;
  auto* event = dynamic_cast<ZEM3DPickingEvent*>(notification);
  if (!event) return;
  ZEMKeepAlive hold(this);
  const ZEM4x4Matrix pointing = event->GetFirstMatrix();
  const ZEM4x4Matrix device = event->GetSecondMatrix();
  ZEM3DViewpoint* main = viewer->GetMain3DViewpoint();
  const ZEMMathPoint P = pointing.GetTranslation();
  // The pointing ray starts at the matrix's translation and runs against its third axis. It is
  // made unit length so that t below is a distance.
  ZEMMathDirection D = -1.0 * pointing.GetAxis(2);
  if (const double n = D.Norm(); n > 0.0) D = D / n;
  const ZEMMathPoint Pd = device.GetTranslation();
  const ZEMMathDirection S = main->GetSightDirection();
  ZEMMathPoint Q = main->GetTarget();
  if (main->IsProjectionDirection()) {
    const ZEMMathDirection proj = main->GetProjectionDirection();
    // The division by sp makes the depth along the sight direction, and not the length along proj,
    // match the focus distance. At sp = 0 the target stays in use.
    if (const double sp = S * proj; sp != 0.0) Q = main->GetOrigin() + (main->GetFocusDistance() / sp) * proj;
  }
  const double ds = D * S;
  // Where the ray meets the plane through Q across the sight direction. A ray parallel to that
  // plane has no such point and takes a far one instead.
  const double t = ds != 0.0 ? ((Q - P) * S) / ds : 1e6;
  const ZEMMathPoint R = P + t * D;

  // Opened only where the event is handled, and closed exactly once.
  bool opened = false;
  // On false nothing is left open, so callers can return at once. UnLock is the counterpart of the
  // Lock that ends a grabbing event.
  auto open = [&]() {
    if (!event->StartModify()) return false;
    opened = true;
    if (event->UnLock(this)) return true;
    event->StopModify();
    opened = false;
    return false;
  };
  const std::vector<ZEMVisDialog*> children = Children();
  if (!_grabbing) {
    RefreshViewport();
    const float r[3] = {static_cast<float>(R.GetX()), static_cast<float>(R.GetY()), static_cast<float>(R.GetZ())};
    float pixel[2] = {0, 0};
    main->ComputePixelFromModel(r, pixel, _viewport[2], _viewport[3], _viewport[0], _viewport[1]);
    const int px = ToPixel(pixel[0]);
    const int py = ToPixel(pixel[1]);
    if (IsInZone(px, py)) {
      if (!open()) return;
      event->SetVisibility(0);
      _grabbing = 1;
      // The device's pose at the grab is the reference for the later turn and distance.
      _grab = device;
      // Picks the nearest button by squared distance, counted from 1; on a tie the earlier one
      // stays.
      double best = 1e15;
      _selected = 0;
      for (std::size_t k = 0; k < children.size(); ++k) {
        int bx = 0, by = 0;
        children[k]->GetPixelPosition(bx, by);
        const double d = static_cast<double>(bx - px) * (bx - px) + static_cast<double>(by - py) * (by - py);
        if (d < best) {
          best = d;
          _selected = static_cast<int>(k) + 1;
        }
      }
    }
  } else {
    if (!open()) return;
    // Moving the device more than 200 from where it grabbed lets go, shows the event again and
    // removes the circle.
    if (Pd.DistanceTo(_grab.GetTranslation()) > 200) {
      _grabbing = 0;
      event->SetVisibility(1);
      MoveSelectionRep(0);
    }
  }
  if (_grabbing) {
    const ZEM4x4Matrix rel = device * _grab.GetInvertedMatrix();
    double h = 0, pitch = 0, roll = 0;
    GetHPR(rel, h, pitch, roll);
    // A turn of 45 degrees to either side spans the whole row: u is 0.5 at the grab, 0 at +45
    // degrees and 1 at -45. w then runs from 0 to n + 1.
    const double u = std::clamp(0.5 - h / (0.5 * ZEMPI), 0.0, 1.0);
    const int n = static_cast<int>(children.size());
    const double w = ((n - 1) + 2) * u + 1 - 1;
    // The selection moves only when w is more than 1 away, so a small tremor does not switch
    // buttons. With five buttons and -22.5 degrees, w is 4.5: a selection of 3 becomes 4, while 4
    // stays.
    if (std::fabs(w - _selected) > 1) {
      const int lo = static_cast<int>(std::ceil(w - 1));
      const int hi = static_cast<int>(std::floor(w + 1));
      if (_selected <= lo) _selected = lo;
      else if (_selected >= hi) _selected = hi;
    }
    int bx = 0, by = 0;
    // The range test protects the index if buttons have gone since the grab.
    if (_selected >= 1 && _selected <= n) children[static_cast<std::size_t>(_selected - 1)]->GetPixelPosition(bx, by);
    event->Pick2D(bx + 4, by + 4, {_viewpoint});
    MoveSelectionRep(_selected);
    // The lock has to be taken before StopModify, and the next event gives it back in open.
    event->Lock(this);
  }
  if (opened) event->StopModify();
}

// The old circle goes first whatever the index, so 0 just clears the selection. Indexes count from
// 1.
void ZEMVisToolbar::MoveSelectionRep(int index) {
  if (!_selectionRep) return;
  if (_selectionGP) {
    _selectionRep->RemoveGP(_selectionGP);
    _selectionGP->Destroy();
    _selectionGP = nullptr;
  }
  const int n = GetChildCount();
  if (index < 1 || index > n) return;
  ZEMVisDialog* button = GetVisChild(index);
  ZEMMathPoint O;
  int bx = 0, by = 0;
  if (button) {
    button->GetOrigin(O);
    button->GetPixelPosition(bx, by);
  }
  const float s = GetScale(0);
  ZEMMathPoint Q;
  // Turns a size in pixels into a model radius: the point 9 pixels off in x and y, times the
  // scale, is taken back to the button's depth and measured from its origin.
  GetOriginFromPixel(Q, static_cast<int>(bx + 9 * s), static_cast<int>(by + 9 * s), static_cast<float>(O.GetZ()));
  const auto r = static_cast<float>(O.DistanceTo(Q));
  _selectionGP = new ZEM3DArcCircleGP(O, ZEMMathDirection(0, 0, 1), r, ZEMMathDirection(1, 0, 0), 0.0f, 6.2831855f);
  _selectionRep->AddGP(_selectionGP, _selectionAttributes);
  Draw();
}

void ZEMVisToolbar::DestroyRep() {
  if (!_built) return;
  if (_handle) _handle->Release();
  if (_verticalHandle) _verticalHandle->Release();
  _handle = _verticalHandle = nullptr;
  if (ZEM3DManipulator* manipulator = _manipulator.Get()) {
    // The callbacks go before the manipulator, so that none arrives during its deletion.
    RemoveAnalyseNotificationCB(manipulator);
    ZEMCommandDeletion(manipulator);
  }
  _manipulator.Reset();
  if (_handleGP) _handleGP->Destroy();
  if (_selectionGP) _selectionGP->Destroy();
  _handleGP = nullptr;
  _selectionGP = nullptr;
  // The reps leave the viewpoint before they are destroyed, so it does not keep pointers to them.
  _viewpoint->RemoveRep(_rep);
  _viewpoint->RemoveRep(_selectionRep);
  if (_rep) _rep->Destroy();
  if (_selectionRep) _selectionRep->Destroy();
  _rep = nullptr;
  _selectionRep = nullptr;
  ZEMVisContainer::DestroyRep();
}

void ZEMVisToolbar::Clean() {
  if (_cleaned) return;
  ZEMKeepAlive hold(this);
  DestroyRep();
  // This call creates a manager if there is none at that moment.
  ZEMVisLayoutManager::GetVisLayoutManager()->UnDeclareToolbar(this);
  // Unsubscribing needs the viewer, so it comes before the base class cleans up.
  if (_viewer.Get()) SubscribePicking(0);
  ZEMVisContainer::Clean();
}
