#pragma once
#include "ZEMModify.h"
#include "ZEMVisualizationExport.h"

#include <array>

// An object moved: its new transformation, 16 floats row by row.
class ExportedByZEMVisualization ZEMModifyMatrix : public ZEMModify {
  ZEMDeclareClass;

public:
  ZEMModifyMatrix(ZEMBaseUnknown* object, const float matrix[16], int mode);
  ~ZEMModifyMatrix() override;

  const float* GetMatrix() const { return _matrix.data(); }
  int GetMode() const { return _mode; }

private:
  std::array<float, 16> _matrix;
  int _mode;
};
