#include "ZEMVizViewer.h"

namespace {
struct Session {
  float levelOfDetail = 1.0f;
  int pixelCulling = -1;
  int sets = 0;
};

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

void ZEMVizViewer::ResetSessionDynamicQuality() { TheSession() = Session(); }
