// The standard views: the 3D views computed from the settings, the 2D
// views, their names and titles, the axis system they are placed in, and a
// standard view applied by name.
#include <array>
#include <cmath>
#include <functional>

#include "CameraTestSupport.h"
#include "WindowsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCameraTools.h"
#include "ZEMActiveObject.h"
#include "ZEMDocument.h"
#include "ZEMFrmContext.h"
#include "ZEMI3DCamera.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMInPlaceSite.h"
#include "ZEMSettingRepository.h"
#include "ZEMStandardCameras.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

using Vec = ZEMMathDirection;
// 1/√3, the component of a unit vector along a cube's diagonal: 3 · c² = 1, so the entries from
// index 6 on are unit vectors like the first six.
constexpr double c = 0.5773502691896258;
// The directions the settings' indices stand for.
const Vec kTable[14] = {{1, 0, 0},   {-1, 0, 0},  {0, 1, 0},    {0, -1, 0}, {0, 0, 1},  {0, 0, -1}, {-c, -c, -c},
                        {c, -c, -c}, {c, -c, c},  {-c, -c, c},  {-c, c, -c}, {c, c, -c}, {c, c, c},  {-c, c, c}};

// Divides by the norm without a check, so v must not be zero.
Vec Unit(const Vec& v) { return v / v.Norm(); }
// The part of z square to d, made unit: what a camera keeps as its zenith.
Vec Square(const Vec& d, const Vec& z) { return Unit(z - (z * d) * d); }

// What a camera is expected to give. FromFront may leave the zenith oblique to the direction, as
// for the iso view; the test runs it through Square before comparing.
struct View {
  Vec direction;
  Vec zenith;  // before it is made square to the direction
};
using Views = std::array<View, 7>;

// The seven views of a front view seen along s, with r on the right and u up.
Views FromFront(int s, int r, int u) {
  // The result is in the order of kNames. For FromFront(0, 2, 4), S is (1, 0, 0), R (0, 1, 0) and
  // U (0, 0, 1): iso looks along (-c, -c, -c), front along (-1, 0, 0), left along (0, 1, 0), and
  // top along (0, 0, -1) with zenith (-1, 0, 0). Top and bottom look along U and so need a zenith
  // taken from S.
  const Vec S = kTable[s], R = kTable[r], U = kTable[u];
  return {{{Unit(-1.0 * (S + R + U)), U}, {-1.0 * S, U}, {S, U}, {R, U}, {-1.0 * R, U}, {-1.0 * U, -1.0 * S}, {U, S}}};
}
// The views the per-view keys give: iso sight and up vector, then (sight,
// up) of front, back, left, right, top, bottom.
Views FromKeys(int isoSight, Vec isoUp, std::array<std::pair<int, int>, 6> others) {
  // The double cross product leaves the part of isoUp square to d. For sight 6 and up (0, 0, 1)
  // that is (-1/3, -1/3, 2/3), which made unit is (-1, -1, 2)/√6. An isoUp parallel to d would
  // give zero and must not be passed.
  Views views;
  const Vec d = kTable[isoSight];
  views[0] = {d, Unit((d ^ isoUp) ^ d)};
  // Slot 0 is the iso view, so pair i lands in slot i + 1.
  for (int i = 0; i < 6; ++i) views[i + 1] = {kTable[others[i].first], kTable[others[i].second]};
  return views;
}
// As pairs of table indices these are the same six views as FromFront(0, 2, 4) gives: {1, 4} is a
// sight of (-1, 0, 0) with (0, 0, 1) up, and {5, 1} is the top view, looking down with (-1, 0, 0)
// up.
const std::array<std::pair<int, int>, 6> kDefaultKeys = {{{1, 4}, {0, 4}, {2, 4}, {3, 4}, {5, 1}, {4, 0}}};
// The names used without message catalogues, "* " included. Their order is that of Views, so one
// index serves both; the camera lists count from 1 and need that index plus one.
const std::vector<std::string> kNames = {"* iso", "* front", "* back", "* left", "* right", "* top", "* bottom"};

