/*
 * Builds the lists of preset cameras offered to a viewer: seven 3D views, five 2D views, or a
 * single centred one for a graph. CreateStandardCameraList picks the list by viewer and main
 * viewpoint. 3D directions come from the NamedViews settings, may be replaced from
 * ZEMStandardViewSetting, and the cameras are then moved into the system given by
 * GetStandardViewAxis. An environment variable switches to cameras made by the visualization
 * toolkit, which are converted first.
 */
#include "ZEMStandardCameras.h"

#include <cmath>
#include <vector>

#include "TransformCameraToAxis.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM2DViewer.h"
#include "ZEMCameraTools.h"
#include "ZEMEnvironment.h"
#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMI3DCamera.h"
#include "ZEMIReframeCamera.h"
#include "ZEMIUIActivate.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMInPlaceSite.h"
#include "ZEMMathConstants.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPathElement.h"
#include "ZEMSettingRepository.h"
#include "ZEMVizCamera.h"
#include "ZEMVizCameraToolkit.h"

namespace {
constexpr double c = 0.5773502691896258;
// Stored settings hold positions in this table, so the row order must not change. Rows 0 to 5 are
// the main axes and their opposites, 6 to 13 the diagonals, of length 1 because 3 * c * c = 1.
const ZEMMathDirection kDirections[14] = {
    {1, 0, 0},   {-1, 0, 0}, {0, 1, 0},   {0, -1, 0}, {0, 0, 1},  {0, 0, -1}, {-c, -c, -c},
    {c, -c, -c}, {c, -c, c}, {-c, -c, c}, {-c, c, -c}, {c, c, -c}, {c, c, c},   {-c, c, c},
};

// Only the presence of the variable counts; its value is not looked at.
bool UseToolkit() { return ZEMGetEnv("UseZEMVizCameraToolkit") != nullptr; }

ZEMMathDirection N(const ZEMMathDirection& v) { return ZEMFrm3DCamera::Normalized(v); }

ZEMSettingRepository* Repository(const char* name) { return ZEMSettingRepository::GetRepository(name); }

int ReadInt(ZEMSettingRepository* repository, const char* key, int fallback) {
  int value = fallback;
  if (repository) repository->ReadSetting(key, value);
  return value;
}

double ReadDouble(ZEMSettingRepository* repository, const char* key, double fallback) {
  double value = fallback;
  if (repository) repository->ReadSetting(key, value);
  return value;
}

// A direction of the table by a stored index; one outside the table keeps
// the default.
ZEMMathDirection Direction(ZEMSettingRepository* repository, const char* key, int fallback) {
  const int index = ReadInt(repository, key, fallback);
  // The fallback itself is not checked, so callers must pass 0 to 13. A stored 14 or -1 gives the
  // fallback row.
  return kDirections[index >= 0 && index < 14 ? index : fallback];
}

// Three doubles of an array key; missing ones keep the default.
ZEMMathDirection Triple(ZEMSettingRepository* repository, const char* key, const ZEMMathDirection& fallback) {
  std::vector<double> values;
  if (!repository || repository->ReadSetting(key, values) != S_OK) return fallback;
  // A short array replaces just the leading components: {2} over (0, 1, 0) gives (2, 1, 0). Values
  // after the third are ignored.
  double v[3] = {fallback.GetX(), fallback.GetY(), fallback.GetZ()};
  for (std::size_t i = 0; i < 3 && i < values.size(); ++i) v[i] = values[i];
  return {v[0], v[1], v[2]};
}

struct View3D {
  const char* name;
  const char16_t* defaultName;
  const char* titleKey;
  const char* sightKey;
  int sightDefault;
  // Null for the iso view, whose up direction is computed from its sight and the Iso_Up values.
  const char* upKey;
  int upDefault;
};
// The row order must match directions and zeniths in CreateStandardCameraListFromSetting, which
// pairs the three by index.
const View3D kViews3D[7] = {
    {"iso", u"* iso", "ZEMStandardNamedViews.IsoView.Title", "Iso_Sight", 6, nullptr, 0},
    {"front", u"* front", "ZEMStandardNamedViews.FrontView.Title", "Front_Sight", 1, "Front_Up", 4},
    {"back", u"* back", "ZEMStandardNamedViews.BackView.Title", "Rear_Sight", 0, "Rear_Up", 4},
    {"left", u"* left", "ZEMStandardNamedViews.LeftView.Title", "Left_Sight", 2, "Left_Up", 4},
    {"right", u"* right", "ZEMStandardNamedViews.RightView.Title", "Right_Sight", 3, "Right_Up", 4},
    {"top", u"* top", "ZEMStandardNamedViews.TopView.Title", "Top_Sight", 5, "Top_Up", 1},
    {"bottom", u"* bottom", "ZEMStandardNamedViews.BottomView.Title", "Bottom_Sight", 4, "Bottom_Up", 0},
};

ZEMUnicodeString Title3D(const View3D& view) {
  ZEMMsgCatalog* manager = ZEMMsgCatalog::Get("ZEMFrmViewManager");
  ZEMMsgCatalog* named = ZEMMsgCatalog::Get("ZEMStandardNamedViews");
  ZEMUnicodeString title;
  if (manager && named && named->GetMessage(view.titleKey, title) == 0 && !title.IsEmpty()) return title;
  return ZEMUnicodeString(view.defaultName);
}

struct View2D {
  const char16_t* defaultName;
  const char* key;
  // Horizontal range, then vertical range, with the vertical growing upwards: top-left is 0 to 0.5
  // across and 0.5 to 1 up.
  float box[4];
};
const View2D kViews2D[5] = {
    {u"* center", "View2D.Center", {0.0f, 1.0f, 0.0f, 1.0f}},
    {u"* top-left", "View2D.TopLeft", {0.0f, 0.5f, 0.5f, 1.0f}},
    {u"* top-right", "View2D.TopRight", {0.5f, 1.0f, 0.5f, 1.0f}},
    {u"* bottom-left", "View2D.BottomLeft", {0.0f, 0.5f, 0.0f, 0.5f}},
    {u"* bottom-right", "View2D.BottomRight", {0.5f, 1.0f, 0.0f, 0.5f}},
};

ZEMICamera* Make2D(const View2D& view) {
  ZEMUnicodeString name(view.defaultName);
  ZEMUnicodeString title;
  // A catalog title gets the star prefix that the built-in names already carry; Title3D, by
  // contrast, uses catalog text as it is.
  if (ZEMMsgCatalog* manager = ZEMMsgCatalog::Get("ZEMFrmViewManager");
      manager && manager->GetMessage(view.key, title) == 0 && !title.IsEmpty())
    name = ZEMUnicodeString(u"* ") + title;
  auto* camera = new ZEMFrm2DCamera(name, ZEMMathPoint2D(0.0, 0.0), 1.0);
  if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(camera)); reframe) {
    reframe->SetReframe(1);
    reframe->Set2DBoundingBox(view.box[0], view.box[1], view.box[2], view.box[3]);
  }
  return ZEMFrmCamera::HandOn(camera);
}

