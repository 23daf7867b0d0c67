/*
 * Adds to the 2D viewer an end-of-action event and its manipulation mode in the dump.
 */
#include "ZEMNavigation2DViewer.h"

ZEMImplementClass(ZEMNavigation2DViewer, Component, ZEM2DViewer, Visualization);

ZEMNavigation2DViewer::ZEMNavigation2DViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEM2DViewer(parent, name, style) {}

ZEMNavigation2DViewer::~ZEMNavigation2DViewer() = default;

const char* ZEMNavigation2DViewer::NAVIGATION_VIEWPOINT_ACTION_ENDED() {
  return "ZEMNavigation2DViewerNAVIGATION_VIEWPOINT_ACTION_ENDED";
}

void ZEMNavigation2DViewer::SendActionEnded() {
  // Uses the callback manager only if there is one already; otherwise nothing is sent. The viewer
  // travels as its ZEMEventSubscriber base, the type a receiver must cast back from.
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(NAVIGATION_VIEWPOINT_ACTION_ENDED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMNavigation2DViewer::DumpModes(std::string& line) const {
  ZEM2DViewer::DumpModes(line);
  line += " manipulation=" + std::to_string(_manipulationMode);
}
