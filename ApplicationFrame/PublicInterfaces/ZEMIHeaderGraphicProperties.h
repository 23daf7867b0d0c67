#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMCmdRep;
class ZEMCmdStarter;
class ZEMDialog;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIHeaderGraphicProperties);

// Makes the toolbar representation of a header that draws its own controls.
class ExportedByZEMApplicationFrame ZEMIHeaderGraphicProperties : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIHeaderGraphicProperties);

public:
  virtual ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) = 0;
  virtual void DestroyToolbarRep(ZEMCmdStarter* starter) = 0;
};
