/*
 * Keeps a process-wide registry of bounding spheres given for objects and fits viewers around
 * them. ZEMSetObjectBounds fills the registry, and the other functions read it through one lookup
 * that swaps a path for its leaf. ZEMReframeOn unites the spheres of a set, then hands a 2D viewer
 * a flat box or a 3D viewpoint the sphere itself. An empty sphere stands for "no extent"
 * throughout and ends the work early.
 */
#include "ZEMReframeOn.h"

#include <algorithm>
#include <map>

#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewpoint.h"
#include "ZEMGraphicWindow.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"
#include "ZEMXSO.h"

namespace {
struct Bounds {
  ZEMSysWeakRef object;
  ZEM3DBoundingSphere sphere;
};

// Keyed by address, checked by the weak reference: a new object at the
// address of a gone one has no bounds.
std::map<const ZEMBaseUnknown*, Bounds>& Registry() {
  static std::map<const ZEMBaseUnknown*, Bounds> registry;
  return registry;
}

const ZEM3DBoundingSphere* BoundsOf(ZEMBaseUnknown* element) {
  // An empty path has no leaf, so it is looked up as itself.
  if (auto* path = dynamic_cast<ZEMPathElement*>(element); path && path->GetSize() > 0)
    element = (*path)[path->GetSize() - 1];
  auto it = Registry().find(element);
  if (it == Registry().end() || it->second.object.Get() != element) return nullptr;
  return &it->second.sphere;
}

}  // namespace

ZEM3DBoundingSphere ZEMUniteSpheres(const ZEM3DBoundingSphere& a, const ZEM3DBoundingSphere& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  const ZEMMathDirection between = b.GetCentre() - a.GetCentre();
  const double distance = between.Norm();
  // When one sphere contains the other, the larger is the answer. Equal centres always end here or
  // on the next line, so the division below never meets a zero distance.
  if (distance + b.GetRadius() <= a.GetRadius()) return a;
  if (distance + a.GetRadius() <= b.GetRadius()) return b;
  const double radius = (distance + a.GetRadius() + b.GetRadius()) / 2.0;
  // Radii 1 and 2 with centres at x = 0 and x = 5 give radius (5 + 1 + 2) / 2 = 4 and centre 3,
  // which spans -1 to 7.
  const ZEMMathPoint centre = a.GetCentre() + ((radius - a.GetRadius()) / distance) * between;
  return ZEM3DBoundingSphere(centre, static_cast<float>(radius));
}

ZEM3DBoundingSphere ZEMGetObjectBounds(ZEMBaseUnknown* object) {
  const ZEM3DBoundingSphere* sphere = BoundsOf(object);
  return sphere ? *sphere : ZEM3DBoundingSphere();
}

void ZEMSetObjectBounds(ZEMBaseUnknown* object, const ZEM3DBoundingSphere& sphere) {
  if (!object) return;
  // Entries of dead objects go at each registration, which keeps the registry from growing with
  // objects long gone.
  std::erase_if(Registry(), [](const auto& entry) { return !entry.second.object.IsAlive(); });
  Bounds& bounds = Registry()[object];
  bounds.object = object;
  bounds.sphere = sphere;
}

ZEM3DBoundingSphere Get3DBoundingSphereOn(ZEMXSO* set, ZEM3DViewpoint*) {
  ZEM3DBoundingSphere result;
  // Set positions count from 1, and a null set leaves the result empty.
  for (int i = 1; set && i <= set->GetSize(); ++i)
    if (const ZEM3DBoundingSphere* sphere = BoundsOf(set->GetElement(i))) result = ZEMUniteSpheres(result, *sphere);
  return result;
}

void Get2DBoundingBoxOn(ZEMXSO* set, float box[4]) {
  std::fill(box, box + 4, 0.0f);
  const ZEM3DBoundingSphere sphere = Get3DBoundingSphereOn(set, nullptr);
  if (sphere.IsEmpty()) return;
  const float x = static_cast<float>(sphere.GetCentre().GetX());
  const float y = static_cast<float>(sphere.GetCentre().GetY());
  const float r = sphere.GetRadius();
  // Centre (3, 4) with radius 2 gives 1, 5, 2, 6.
  box[0] = x - r;
  box[1] = x + r;
  box[2] = y - r;
  box[3] = y + r;
}

void ZEMReframeOn(ZEMXSO* set, ZEMViewer* viewer) {
  if (!set || !viewer) return;
  const ZEM3DBoundingSphere sphere = Get3DBoundingSphereOn(set, viewer->GetMain3DViewpoint());
  // Without bounds the viewer is left as it was and the call is not recorded.
  if (sphere.IsEmpty()) return;
  viewer->Record("ReframeOn");
  if (auto* viewer2D = dynamic_cast<ZEM2DViewer*>(viewer)) {
    float box[4];
    Get2DBoundingBoxOn(set, box);
    viewer2D->ReframeOn(box[0], box[1], box[2], box[3]);
    return;
  }
  int width = 0;
  int height = 0;
  viewer->GetGraphicSize(width, height);
  float a = 1.0f;
  float b = 1.0f;
  viewer->GetSupport()->GetViewportValues(a, b);
  viewer->GetMain3DViewpoint()->Reframe(width, height, a, b, sphere);
}
