#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMVisuPerfoToolRep.h"

// The toolbar slider of the dynamic pixel culling ("FastEditPCulling").
class ExportedByZEMApplicationFrame ZEMVisuPerfoPCullingToolRep : public ZEMVisuPerfoToolRep {
  ZEMDeclareClass;

public:
  ZEMVisuPerfoPCullingToolRep(ZEMCmdAccess* starter, ZEMDialog* parent);
  ~ZEMVisuPerfoPCullingToolRep() override;
};
