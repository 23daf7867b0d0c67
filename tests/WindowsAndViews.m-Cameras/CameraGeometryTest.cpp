// The geometry of named cameras: perpendicular sight and up vectors, the
// target, the conversions between conic and cylindric, copies and the
// transformation into an axis system.
#include <cmath>

#include "CameraTestSupport.h"
#include "TransformCameraToAxis.h"
#include "ZEMMathConstants.h"

namespace {

using Dir = ZEMMathDirection;
using Pt = ZEMMathPoint;

TEST(CameraGeometryTest, NewCamerasHoldTheDefaults) {
  Held camera3D(new ZEMFrm3DCamera(Name("a")));
  EXPECT_EQ(camera3D->GetType(), ZEM3DCameraType);
  EXPECT_EQ(camera3D->GetDirection(), Dir(1, 0, 0));
  EXPECT_EQ(camera3D->GetZenith(), Dir(0, 0, 1));
  EXPECT_EQ(camera3D->GetFocusDistance(), 4.2);
  EXPECT_EQ(camera3D->GetViewAngle(), 13.5);
  EXPECT_EQ(camera3D->GetZoom(), 1.0);
  // The target follows from the other values: the origin (0, 0, 0) plus the focus distance 4.2
  // along the sight (1, 0, 0).
  EXPECT_EQ(camera3D->GetTarget(), Pt(4.2, 0, 0));

  Held camera2D(new ZEMFrm2DCamera(Name("b")));
  EXPECT_EQ(camera2D->GetType(), ZEM2DCameraType);
  EXPECT_EQ(camera2D->GetOrigin(), ZEMMathPoint2D(0, 0));
  EXPECT_EQ(camera2D->GetScale(), 1.0);
  ZEMIReframeCamera_var reframe = Reframe(camera2D.get());
  ASSERT_TRUE(reframe);
  EXPECT_EQ(reframe->GetReframe(), 0);
  EXPECT_EQ(Box(camera2D.get()), (std::vector<float>{0, 1, 0, 1}));
  EXPECT_EQ(ZEMFrm2DCamera::CreateItself(), nullptr);

  // Both answer their interfaces; the type of a 2D camera never changes.
  EXPECT_TRUE(ZEMI2DCamera_var(static_cast<ZEMBaseUnknown*>(camera2D.get())));
  EXPECT_FALSE(ZEMI3DCamera_var(static_cast<ZEMBaseUnknown*>(camera2D.get())));
  EXPECT_TRUE(ZEMICamera_var(static_cast<ZEMBaseUnknown*>(camera3D.get())));
}

TEST(CameraGeometryTest, ZenithIsMadePerpendicularToTheSight) {
  struct Case {
    Dir direction, zenith, expected;
  };
  const double s = 1 / std::sqrt(2.0);
  // For a sight a and a zenith z, the expected vector is z|a|^2 - a(a*z), brought to length 1.
  // With a = (1, 1, 0) and z = (0, 0, 3) that is (0, 0, 6), hence (0, 0, 1). A parallel zenith or
  // a zero sight leaves a zero vector, which has no direction, so (1, 0, 0) stands in.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}},    // squared length exactly 1: kept
      {{2, 0, 0}, {0, 0, 1}, {0, 0, 1}},    // scaled by |a|^2, then normalised
      {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}},    // the perpendicular part
      {{0, 1, 0}, {0, 1, 1}, {0, 0, 1}},
      {{1, 0, 0}, {2, 0, 0}, {1, 0, 0}},    // parallel: (1, 0, 0)
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
      {{1, 1, 0}, {0, 0, 3}, {0, 0, 1}},
      {{0, 0, 1}, {1, 1, 0}, {s, s, 0}},
  };
  for (const Case& c : cases) {
    Held camera(new ZEMFrm3DCamera(Name("c"), Pt(), c.direction, c.zenith));
    // Only the zenith is adjusted. The sight stays as given, neither normalised nor replaced, even
    // for (2, 0, 0) and (0, 0, 0).
    EXPECT_EQ(camera->GetDirection(), c.direction);
    EXPECT_TRUE(Near(camera->GetZenith(), c.expected));
  }
}

