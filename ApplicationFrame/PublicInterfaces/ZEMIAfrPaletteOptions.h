#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMAfrCommandModelFunctions.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrPaletteOptions);

// The options of a workshop or workbench in the contextual options toolbar.
class ExportedByZEMApplicationFrame ZEMIAfrPaletteOptions : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrPaletteOptions);

public:
  virtual ZEMListPtrZEMCommandHeader GetOptions() = 0;
};
