#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The slider of the dynamic level of detail.
class ExportedByZEMApplicationFrame ZEMVisuPerfoLODToolHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMVisuPerfoLODToolHeader(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMVisuPerfoLODToolHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Its slider (ZEMVisuPerfoLODToolRep), as the starter's representation;
  // null without a starter. Menus show the usual starter representation.
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMVisuPerfoLODToolHeader(ZEMCommandHeader* source);
};
