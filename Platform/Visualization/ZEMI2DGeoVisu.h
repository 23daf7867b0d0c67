#pragma once
#include "ZEMIVisu.h"
#include "ZEMVisualizationExport.h"

ZEMDeclareIID(ExportedByZEMVisualization, ZEMI2DGeoVisu);

// The visualization of an object in 2D viewpoints.
class ExportedByZEMVisualization ZEMI2DGeoVisu : public virtual ZEMIVisu {
  ZEMDeclareInterface(ZEMI2DGeoVisu);
};