// Lists count from 1 and the returned vector from 0: the name of list[2] is at [1].
std::vector<std::string> Names(const ZEMListPtrZEMICamera& list) {
  std::vector<std::string> names;
  for (int i = 1; i <= list.Size(); ++i) names.push_back(list[i]->GetName().ToUTF8());
  return names;
}
// The caller owns a reference to the cameras of a list it was given. Emptying the list afterwards
// leaves no pointer to a released camera in it and lets the same variable take the next list.
void Release(ZEMListPtrZEMICamera& list) {
  for (int i = 1; i <= list.Size(); ++i) list[i]->Release();
  list.RemoveAll();
}

// A 3D site whose local transformation is a translation; one that does not
// fill it leaves the matrix it is given as it is.
class TstSite3D : public ZEMInPlaceSite, public ZEMInPlace3DSite {
public:
  // The answer and the filling are set independently, so a site can fill the matrix and still
  // report failure, or succeed and leave the matrix untouched.
  TstSite3D(std::array<double, 3> shift, HRESULT answer, bool fills) : shift(shift), answer(answer), fills(fills) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The two site interfaces are answered here; other requests go on to the base class.
    if (ZEMAnswerInterfaces<ZEMInPlaceSite, ZEMInPlace3DSite>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  int CanInPlaceActivate() override { return 1; }
  int OnInPlaceActivate() override { return 1; }
  int OnUIActivate() override { return 1; }
  int OnInPlaceDeactivate() override { return 1; }
  int OnUIDeactivate() override { return 1; }
  HRESULT GetModelMatrix(ZEMMathTransformation*) override { return S_OK; }
  HRESULT GetLocalTransfo(ZEMMathTransformation* matrix, ZEMBaseUnknown*) override {
    // Written before the answer is returned, whatever that answer is. A failing site with fills
    // set therefore leaves a plausible translation behind, which the caller has to ignore.
    if (fills) *matrix = ZEMMathTransformation({1, 0, 0, 0, 1, 0, 0, 0, 1}, shift);
    return answer;
  }
  HRESULT ComputeModelMatrix(ZEMInPlace3DSite*) override { return S_OK; }
  HRESULT CanDrawBoundingBox(ZEMBaseUnknown*) override { return S_OK; }

  std::array<double, 3> shift;
  HRESULT answer;
  bool fills;
};

// The same, UI-activable.
class TstPlaced : public ZEMTstUIActivable, public TstSite3D {
public:
  // Fills the matrix unless told otherwise, so a failing TstPlaced built with two arguments does
  // hand out its shift.
  TstPlaced(std::array<double, 3> shift, HRESULT answer, bool fills = true) : TstSite3D(shift, answer, fills) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Both bases answer QueryInterface, so this override joins them: the site interfaces first,
    // then whatever ZEMTstUIActivable knows. Without the second call the object would not be seen
    // as UI-activable.
    if (TstSite3D::QueryInterface(iid, out) == S_OK) return S_OK;
    return ZEMTstUIActivable::QueryInterface(iid, out);
  }
};

class StandardCamerasTest : public WindowsTest {
protected:
  // This repository holds the front view's indices, the axis components and the axis mode; the one
  // below holds the per-view keys and the values that override the axis settings.
  static ZEMSettingRepository* Named() { return ZEMSettingRepository::GetRepository("NamedViews"); }
  static ZEMSettingRepository* Overrides() { return ZEMSettingRepository::GetRepository("ZEMStandardViewSetting"); }
  // The repositories are found by name and keep what was written, so the loops call this before a
  // case writes its settings. Otherwise the keys of one case would still count in the next.
  static void Clear() {
    Named()->RemoveAll();
    Overrides()->RemoveAll();
  }
  // Compares the vectors as they are, without making them unit, so an axis of length 2 differs
  // from one of length 1. On failure the message shows the actual origin and directions.
  static ::testing::AssertionResult SameAxis(const ZEMMathAxis& axis, std::array<double, 3> origin,
                                             std::array<double, 3> x, std::array<double, 3> y,
                                             std::array<double, 3> z) {
    auto near = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
      return std::abs(a[0] - b[0]) < 1e-12 && std::abs(a[1] - b[1]) < 1e-12 && std::abs(a[2] - b[2]) < 1e-12;
    };
    if (near(axis.GetOrigin(), origin) && near(axis.GetFirstDirection(), x) && near(axis.GetSecondDirection(), y) &&
        near(axis.GetThirdDirection(), z))
      return ::testing::AssertionSuccess();
    auto text = [](const std::array<double, 3>& a) {
      return "(" + std::to_string(a[0]) + ", " + std::to_string(a[1]) + ", " + std::to_string(a[2]) + ")";
    };
    return ::testing::AssertionFailure() << text(axis.GetOrigin()) << " " << text(axis.GetFirstDirection()) << " "
                                         << text(axis.GetSecondDirection()) << " " << text(axis.GetThirdDirection());
  }
};

