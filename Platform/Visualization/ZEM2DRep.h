#pragma once
#include "ZEMRep.h"
#include "ZEMVisualizationExport.h"

// A representation of a 2D scene.
class ExportedByZEMVisualization ZEM2DRep : public ZEMRep {
  ZEMDeclareClass;

public:
  ZEM2DRep();
  ~ZEM2DRep() override;
};