TEST(CameraGeometryTest, SetDirectionKeepsTheSightSetZenithTheZenith) {
  Held camera(new ZEMFrm3DCamera(Name("c")));
  // The default zenith (0, 0, 1) is not perpendicular to this sight and has to give way: 2(0, 0,
  // 1) - (0, 1, 1) = (0, -1, 1), then normalised. The sight keeps its length of sqrt(2).
  camera->SetDirection(Dir(0, 1, 1));
  EXPECT_EQ(camera->GetDirection(), Dir(0, 1, 1));
  EXPECT_NEAR(camera->GetZenith() * Dir(0, 1, 1), 0.0, 1e-12);
  EXPECT_NEAR(camera->GetZenith().SquareNorm(), 1.0, 1e-12);

  // Now the roles are swapped: the zenith is kept with its length 2, and the sight becomes its own
  // perpendicular part, 4(0, 1, 1) - 2(0, 0, 2) = (0, 4, 0), normalised to (0, 1, 0).
  camera->SetZenith(Dir(0, 0, 2));
  EXPECT_EQ(camera->GetZenith(), Dir(0, 0, 2));
  EXPECT_TRUE(Near(camera->GetDirection(), Dir(0, 1, 0)));

  // A sight parallel to the zenith leaves the zenith (1, 0, 0).
  Held parallel(new ZEMFrm3DCamera(Name("p")));
  parallel->SetDirection(Dir(0, 0, 1));
  EXPECT_EQ(parallel->GetZenith(), Dir(1, 0, 0));
}

TEST(CameraGeometryTest, SetTargetMovesFocusAndSight) {
  Held camera(new ZEMFrm3DCamera(Name("c"), Pt(1, 1, 1), Dir(1, 0, 0), Dir(0, 0, 1)));
  // From the origin (1, 1, 1) the target lies at (0, 3, 4), so the focus distance is 5 and the
  // sight (0, 0.6, 0.8).
  camera->SetTarget(Pt(1, 4, 5));
  EXPECT_EQ(camera->GetFocusDistance(), 5.0);
  EXPECT_TRUE(Near(camera->GetDirection(), Dir(0, 0.6, 0.8)));
  EXPECT_TRUE(Near(camera->GetTarget(), Pt(1, 4, 5)));
  camera->SetOrigin(Pt(0, 0, 0));  // the target moves with the origin
  EXPECT_TRUE(Near(camera->GetTarget(), Pt(0, 3, 4)));

  // A target on the origin gives no direction to look along: the focus distance becomes 0, the
  // sight falls back to (1, 0, 0), and the zenith must still be perpendicular to it.
  camera->SetTarget(Pt(0, 0, 0));  // on the origin
  EXPECT_EQ(camera->GetFocusDistance(), 0.0);
  EXPECT_EQ(camera->GetDirection(), Dir(1, 0, 0));
  EXPECT_NEAR(camera->GetZenith() * Dir(1, 0, 0), 0.0, 1e-12);
}