// The toolkit's list, converted; empty when the toolkit fails.
template <class F>
ZEMListPtrZEMICamera FromToolkit(F create) {
  ZEMListPtrZEMICamera list;
  std::vector<ZEMVizCamera*> cameras;
  const HRESULT answer = create(cameras);
  // Each toolkit camera is released here, converted or not, even if the call failed after filling
  // the vector. Failed conversions are left out of the list.
  for (ZEMVizCamera* camera : cameras) {
    ZEMICamera* converted = nullptr;
    if (answer >= 0 && CreateCameraFromVizCamera(camera, &converted) >= 0 && converted) list.Append(converted);
    if (camera) camera->Release();
  }
  return list;
}
}  // namespace

ZEMListPtrZEMICamera CreateStandardCameraListFromSetting() {
  ZEMSettingRepository* named = Repository("NamedViews");
  const ZEMMathDirection s = Direction(named, "FrontView_Sight", 0);
  const ZEMMathDirection r = Direction(named, "FrontView_Right", 2);
  const ZEMMathDirection u = Direction(named, "FrontView_Up", 4);
  // With the default axes s = +X, r = +Y and u = +Z, iso looks along (-c, -c, -c), front along -X,
  // back +X, left +Y, right -Y, top -Z and bottom +Z.
  const ZEMMathDirection directions[7] = {N(-1.0 * (s + r + u)), N(-1.0 * s), s, r, N(-1.0 * r), N(-1.0 * u), u};
  // Top and bottom look along u, so u cannot be their zenith; they take -s and s instead.
  const ZEMMathDirection zeniths[7] = {u, u, u, u, u, N(-1.0 * s), s};
  ZEMListPtrZEMICamera list;
  for (int i = 0; i < 7; ++i) {
    auto* camera = new ZEMFrm3DCamera(Title3D(kViews3D[i]), ZEMMathPoint(0, 0, 0), directions[i], zeniths[i]);
    camera->SetDirection(directions[i]);
    if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(camera)); reframe) reframe->SetReframe(1);
    list.Append(ZEMFrmCamera::HandOn(camera));
  }

  ZEMSettingRepository* overrides = Repository("ZEMStandardViewSetting");
  // Iso_Sight is the switch for the whole override set. Once present, all seven views are set
  // again, and a missing key falls back to its kViews3D row, not to the direction derived from
  // NamedViews.
  if (!overrides || !overrides->IsPresent("Iso_Sight", "int")) return list;
  const ZEMMathDirection isoUp = N({ReadDouble(overrides, "Iso_Up_X", 0.0), ReadDouble(overrides, "Iso_Up_Y", 0.0),
                                    ReadDouble(overrides, "Iso_Up_Z", 1.0)});
  for (int i = 0; i < 7 && i < list.Size(); ++i) {
    const View3D& view = kViews3D[i];
    const ZEMMathDirection d = Direction(overrides, view.sightKey, view.sightDefault);
    // The double cross product keeps the part of isoUp perpendicular to the sight. For d = (-c,
    // -c, -c) and isoUp = (0, 0, 1), d ^ isoUp is (-c, c, 0) and the second product (-1/3, -1/3,
    // 2/3), normalized to about (-0.41, -0.41, 0.82).
    const ZEMMathDirection zenith = view.upKey ? Direction(overrides, view.upKey, view.upDefault) : N((d ^ isoUp) ^ d);
    ZEMI3DCamera_var camera(list[i + 1]);
    if (!camera) continue;
    camera->SetZenith(zenith);
    camera->SetOrigin(ZEMMathPoint(0, 0, 0));
    camera->SetDirection(d);
  }
  return list;
}

