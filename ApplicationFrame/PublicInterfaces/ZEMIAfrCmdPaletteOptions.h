#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMAfrCommandModelFunctions.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrCmdPaletteOptions);

// The options of a command in the contextual options toolbar.
class ExportedByZEMApplicationFrame ZEMIAfrCmdPaletteOptions : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrCmdPaletteOptions);

public:
  virtual ZEMListPtrZEMCommandHeader GetOptions() = 0;
  // The options that depend on the command's current state.
  virtual ZEMListPtrZEMCommandHeader GetStateOptions() = 0;
};
