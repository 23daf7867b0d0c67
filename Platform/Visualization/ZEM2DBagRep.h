#pragma once
#include "ZEM2DRep.h"
#include "ZEMVisualizationExport.h"

// A 2D representation grouping others (its children, one reference each).
class ExportedByZEMVisualization ZEM2DBagRep : public ZEM2DRep {
  ZEMDeclareClass;

public:
  ZEM2DBagRep();
  ~ZEM2DBagRep() override;

  void AddChild(ZEMRep* child) { AddChildRep(child); }
  void RemoveChild(ZEMRep* child) { RemoveChildRep(child); }
};
