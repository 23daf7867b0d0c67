/*
 * Adds navigation state, a counted 3D picking device and two events to the 3D viewer. The events
 * go through the callback manager when one exists and are dropped otherwise. The modes are plain
 * values that the dump writes out.
 */
#include "ZEMNavigation3DViewer.h"

#include "ZEM3DPicking.h"
#include "ZEM3DPickingEvent.h"

ZEMImplementClass(ZEMNavigation3DViewer, Component, ZEM3DViewer, Visualization);

ZEMNavigation3DViewer::ZEMNavigation3DViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEM3DViewer(parent, name, style) {}

ZEMNavigation3DViewer::~ZEMNavigation3DViewer() {
  // Drops the reference Set3DPicking took.
  if (_picking) _picking->Release();
}

void ZEMNavigation3DViewer::Set3DPicking(ZEM3DPicking* picking) {
  if (picking == _picking) return;
  // The new device is referenced before the old one is released, so it survives even if the old
  // one held its last other reference.
  if (picking) picking->AddRef();
  if (_picking) _picking->Release();
  _picking = picking;
}

const char* ZEMNavigation3DViewer::NAVIGATION_3D_PICKING() { return "NAVIGATION_3D_PICKING"; }

void ZEMNavigation3DViewer::Send3DPicking(ZEM3DPickingEvent* event) {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(NAVIGATION_3D_PICKING(), event);
}

const char* ZEMNavigation3DViewer::NAVIGATION_VIEWPOINT_ACTION_ENDED() {
  return "ZEMNavigation3DViewerNAVIGATION_VIEWPOINT_ACTION_ENDED";
}

void ZEMNavigation3DViewer::SendActionEnded() {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(NAVIGATION_VIEWPOINT_ACTION_ENDED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMNavigation3DViewer::StopViewpointChange() {
  // Ends the navigation as EndNavigation does, but also leaves a record.
  _navigating = false;
  Record("StopViewpointChange");
}

void ZEMNavigation3DViewer::DumpModes(std::string& line) const {
  ZEM3DViewer::DumpModes(line);
  static const char* const modes[] = {"examine", "walk", "fly"};
  // A mode outside 0 to 2 is written as "?" instead of indexing past the table. A new viewer adds
  // " navigation=examine manipulation=0 ground=0"; the speed appears only when it is not 0.
  line += std::string(" navigation=") + (_navigationMode >= 0 && _navigationMode <= 2 ? modes[_navigationMode] : "?") +
          " manipulation=" + std::to_string(_manipulationMode) + " ground=" + std::to_string(_groundMode);
  if (_flySpeed) line += " speed=" + std::to_string(_flySpeed);
}
