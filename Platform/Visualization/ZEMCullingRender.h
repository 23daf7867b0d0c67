#pragma once
#include <vector>

#include "ZEMVisualizationExport.h"

class ZEMViewpoint;

// A render that walks what viewpoints show, as a drawing would.
class ExportedByZEMVisualization ZEMCullingRender {
public:
  virtual ~ZEMCullingRender() = default;
  // Every representation of each viewpoint of the list; level and ratio
  // are the drawing's and are not used here.
  void Draw(const std::vector<ZEMViewpoint*>& viewpoints, int level, float ratio);

protected:
  virtual void DrawRep(ZEMViewpoint& viewpoint, void* rep) = 0;
};
