#pragma once
#include "ZEMVisualizationExport.h"

class ZEMViewer;

// The core viewer under a viewer, as the camera toolkit reaches it.
class ExportedByZEMVisualization ZEMVizViewer {
public:
  explicit ZEMVizViewer(ZEMViewer* viewer) : _viewer(viewer) {}
  ZEMViewer* GetViewer() const { return _viewer; }

private:
  ZEMViewer* _viewer;
};