// A case clears the settings, writes its own and compares the seven cameras with views computed
// independently by FromFront or FromKeys.
TEST_F(StandardCamerasTest, The3DViewsFollowTheSettings) {
  struct Case {
    const char* what;
    std::function<void()> write;
    Views expected;
  };
  const Case cases[] = {
      {"defaults", [] {}, FromFront(0, 2, 4)},
      {"front view permuted",
       [] {
         // S is (0, 1, 0), R (-1, 0, 0) and U (0, 0, 1): front looks along (0, -1, 0), left along
         // (-1, 0, 0) and iso along (c, -c, -c).
         Named()->WriteSetting("FrontView_Sight", 2);
         Named()->WriteSetting("FrontView_Right", 1);
         Named()->WriteSetting("FrontView_Up", 4);
       },
       FromFront(2, 1, 4)},
      {"indices outside the table keep the defaults",
       [] {
         // The table has 14 entries, so 14 is the first index past its end and -1 lies just before
         // its start. Each falls back to its own default, 0 for the sight and 4 for up.
         Named()->WriteSetting("FrontView_Sight", 14);
         Named()->WriteSetting("FrontView_Up", -1);
       },
       FromFront(0, 2, 4)},
      {"Iso_Sight alone gives the same views", [] { Overrides()->WriteSetting("Iso_Sight", 6); },
       FromKeys(6, {0, 0, 1}, kDefaultKeys)},
      {"the per-view keys",
       [] {
         // With Iso_Sight present the per-view keys count. Front becomes {3, 5} and top {4, 2};
         // Rear_Sight 99 is no table index, so back keeps {0, 4}, as the unwritten views keep
         // their pairs from kDefaultKeys.
         Overrides()->WriteSetting("Iso_Sight", 12);
         Overrides()->WriteSetting("Front_Sight", 3);
         Overrides()->WriteSetting("Front_Up", 5);
         Overrides()->WriteSetting("Top_Sight", 4);
         Overrides()->WriteSetting("Top_Up", 2);
         Overrides()->WriteSetting("Rear_Sight", 99);  // outside: default
       },
       FromKeys(12, {0, 0, 1}, {{{3, 5}, {0, 4}, {2, 4}, {3, 4}, {4, 2}, {4, 0}}})},
      {"a zero iso up vector",
       [] {
         // A zero vector has no direction to make square to the sight, so (1, 0, 0) is expected in
         // its place. With sight 6 the zenith becomes (2, -1, -1)/√6.
         Overrides()->WriteSetting("Iso_Sight", 6);
         Overrides()->WriteSetting("Iso_Up_X", 0.0);
         Overrides()->WriteSetting("Iso_Up_Y", 0.0);
         Overrides()->WriteSetting("Iso_Up_Z", 0.0);
       },
       FromKeys(6, {1, 0, 0}, kDefaultKeys)},
      {"Iso_Sight of another type switches nothing on",
       [] {
         // The text "6" does not count as an index, so the per-view keys stay off as a whole:
         // Front_Sight is ignored too, though its own value is valid.
         Overrides()->WriteSetting("Iso_Sight", ZEMString("6"));
         Overrides()->WriteSetting("Front_Sight", 4);
       },
       FromFront(0, 2, 4)},
  };
  for (const Case& k : cases) {
    Clear();
    k.write();
    ZEMListPtrZEMICamera list = CreateStandardCameraListFromSetting();
    EXPECT_EQ(Names(list), kNames) << k.what;
    // Bounded by the list's size as well, so a short list shows up as a failed comparison of names
    // and not as an access past its end.
    for (int i = 0; i < 7 && i < list.Size(); ++i) {
      ZEMI3DCamera_var camera(list[i + 1]);
      ASSERT_TRUE(camera);
      const View& v = k.expected[i];
      EXPECT_TRUE(Near(camera->GetDirection(), v.direction, 1e-12)) << k.what << ": " << kNames[i];
      // A camera keeps its zenith square to its sight, so the expected one is squared first. For
      // the views along an axis this changes nothing; for iso, (0, 0, 1) becomes (-1, -1, 2)/√6.
      EXPECT_TRUE(Near(camera->GetZenith(), Square(v.direction, v.zenith), 1e-12)) << k.what << ": " << kNames[i];
      EXPECT_TRUE(Near(camera->GetOrigin(), {0, 0, 0})) << k.what;
      EXPECT_EQ(Reframe(list[i + 1])->GetReframe(), 1);
    }
    Release(list);
  }

  // Spelled out: the default front, top and iso views.
  Clear();
  ZEMListPtrZEMICamera list = CreateStandardCameraListFromSetting();
  // Positions count from 1 in the order of kNames. The expected values below are literals, so they
  // do not depend on FromFront being right.
  ZEMI3DCamera_var iso(list[1]), front(list[2]), top(list[6]);
  EXPECT_TRUE(Near(front->GetDirection(), {-1, 0, 0}));
  EXPECT_TRUE(Near(front->GetZenith(), {0, 0, 1}));
  EXPECT_TRUE(Near(top->GetDirection(), {0, 0, -1}));
  EXPECT_TRUE(Near(top->GetZenith(), {-1, 0, 0}));
  EXPECT_TRUE(Near(iso->GetDirection(), {-c, -c, -c}));
  EXPECT_TRUE(Near(iso->GetZenith(), Unit({-1, -1, 2}), 1e-12));
  Release(list);
}

