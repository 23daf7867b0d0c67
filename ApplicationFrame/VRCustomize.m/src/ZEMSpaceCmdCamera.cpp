/*
 * Moves the selected viewer to the next or previous camera of a name-sorted list, all within the
 * constructor, then asks for destruction. BuildCameraList gathers the document's persistent and
 * temporary cameras that suit the viewer; the constructor looks up the last applied name there,
 * steps from it and applies the camera found. That name is static, so it carries the place in the
 * list from one command to the next.
 */
#include "ZEMSpaceCmdCamera.h"

#include <algorithm>
#include <cstring>

#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEMCameraTools.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMITemporaryCamera.h"
#include "ZEMCheck.h"
#include "ZEMDocument.h"
#include "ZEMViewer.h"

ZEMImplementClass(ZEMSpaceCmdCamera, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdCamera);

namespace {
ZEMUnicodeString& LastApplied() {
  static ZEMUnicodeString name;
  return name;
}

// Which camera types the viewer shows.
bool Suits(ZEMViewer* viewer, ZEMCameraType type) {
  if (dynamic_cast<ZEM2DViewer*>(viewer)) return type == ZEM2DCameraType;
  if (dynamic_cast<ZEM3DViewer*>(viewer)) {
    // A 3D viewer whose main viewpoint is a 2D one takes only 2D cameras.
    if (dynamic_cast<ZEM2DViewpoint*>(viewer->GetMainViewpoint())) return type == ZEM2DCameraType;
    return type == ZEMConicCamera || type == ZEMCylindricCamera || type == ZEM3DCameraType;
  }
  // A viewer of neither kind accepts every camera type.
  return true;
}
}  // namespace

const ZEMUnicodeString& ZEMSpaceCmdCamera::GetLastAppliedName() { return LastApplied(); }

void ZEMSpaceCmdCamera::ResetLastAppliedName() { LastApplied() = ZEMUnicodeString(); }

// Compares the UTF-8 bytes as unsigned values, so non-ASCII letters sort after ASCII ones. A null
// camera compares as equal.
int ZEMSpaceCmdCamera::CompareCameraNames(ZEMICamera* a, ZEMICamera* b) {
  if (ZEMCheckFailed(a && b)) return 0;
  const std::string x = a->GetName().ToUTF8();
  const std::string y = b->GetName().ToUTF8();
  // Up to the first zero byte, as the 8-bit forms end there.
  const auto* p = reinterpret_cast<const unsigned char*>(x.c_str());
  const auto* q = reinterpret_cast<const unsigned char*>(y.c_str());
  for (; *p && *p == *q; ++p, ++q) {}
  // A name that is the start of another comes first: "Cam" against "Cam1" stops at the zero byte,
  // which is below '1', and gives -1.
  return *p == *q ? 0 : (*p < *q ? -1 : 1);
}

std::vector<ZEMICamera_var> ZEMSpaceCmdCamera::BuildCameraList() {
  std::vector<ZEMICamera_var> cameras;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMBaseUnknown* document = editor ? editor->GetDocument() : nullptr;
  ZEMViewer* viewer = ZEMViewer::GetSelectedViewer();
  if (!document || !viewer) return cameras;
  auto keep = [&](ZEMListPtrZEMICamera& list) {
    for (ZEMICamera* camera : list)
      if (camera && Suits(viewer, camera->GetType())) cameras.emplace_back(camera);
  };
  if (ZEMIPersistentCamera_var saved(document); saved) keep(saved->GetCameraList());
  if (ZEMITemporaryCamera_var temporary(document); temporary) keep(temporary->GetCameraList());
  // The sort is stable, so among equal names the persistent cameras, added first, stay ahead of
  // the temporary ones.
  std::stable_sort(cameras.begin(), cameras.end(), [](const ZEMICamera_var& a, const ZEMICamera_var& b) {
    return CompareCameraNames(a.get(), b.get()) < 0;
  });
  return cameras;
}

ZEMSpaceCmdCamera::ZEMSpaceCmdCamera(void* argument) : ZEMCommand(ZEMString("SpaceCmdCamera"), ZEMCommandModeBackground) {
  const std::vector<ZEMICamera_var> cameras = BuildCameraList();
  ZEMViewer* viewer = ZEMViewer::GetSelectedViewer();
  if (viewer && !cameras.empty()) {
    const int count = static_cast<int>(cameras.size());
    // Stays 1 when the last applied name is not in the list, as before a first use.
    int chosen = 1;  // from 1
    for (int i = 1; i <= count; ++i)
      if (cameras[i - 1]->GetName() == LastApplied()) {
        chosen = argument ? i + 1 : i - 1;
        break;
      }
    // Wraps at both ends: with 3 cameras, next from 3 gives 4 and so 1, previous from 1 gives 0
    // and so 3.
    if (chosen > count) chosen = 1;
    if (chosen < 1) chosen = count;
    ZEMICamera* camera = cameras[chosen - 1].get();
    LastApplied() = camera->GetName();
    ApplyCameraToViewer(viewer, camera);
  }
  RequestDelayedDestruction();
}

ZEMSpaceCmdCamera::~ZEMSpaceCmdCamera() = default;
