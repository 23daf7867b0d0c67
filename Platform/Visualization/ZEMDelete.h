#pragma once
#include "ZEMModelNotification.h"
#include "ZEMVisualizationExport.h"

// An object is gone from what sends it.
class ExportedByZEMVisualization ZEMDelete : public ZEMModelNotification {
  ZEMDeclareClass;

public:
  explicit ZEMDelete(ZEMBaseUnknown* object) : ZEMModelNotification(object) {}
  ~ZEMDelete() override;
};