ZEMListPtrZEMICamera CreateStandardCameraList3DViewer() {
  ZEMListPtrZEMICamera list =
      UseToolkit() ? FromToolkit(ZEMVizCreateStandardCameraList3DViewer) : CreateStandardCameraListFromSetting();
  const ZEMMathAxis axis = GetStandardViewAxis();
  ZEMListPtrZEMICamera placed;
  for (int i = 1; i <= list.Size(); ++i) {
    // The returned list holds the transformed cameras; the untransformed ones are released here,
    // and one that could not be transformed is dropped.
    if (ZEMICamera* camera = TransformCameraToAxis(list[i], axis)) placed.Append(camera);
    if (list[i]) list[i]->Release();
  }
  return placed;
}

ZEMListPtrZEMICamera CreateStandardCameraList2DViewer() {
  if (UseToolkit()) return FromToolkit(ZEMVizCreateStandardCameraList2DViewer);
  ZEMListPtrZEMICamera list;
  for (const View2D& view : kViews2D) list.Append(Make2D(view));
  return list;
}

ZEMListPtrZEMICamera CreateStandardCameraListGraphViewer() {
  if (UseToolkit()) return FromToolkit(ZEMVizCreateStandardCameraListGraphViewer);
  ZEMListPtrZEMICamera list;
  list.Append(Make2D(kViews2D[0]));
  return list;
}

ZEMListPtrZEMICamera CreateStandardCameraList(ZEMViewer* viewer) {
  if (!viewer) return {};
  ZEMViewpoint* main = viewer->GetMainViewpoint();
  // This test must come before the plain 3D one: a 3D viewer showing a 2D viewpoint would
  // otherwise get the seven 3D views.
  if (viewer->IsAKindOf("ZEM3DViewer") && main && main->IsAKindOf("ZEM2DViewpoint"))
    return CreateStandardCameraListGraphViewer();
  if (viewer->IsAKindOf("ZEM2DViewer")) return CreateStandardCameraList2DViewer();
  if (viewer->IsAKindOf("ZEM3DViewer")) return CreateStandardCameraList3DViewer();
  return {};
}

