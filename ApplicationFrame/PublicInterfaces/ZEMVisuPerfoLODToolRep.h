#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMVisuPerfoToolRep.h"

// The toolbar slider of the dynamic level of detail ("FastEditLOD").
class ExportedByZEMApplicationFrame ZEMVisuPerfoLODToolRep : public ZEMVisuPerfoToolRep {
  ZEMDeclareClass;

public:
  ZEMVisuPerfoLODToolRep(ZEMCmdAccess* starter, ZEMDialog* parent);
  ~ZEMVisuPerfoLODToolRep() override;
};