TEST(CameraGeometryTest, TypeConversionsAreInverses) {
  Held camera(new ZEMFrm3DCamera(Name("c")));
  // Angle and zoom are tied through the focus distance: angle = atan(1 / (zoom * focus)). Going
  // conic replaces the default 13.5 degrees by the angle that matches zoom 1, about 13.39, and
  // going back recovers zoom 1 from it.
  camera->SetType(ZEMConicCamera);
  EXPECT_NEAR(camera->GetViewAngle(), std::atan(1 / 4.2) * 180 / M_PI, 1e-12);
  EXPECT_NEAR(camera->GetViewAngle(), 13.39, 0.01);
  camera->SetType(ZEMCylindricCamera);
  EXPECT_NEAR(camera->GetZoom(), 1.0, 1e-12);
  EXPECT_EQ(camera->GetType(), ZEMCylindricCamera);

  // Here the default angle is the source instead: 1 / (4.2 * tan(13.5 degrees)) is about 0.9917.
  // The default angle and zoom do not match exactly, so the first conversion decides which of them
  // is kept.
  Held fresh(new ZEMFrm3DCamera(Name("d")));
  fresh->SetType(ZEMCylindricCamera);
  EXPECT_NEAR(fresh->GetZoom(), 0.9917, 1e-4);

  // The same type converts nothing, even when angle and zoom disagree.
  fresh->SetViewAngle(40);
  // A second conversion would have turned the 40 degrees into a zoom of about 0.28.
  fresh->SetType(ZEMCylindricCamera);
  EXPECT_NEAR(fresh->GetZoom(), 0.9917, 1e-4);
  fresh->SetType(static_cast<ZEMCameraType>(7));  // converts nothing
  EXPECT_EQ(fresh->GetViewAngle(), 40);
  EXPECT_EQ(fresh->GetType(), 7);

  // Degenerate: no zoom gives 90 degrees; no angle an infinite zoom.
  Held flat(new ZEMFrm3DCamera(Name("e")));
  flat->SetZoom(0);
  flat->SetType(ZEMConicCamera);
  EXPECT_DOUBLE_EQ(flat->GetViewAngle(), 90.0);
  flat->SetViewAngle(0);
  flat->SetType(ZEMCylindricCamera);
  EXPECT_TRUE(std::isinf(flat->GetZoom()));
}

TEST(CameraGeometryTest, CopyFromCopiesEveryValueButNotTheReframeExtension) {
  Held source(new ZEMFrm3DCamera(Name("source"), Pt(1, 2, 3), Dir(0, 1, 0), Dir(0, 0, 1)));
  // The type is set before angle and zoom because the change of type converts. Set last, it would
  // replace the zoom 3 by one computed from 20 degrees and focus distance 10, about 0.27.
  source->SetType(ZEMCylindricCamera);
  source->SetTarget(Pt(1, 12, 3));
  source->SetViewAngle(20);
  source->SetZoom(3);
  Reframe(source.get())->SetReframe(1);
  Held copy(new ZEMFrm3DCamera(Name("copy")));
  copy->CopyFrom(source.get());
  EXPECT_EQ(copy->GetName(), Name("source"));
  EXPECT_EQ(copy->GetType(), ZEMCylindricCamera);
  EXPECT_EQ(copy->GetOrigin(), Pt(1, 2, 3));
  EXPECT_TRUE(Near(copy->GetDirection(), Dir(0, 1, 0)));
  EXPECT_TRUE(Near(copy->GetZenith(), Dir(0, 0, 1)));
  EXPECT_DOUBLE_EQ(copy->GetFocusDistance(), 10);
  EXPECT_EQ(copy->GetViewAngle(), 20);
  EXPECT_EQ(copy->GetZoom(), 3);
  EXPECT_EQ(Reframe(copy.get())->GetReframe(), 0);

  Held source2D(new ZEMFrm2DCamera(Name("flat"), ZEMMathPoint2D(4, 5), 6));
  Held copy2D(new ZEMFrm2DCamera(Name("x")));
  copy2D->CopyFrom(source2D.get());
  EXPECT_EQ(copy2D->GetName(), Name("flat"));
  EXPECT_EQ(copy2D->GetOrigin(), ZEMMathPoint2D(4, 5));
  EXPECT_EQ(copy2D->GetScale(), 6);

  // Null, or a camera of the other kind, changes nothing.
  copy2D->CopyFrom(nullptr);
  copy2D->CopyFrom(source.get());
  copy->CopyFrom(source2D.get());
  EXPECT_EQ(copy2D->GetName(), Name("flat"));
  EXPECT_EQ(copy->GetName(), Name("source"));

  // The copy constructor copies every field.
  Held constructed(new ZEMFrm3DCamera(*source.get()));
  EXPECT_EQ(constructed->GetFocusDistance(), source->GetFocusDistance());
  EXPECT_EQ(constructed->GetType(), ZEMCylindricCamera);
  // The new object has a count of its own, and Held takes over that first reference without adding
  // another.
  EXPECT_EQ(constructed->GetRefCount(), 1u);
}

