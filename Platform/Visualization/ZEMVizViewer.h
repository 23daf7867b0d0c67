#pragma once
#include "ZEMIndicator.h"
#include "ZEMVisualizationExport.h"

class ZEMViewer;

// The core viewer under a viewer, as the camera toolkit reaches it.
class ExportedByZEMVisualization ZEMVizViewer {
public:
  explicit ZEMVizViewer(ZEMViewer* viewer) : _viewer(viewer) {}
  ZEMViewer* GetViewer() const { return _viewer; }
  // Drawn behind the scene: the traps of the viewer.
  ZEMIndicator* GetBackgroundIndicator() { return &_indicator; }

private:
  ZEMViewer* _viewer;
  ZEMIndicator _indicator;
};
