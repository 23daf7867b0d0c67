/*
 * Runs a one-shot command entirely inside its constructor: it compares the selected viewer's main
 * viewpoint with its 3D one, switches to the other kind, and announces the change. Without a
 * selected viewer nothing is switched.
 */
#include "ZEMViewpointToggle.h"

#include "ZEM2DViewpoint.h"
#include "ZEM3DViewpoint.h"
#include "ZEMExternalObject.h"
#include "ZEMViewer.h"

ZEMImplementClass(ZEMViewpointToggle, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMViewpointToggle);

namespace {
// The viewer's editors: 0 its 2D viewpoint's, 1 its 3D viewpoint's.
constexpr int k2DEditor = 0;
constexpr int k3DEditor = 1;
}  // namespace

ZEMViewpointToggle::ZEMViewpointToggle(void*) : ZEMCommand(ZEMString("ViewpointToggle"), ZEMCommandModeBackground) {
  if (ZEMViewer* viewer = ZEMViewer::GetSelectedViewer()) {
    const bool in3D = viewer->GetMainViewpoint() == viewer->GetMain3DViewpoint();
    if (in3D && viewer->GetViewpointEditor(k2DEditor)) {
      viewer->ShowMain2DViewpoint(1);
      viewer->SendMainViewpointChanged();
    } else if (!in3D && viewer->GetViewpointEditor(k3DEditor)) {
      viewer->ShowMain2DViewpoint(0);
      viewer->SendMainViewpointChanged();
    }
  }
  // Reached on every path, even when nothing was switched. The object is still being constructed
  // here, so its destruction has to be delayed.
  RequestDelayedDestruction();
}

ZEMViewpointToggle::~ZEMViewpointToggle() = default;