TEST(CameraGeometryTest, TransformCameraToAxis) {
  Held source(new ZEMFrm3DCamera(Name("front"), Pt(1, 2, 3), Dir(0, 1, 0), Dir(0, 0, 1)));
  source->SetViewAngle(30);
  source->SetZoom(4);
  source->SetType(ZEMConicCamera);

  // The function answers a reference that the caller owns. Take adopts it, and the handle made
  // from it below adds the second one counted at the end of this block.
  ZEMICamera_var same = ZEMICamera_var::Take(TransformCameraToAxis(source.get(), ZEMMathOIJK));
  ZEMI3DCamera_var result(same.get());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetName(), Name("front"));
  EXPECT_EQ(result->GetOrigin(), Pt(1, 2, 3));
  EXPECT_EQ(result->GetDirection(), Dir(0, 1, 0));
  EXPECT_EQ(result->GetZenith(), Dir(0, 0, 1));
  EXPECT_EQ(Reframe(result.get())->GetReframe(), 1);
  // Type, angle and zoom are not carried over from the source: the result has the values of a new
  // camera. Its reframe value is 1, though, where a new camera has 0.
  EXPECT_EQ(result->GetType(), ZEM3DCameraType);
  EXPECT_EQ(result->GetViewAngle(), 13.5);
  EXPECT_EQ(result->GetZoom(), 1.0);
  EXPECT_EQ(result->GetRefCount(), 2u);  // the caller's and the handle's

  // An axis turned a quarter about z and moved.
  const ZEMMathAxis turned({10, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  // The point (1, 2, 3) becomes (10, 0, 0) + 1(0, 1, 0) + 2(-1, 0, 0) + 3(0, 0, 1) = (8, 1, 3).
  // The sight (0, 1, 0) is a direction, so it is turned to (-1, 0, 0) without the shift of the
  // origin. The temporary handle gives up its reference at the end of the statement, so moved has
  // to hold its own.
  ZEMI3DCamera_var moved = ZEMI3DCamera_var(ZEMICamera_var::Take(TransformCameraToAxis(source.get(), turned)).get());
  ASSERT_TRUE(moved);
  EXPECT_TRUE(Near(moved->GetOrigin(), Pt(8, 1, 3)));
  EXPECT_TRUE(Near(moved->GetDirection(), Dir(-1, 0, 0)));

  Held flat(new ZEMFrm2DCamera(Name("flat")));
  EXPECT_EQ(TransformCameraToAxis(flat.get(), ZEMMathOIJK), nullptr);
  EXPECT_EQ(TransformCameraToAxis(nullptr, ZEMMathOIJK), nullptr);
}

}  // namespace

// A stored camera may hold any finite double: coordinates too large or too
// small to square still give the sight they point along.
TEST(CameraGeometryTest, NormalizedKeepsTheSightOfExtremeCoordinates) {
  struct Case {
    Dir given;
    Dir expected;
  };
  const double r = 1.0 / std::sqrt(2.0);
  // Squaring 1e300 or 1e200 overflows to infinity, and squaring 3e-170 underflows to zero, so a
  // plain square norm would lose these sights. For 1e-320 even the reciprocal overflows, so
  // multiplying by 1 / length would fail too. In the first row the -2 is negligible beside 1e300
  // and vanishes within the tolerance.
  const Case cases[] = {
      {Dir(0, -1e300, -2), Dir(0, -1, 0)},
      {Dir(1e200, 1e200, 0), Dir(r, r, 0)},
      {Dir(3e-170, 4e-170, 0), Dir(0.6, 0.8, 0)},
      {Dir(0, 0, -1e-320), Dir(0, 0, -1)},
      {Dir(0, 0, 0), Dir(1, 0, 0)},
      {Dir(0, 3, 4), Dir(0, 0.6, 0.8)},
  };
  for (const Case& c : cases) {
    const Dir n = ZEMFrm3DCamera::Normalized(c.given);
    // Each coordinate is checked by itself, and a NaN, as infinity divided by infinity would give,
    // fails EXPECT_NEAR.
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(n.GetCoord(i), c.expected.GetCoord(i), 1e-12)
          << "(" << c.given.GetCoord(0) << ", " << c.given.GetCoord(1) << ", " << c.given.GetCoord(2) << ") coordinate " << i;
  }
}