// Titles are taken when both catalogues exist, so the first list, made with one of them, must
// still carry the plain names.
TEST_F(StandardCamerasTest, CatalogueTitlesReplaceTheNames) {
  // One title with text and one that is empty, to tell a replaced name from a kept one.
  WriteMsgCatalog("ZEMStandardNamedViews", "ZEMStandardNamedViews.FrontView.Title = \"Front view\";\n"
                                           "ZEMStandardNamedViews.TopView.Title = \"\";\n");
  ResetPlatformCaches();
  ZEMListPtrZEMICamera list = CreateStandardCameraListFromSetting();
  EXPECT_EQ(Names(list), kNames) << "both catalogues are needed";
  Release(list);

  // Supplies the second catalogue, which lets the titles of the first take effect, and a 2D title
  // for the check at the end.
  WriteMsgCatalog("ZEMFrmViewManager", "View2D.TopLeft = \"upper left\";\n");
  ResetPlatformCaches();
  list = CreateStandardCameraListFromSetting();
  std::vector<std::string> titled = kNames;
  titled[1] = "Front view";  // an empty title keeps the name
  EXPECT_EQ(Names(list), titled);
  Release(list);
  list = CreateStandardCameraList2DViewer();
  // A 2D title replaces the words after "* ", whereas the 3D title above replaced the whole name.
  // Index 1 is the second view, top-left.
  EXPECT_EQ(Names(list)[1], "* upper left");
  Release(list);
}

