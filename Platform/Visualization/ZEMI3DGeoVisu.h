#pragma once
#include "ZEMIVisu.h"
#include "ZEMVisualizationExport.h"

ZEMDeclareIID(ExportedByZEMVisualization, ZEMI3DGeoVisu);

// The visualization of an object in 3D viewpoints.
class ExportedByZEMVisualization ZEMI3DGeoVisu : public virtual ZEMIVisu {
  ZEMDeclareInterface(ZEMI3DGeoVisu);
};
