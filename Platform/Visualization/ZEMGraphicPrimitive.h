#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

// A graphic primitive of a representation. Reference counted: a
// representation holds one reference while the primitive is in it;
// Destroy gives up the maker's.
class ExportedByZEMVisualization ZEMGraphicPrimitive : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMGraphicPrimitive();
  ~ZEMGraphicPrimitive() override;
  void Destroy() { Release(); }

  // The primitives alive in the process (for tests that look for leaks).
  static int GetLiveCount();
};