// The boxes read x from, x to, y from, y to, as fractions with y growing upwards: top-left is x 0
// to 0.5 and y 0.5 to 1. These fractions are exact as floats, so they can be compared with ==.
TEST_F(StandardCamerasTest, The2DViewsAreFractionsOfTheContentBox) {
  ZEMListPtrZEMICamera list = CreateStandardCameraList2DViewer();
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"* center", "* top-left", "* top-right", "* bottom-left", "* bottom-right"}));
  const std::vector<std::vector<float>> boxes = {
      {0, 1, 0, 1}, {0, 0.5f, 0.5f, 1}, {0.5f, 1, 0.5f, 1}, {0, 0.5f, 0, 0.5f}, {0.5f, 1, 0, 0.5f}};
  for (int i = 1; i <= list.Size(); ++i) {
    EXPECT_EQ(Box(list[i]), boxes[i - 1]) << i;
    EXPECT_EQ(Reframe(list[i])->GetReframe(), 1);
    EXPECT_EQ(list[i]->GetType(), ZEM2DCameraType);
  }
  Release(list);

  // By viewer: a 3D viewer showing a 2D viewpoint gets the center alone.
  auto* viewer2D = new ZEM2DViewer();
  auto* viewer3D = new ZEM3DViewer();
  auto* other = new ZEMViewer();
  list = CreateStandardCameraList(viewer2D);
  EXPECT_EQ(list.Size(), 5);
  Release(list);
  list = CreateStandardCameraList(viewer3D);
  EXPECT_EQ(Names(list), kNames);
  Release(list);
  // The same viewer now answers differently: the list depends on the viewpoint it shows and not
  // just on its class.
  viewer3D->ShowMain2DViewpoint(1);
  list = CreateStandardCameraList(viewer3D);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"* center"}));
  Release(list);
  // A viewer that is neither 2D nor 3D, and no viewer at all, both give an empty list.
  EXPECT_EQ(CreateStandardCameraList(other).Size(), 0);
  EXPECT_EQ(CreateStandardCameraList(nullptr).Size(), 0);
  list = CreateStandardCameraListGraphViewer();
  ASSERT_EQ(list.Size(), 1);
  EXPECT_EQ(Reframe(list[1])->GetReframe(), 1);
  Release(list);
  for (ZEMViewer* viewer : {static_cast<ZEMViewer*>(viewer2D), static_cast<ZEMViewer*>(viewer3D), other})
    viewer->RequestDelayedDestruction();
  Turn();
}

// The result tells whether some site contributed: it is 1 for one site and still 1 for two. Sites
// that fail or are not UI-activable are passed over without ending the walk along the path.
TEST_F(StandardCamerasTest, TheActivePathTransformationMultipliesTheUIActivable3DSites) {
  ZEMHandle<TstPlaced> a = ZEMHandle<TstPlaced>::Take(new TstPlaced({1, 0, 0}, S_OK));
  // Succeeds with 1 instead of S_OK and leaves the matrix alone. If the matrix of the site before
  // it were reused, the path a, b would give (2, 0, 0) and not the expected (1, 0, 0).
  ZEMHandle<TstPlaced> b = ZEMHandle<TstPlaced>::Take(new TstPlaced({0, 2, 0}, 1, false));
  // Fills in its shift but reports failure, so a 3 in a result would mean that the answer was not
  // looked at.
  ZEMHandle<TstPlaced> failing = ZEMHandle<TstPlaced>::Take(new TstPlaced({0, 0, 3}, E_FAIL));
  // A 3D site without the UI-activable interface; its shift of 100 must not turn up in a product.
  ZEMHandle<TstSite3D> fixture = ZEMHandle<TstSite3D>::Take(new TstSite3D({100, 0, 0}, S_OK, true));
  struct Case {
    const char* what;
    std::vector<ZEMBaseUnknown*> path;
    int counted;
    std::array<double, 3> translation;
  };
  const Case cases[] = {
      {"empty", {}, 0, {0, 0, 0}},
      {"a site that is not UI-activable", {fixture.get()}, 0, {0, 0, 0}},
      {"a failing site", {failing.get()}, 0, {0, 0, 0}},
      {"one site", {a.get()}, 1, {1, 0, 0}},
      {"the sites of the path in order", {a.get(), fixture.get(), failing.get(), a.get()}, 1, {2, 0, 0}},
      {"a site that fills nothing adds nothing", {a.get(), b.get()}, 1, {1, 0, 0}},
  };
  for (const Case& k : cases) {
    ZEMPathElement path;
    // In the longest case the site a is in the path twice and adds its shift twice: 1 + 1 = 2.
    for (ZEMBaseUnknown* object : k.path) path.AddChildElement(object);
    ZEMMathTransformation product;
    EXPECT_EQ(ComputeActivePathTransformation(path, product), k.counted) << k.what;
    EXPECT_EQ(product.GetTranslation(), k.translation) << k.what;
  }
}

