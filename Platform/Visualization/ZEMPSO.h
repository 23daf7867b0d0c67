#pragma once
#include "ZEMXSO.h"

// The set of preselected objects of an editor.
class ExportedByZEMVisualization ZEMPSO : public ZEMXSO {
  ZEMDeclareClass;

public:
  ZEMPSO();
  ~ZEMPSO() override;
};