// Multiplies the local transformations of the in-place sites along the path into product, so sites
// A then B give product * A * B. Returns 1 if at least one contributed. Since product is not
// reset, the caller passes a fresh one.
int ComputeActivePathTransformation(ZEMPathElement& path, ZEMMathTransformation& product) {
  int counted = 0;
  for (int i = 0; i < path.GetSize(); ++i) {
    ZEMBaseUnknown* element = path[i];
    ZEMInPlace3DSite_var site(element);
    if (!site || !ZEMInPlaceSite_var(element) || !ZEMIUIActivate_var(element)) continue;
    // Each element's own: a site that does not fill it adds nothing.
    ZEMMathTransformation local;
    if (site->GetLocalTransfo(&local, nullptr) >= 0) {
      product = product * local;
      counted = 1;
    }
  }
  return counted;
}

// Mode 0 follows the editor's current local axis system, mode 1 reads two axes from the settings.
// Other values, or absent NamedViews settings, give the default-constructed axis.
ZEMMathAxis GetStandardViewAxis() {
  const ZEMMathAxis canonical;
  ZEMSettingRepository* named = Repository("NamedViews");
  if (!named) return canonical;
  ZEMSettingRepository* overrides = Repository("ZEMStandardViewSetting");
  int mode = ReadInt(named, "UseLocalAxis", 0);
  // The override has the opposite sense to the NamedViews value: 0 there selects mode 1, a nonzero
  // value mode 0.
  if (int v = 0; overrides && overrides->ReadSetting("UseLocalAxis", v) == S_OK) mode = v == 0 ? 1 : 0;

  if (mode == 0) {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    ZEMFrmEditor* editor = window ? window->GetEditor() : nullptr;
    if (!editor) return canonical;
    const ZEMMathAxis& local = editor->GetCurrentLocalAxisSystem();
    const ZEMMathDirection first(local.GetFirstDirection()[0], local.GetFirstDirection()[1],
                                 local.GetFirstDirection()[2]);
    const ZEMMathDirection second(local.GetSecondDirection()[0], local.GetSecondDirection()[1],
                                  local.GetSecondDirection()[2]);
    const ZEMMathDirection third = N(first ^ second);
    ZEMUnicodeString name;
    int type = 0;
    editor->GetCurrentLocalAxisSystemInfo(name, type);
    // For type 1 the path is not walked, so product stays as constructed and the path's
    // transformations are not applied.
    ZEMMathTransformation product;
    // Without an object edited in place the canonical system is kept, as
    // stored views expect.
    if (type != 1 && !ComputeActivePathTransformation(editor->GetUIActiveObject(), product)) return canonical;
    const ZEMMathPoint origin(local.GetOrigin()[0], local.GetOrigin()[1], local.GetOrigin()[2]);
    const ZEMMathPoint o = product * origin;
    const ZEMMathDirection x = product * first;
    const ZEMMathDirection y = product * second;
    const ZEMMathDirection z = product * third;
    return ZEMMathAxis({o.GetX(), o.GetY(), o.GetZ()}, {x.GetX(), x.GetY(), x.GetZ()}, {y.GetX(), y.GetY(), y.GetZ()},
                       {z.GetX(), z.GetY(), z.GetZ()});
  }
  if (mode == 1) {
    if (UseToolkit()) return canonical;
    ZEMMathDirection first(ReadDouble(named, "X_FirstAxis", 1.0), ReadDouble(named, "Y_FirstAxis", 0.0),
                           ReadDouble(named, "Z_FirstAxis", 0.0));
    ZEMMathDirection second(ReadDouble(named, "X_SecondAxis", 0.0), ReadDouble(named, "Y_SecondAxis", 1.0),
                            ReadDouble(named, "Z_SecondAxis", 0.0));
    // FirstAxis decides for both axes: when it is present, the NamedViews second axis is dropped
    // too, and a missing SecondAxis gives (0, 1, 0).
    if (overrides && overrides->IsPresent("FirstAxis", "double")) {
      first = Triple(overrides, "FirstAxis", {1, 0, 0});
      second = Triple(overrides, "SecondAxis", {0, 1, 0});
    }
    const ZEMMathDirection third = first ^ second;
    return ZEMMathAxis({0, 0, 0}, {first.GetX(), first.GetY(), first.GetZ()},
                       {second.GetX(), second.GetY(), second.GetZ()}, {third.GetX(), third.GetY(), third.GetZ()});
  }
  return canonical;
}
