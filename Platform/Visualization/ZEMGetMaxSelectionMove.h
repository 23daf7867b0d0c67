#pragma once
#include "ZEMVisualizationExport.h"

// The most selected objects the viewers move interactively as one set; a
// process-wide setting (100 until it is set).
ExportedByZEMVisualization int ZEMGetMaxSelectionMove();
ExportedByZEMVisualization void ZEMSetMaxSelectionMove(int count);
