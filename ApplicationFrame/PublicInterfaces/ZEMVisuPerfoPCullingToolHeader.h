#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The slider of the pixel culling.
class ExportedByZEMApplicationFrame ZEMVisuPerfoPCullingToolHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMVisuPerfoPCullingToolHeader(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMVisuPerfoPCullingToolHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Its slider (ZEMVisuPerfoPCullingToolRep), as the starter's representation;
  // null without a starter. Menus show the usual starter representation.
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMVisuPerfoPCullingToolHeader(ZEMCommandHeader* source);
};
