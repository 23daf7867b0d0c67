#pragma once
#include "ZEMRep.h"
#include "ZEMVisualizationExport.h"

// A representation of the 3D scene. Reference counted: a viewpoint holds
// one reference while the representation is in it; Destroy gives up the
// maker's.
class ExportedByZEMVisualization ZEM3DRep : public ZEMRep {
  ZEMDeclareClass;

public:
  ZEM3DRep();
  ~ZEM3DRep() override;

  virtual void Destroy();

  // The representations alive in the process (for tests that look for leaks).
  static int GetLiveCount();
};
