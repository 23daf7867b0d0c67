/*
 * Publishes the two viewer events through the callback manager and keeps the session's dynamic
 * quality in one object shared by the whole process, whichever viewer asks.
 */
#include "ZEMVizViewer.h"

const char* ZEMVizViewer::VIEWER_MAINVIEWPOINT_CHANGED() { return "VIEWER_MAINVIEWPOINT_CHANGED"; }
const char* ZEMVizViewer::VIEWER_TRANSFO_MODE_CHANGED() { return "VIEWER_TRANSFO_MODE_CHANGED"; }

void ZEMVizViewer::SendMainViewpointChanged() {
  // Without an existing manager the event is simply dropped, and none is created for it.
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(VIEWER_MAINVIEWPOINT_CHANGED(), nullptr);
}

void ZEMVizViewer::SendTransfoModeChanged() {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(VIEWER_TRANSFO_MODE_CHANGED(), nullptr);
}

namespace {
struct Session {
  float levelOfDetail = 1.0f;
  int pixelCulling = -1;
  int sets = 0;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
Session& TheSession() {
  static Session session;
  return session;
}
}  // namespace

void ZEMVizViewer::GetSessionDynamicQuality(float& levelOfDetail, int& pixelCulling) {
  levelOfDetail = TheSession().levelOfDetail;
  pixelCulling = TheSession().pixelCulling;
}

void ZEMVizViewer::SetSessionDynamicQuality(float levelOfDetail, int pixelCulling) {
  Session& session = TheSession();
  session.levelOfDetail = levelOfDetail;
  session.pixelCulling = pixelCulling;
  ++session.sets;
}

int ZEMVizViewer::GetSessionDynamicQualityCount() { return TheSession().sets; }

// Assigning a fresh Session also puts the set counter back to 0.
void ZEMVizViewer::ResetSessionDynamicQuality() { TheSession() = Session(); }
