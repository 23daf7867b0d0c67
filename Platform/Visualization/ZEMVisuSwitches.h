#pragma once
#include "ZEMVisualizationExport.h"

// Process-wide visualization switches, 0 when the process starts: whether
// edge styles also draw the hidden edges, and whether the fly speed is set
// by the device (then the speed steps are not offered).
ExportedByZEMVisualization int ZEMGetHiddenEdgeMode();
ExportedByZEMVisualization void ZEMSetHiddenEdgeMode(int mode);
ExportedByZEMVisualization int ZEMGetFlySpeedMode();
ExportedByZEMVisualization void ZEMSetFlySpeedMode(int mode);
