#pragma once
#include "ZEMXSO.h"

// The set of highlighted objects of an editor.
class ExportedByZEMVisualization ZEMHSO : public ZEMXSO {
  ZEMDeclareClass;

public:
  ZEMHSO();
  ~ZEMHSO() override;
};
