#pragma once
#include "ZEM3DRep.h"
#include "ZEMVisualizationExport.h"

// A 3D representation grouping others (its children, one reference each).
class ExportedByZEMVisualization ZEM3DBagRep : public ZEM3DRep {
  ZEMDeclareClass;

public:
  ZEM3DBagRep();
  ~ZEM3DBagRep() override;

  void AddChild(ZEMRep* child) { AddChildRep(child); }
  void RemoveChild(ZEMRep* child) { RemoveChildRep(child); }
};
