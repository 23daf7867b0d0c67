#pragma once
#include "ZEMVisualizationExport.h"

// Whether a viewer animates to a new viewpoint (0 when the process starts).
ExportedByZEMVisualization int ZEMGetViewpointAnimationMode();
ExportedByZEMVisualization void ZEMSetViewpointAnimationMode(int mode);

// The animation mode of 3D viewpoint animations, raised around one.
class ExportedByZEMVisualization ZEMVisu3DViewpointAnimation {
public:
  static void SetAnimationMode(int mode);
  static int GetAnimationMode();
};
