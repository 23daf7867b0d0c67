#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMGraphicAttributeSet.h"
#include "ZEMVisualizationExport.h"

// A representation of the 3D scene. Reference counted: a viewpoint holds
// one reference while the representation is in it; Destroy gives up the
// maker's.
class ExportedByZEMVisualization ZEM3DRep : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEM3DRep();
  ~ZEM3DRep() override;

  virtual void Destroy();
  void SetGraphicAttributeSet(const ZEMGraphicAttributeSet& attributes) { _attributes = attributes; }
  const ZEMGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }

  // The representations alive in the process (for tests that look for leaks).
  static int GetLiveCount();

private:
  ZEMGraphicAttributeSet _attributes;
};
