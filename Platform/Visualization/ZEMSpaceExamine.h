#pragma once
#include "ZEMVisualizationExport.h"

// The examine mode of the 3D mouse: whether its zoom runs fast, one value
// for the process (off at start).
class ExportedByZEMVisualization ZEMSpaceExamine {
public:
  static int GetFastZoom();
  static void SetFastZoom(int on);
};