// Checks where the axis comes from: the editor's local axis, the settings, or the canonical axis
// when neither applies. Axes from the settings have their origin at zero, and their third
// direction is the cross product of the first two, lengths included.
TEST_F(StandardCamerasTest, TheAxisSystemOfTheStandardViews) {
  EXPECT_TRUE(SameAxis(GetStandardViewAxis(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})) << "no window";

  Layout();
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMWeakRef<ZEMFrmEditor> editing = new ZEMFrmEditor(document.get(), nullptr);
  ZEMFrmEditor* editor = editing.Get();
  OpenWindow("Part", editor);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  // The third direction is given with length 7 but expected back as (0, 0, 1), the cross product
  // of the other two.
  const ZEMMathAxis local({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 7});
  ZEMHandle<TstPlaced> placed = ZEMHandle<TstPlaced>::Take(new TstPlaced({10, 0, 0}, S_OK));
  struct Case {
    const char* what;
    std::function<void()> write;
    int type;
    bool editedInPlace;
    std::array<std::array<double, 3>, 4> axis;
  };
  const std::array<std::array<double, 3>, 4> canonical = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const std::array<std::array<double, 3>, 4> asIs = {{{1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
  const Case cases[] = {
      {"local axis used as it is", [] {}, 1, false, asIs},
      {"no object edited in place", [] {}, 0, false, canonical},
      {"axes from the settings",
       [] {
         // Mode 1 takes the axes from the settings, although the local axis has type 1. (2, 0, 0)
         // × (0, 1, 0) gives the third direction (0, 0, 2).
         Named()->WriteSetting("UseLocalAxis", 1);
         Named()->WriteSetting("X_FirstAxis", 2.0);
         Named()->WriteSetting("Y_FirstAxis", 0.0);
         Named()->WriteSetting("Z_FirstAxis", 0.0);
       },
       1, false, {{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 2}}}},
      {"the axes of the other settings",
       [] {
         // Here an axis is one setting of three numbers instead of three settings. (0, 1, 0) ×
         // (-1, 0, 0) gives (0, 0, 1).
         Named()->WriteSetting("UseLocalAxis", 1);
         Overrides()->WriteSetting("FirstAxis", std::vector<double>{0, 1, 0});
         Overrides()->WriteSetting("SecondAxis", std::vector<double>{-1, 0, 0});
       },
       1, false, {{{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}},
      {"the other UseLocalAxis turns mode 1 into 0",
       [] {
         Named()->WriteSetting("UseLocalAxis", 1);
         Overrides()->WriteSetting("UseLocalAxis", 1);
       },
       1, false, asIs},
      {"and mode 0 into 1",
       [] {
         // Mode 0 is what holds when "NamedViews" has no UseLocalAxis. Switched to 1, the axes
         // come from the settings: the second is (0, 3, 0), the first keeps its default, and the
         // third is (0, 0, 3).
         Overrides()->WriteSetting("UseLocalAxis", 0);
         Named()->WriteSetting("Y_SecondAxis", 3.0);
       },
       1, false, {{{0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {0, 0, 3}}}},
      {"another mode", [] { Named()->WriteSetting("UseLocalAxis", 2); }, 1, false, canonical},
      {"carried by the object edited in place", [] {}, 0, true, {{{11, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}},
  };
  for (const Case& k : cases) {
    Clear();
    k.write();
    editor->SetCurrentLocalAxisSystem(local, nullptr, k.type);
    // Nothing in the loop takes the UI-active object away again, so the case edited in place has
    // to stay last. Its site shifts by (10, 0, 0), which moves the origin from (1, 2, 3) to (11,
    // 2, 3).
    if (k.editedInPlace) {
      ZEMPathElement path;
      path.AddChildElement(placed.get());
      editor->InternalGetActiveObject()->SetUIActiveObjectFromContext(path);
      ASSERT_EQ(editor->GetUIActiveObject().GetSize(), 1);
    }
    EXPECT_TRUE(SameAxis(GetStandardViewAxis(), k.axis[0], k.axis[1], k.axis[2], k.axis[3])) << k.what;
  }

  // The views are placed in that axis: mode 1 with first (0, 1, 0) and
  // second (-1, 0, 0) makes the default front view look along (0, -1, 0).
  Clear();
  Named()->WriteSetting("UseLocalAxis", 1);
  Overrides()->WriteSetting("FirstAxis", std::vector<double>{0, 1, 0});
  Overrides()->WriteSetting("SecondAxis", std::vector<double>{-1, 0, 0});
  ZEMListPtrZEMICamera list = CreateStandardCameraList3DViewer();
  EXPECT_EQ(Names(list), kNames);
  ZEMI3DCamera_var front(list[2]);
  ASSERT_TRUE(front);
  // The default front view looks along minus the first axis, which is (0, 1, 0) here.
  EXPECT_TRUE(Near(front->GetDirection(), {0, -1, 0}));
  EXPECT_EQ(Reframe(list[2])->GetReframe(), 1);
  Release(list);
  // The context lets go of the editor before the editor is deleted, so it is not left pointing to
  // it.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
  Turn();
}

TEST_F(StandardCamerasTest, AStandardViewIsAppliedByName) {
  auto* viewer = new ZEM3DViewer();
  ZEM3DViewpoint* main = viewer->GetMain3DViewpoint();
  main->SetOrigin(ZEMMathPoint(10, 0, 0));
  main->SetSightDirection(ZEMMathDirection(0, 1, 0));
  main->SetFocus(5.0f);
  // Read before any view is applied, as the reference for the checks that the target stays.
  // ClearCalls then drops the calls made by the setters above, so that an empty list later proves
  // that a refused name touched nothing.
  const ZEMMathPoint target = main->GetTarget();
  main->ClearCalls();

  EXPECT_EQ(ApplyStandardCamera(viewer, Name("* nowhere")), 0);
  EXPECT_EQ(ApplyStandardCamera(viewer, Name("front")), 0) << "the names are compared exactly";
  EXPECT_TRUE(main->GetCalls().empty()) << "nothing changed";
  EXPECT_EQ(ApplyStandardCamera(nullptr, Name("* front")), 0);

  EXPECT_EQ(ApplyStandardCamera(viewer, Name("* front")), 1);
  EXPECT_TRUE(Near(main->GetSightDirection(), {-1, 0, 0}, 1e-6));
  EXPECT_TRUE(Near(main->GetTarget(), target, 1e-5)) << "the target stays";
  EXPECT_NEAR(main->GetFocusDistance(), 5.0f, 1e-5) << "and the distance";
  EXPECT_EQ(main->GetProjectionType(), 1) << "and the projection";

  // Applied on top of the front view, so the target has to survive two changes in a row.
  EXPECT_EQ(ApplyStandardCamera(viewer, Name("* top")), 1);
  EXPECT_TRUE(Near(main->GetSightDirection(), {0, 0, -1}, 1e-6));
  EXPECT_TRUE(Near(main->GetTarget(), target, 1e-5));

  // A 2D viewer takes the 2D view as it is.
  auto* plan = new ZEM2DViewer();
  // The content is 4 wide and 2 high. Top-right covers x 2 to 4 and y 1 to 2, so the viewpoint's
  // origin is expected at the middle, (3, 1.5).
  const float content[4] = {0, 4, 0, 2};
  plan->SetContentBox(content);
  EXPECT_EQ(ApplyStandardCamera(plan, Name("* top-right")), 1);
  float x = 0;
  float y = 0;
  plan->GetMain2DViewpoint()->GetOrigin(x, y);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(y, 1.5f);
  viewer->RequestDelayedDestruction();
  plan->RequestDelayedDestruction();
  Turn();
}

}  // namespace
