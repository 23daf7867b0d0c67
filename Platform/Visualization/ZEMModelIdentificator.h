#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

// Names the model object whose representation is asked for.
class ExportedByZEMVisualization ZEMModelIdentificator {
public:
  explicit ZEMModelIdentificator(ZEMBaseUnknown* object = nullptr) : _object(object) {}
  ZEMBaseUnknown* GetObject() const { return _object; }

private:
  ZEMBaseUnknown* _object;
};
