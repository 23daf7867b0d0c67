#pragma once
#include "ZEMIndicator.h"
#include "ZEMVisualizationExport.h"

class ZEMViewer;

// The core viewer under a viewer, as the camera toolkit reaches it. It also
// keeps the session's dynamic quality, the one pair (level of detail, pixel
// culling) the viewers of the session start from; its culling is -1 until
// someone sets it.
class ExportedByZEMVisualization ZEMVizViewer {
public:
  explicit ZEMVizViewer(ZEMViewer* viewer) : _viewer(viewer) {}
  ZEMViewer* GetViewer() const { return _viewer; }
  // Drawn behind the scene: the traps of the viewer.
  ZEMIndicator* GetBackgroundIndicator() { return &_indicator; }

  static void GetSessionDynamicQuality(float& levelOfDetail, int& pixelCulling);
  static void SetSessionDynamicQuality(float levelOfDetail, int pixelCulling);
  // How many times the pair was set, for tests.
  static int GetSessionDynamicQualityCount();
  // Back to (1.0, -1) and no set.
  static void ResetSessionDynamicQuality();

private:
  ZEMViewer* _viewer;
  ZEMIndicator _indicator;
};
