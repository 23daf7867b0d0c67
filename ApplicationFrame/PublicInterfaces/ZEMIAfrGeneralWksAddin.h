#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIWorkbenchAddin.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrGeneralWksAddin);

// A general add-in: the frame loads every implementation when it is made
// and adds its headers and toolbars to the global workshop.
class ExportedByZEMApplicationFrame ZEMIAfrGeneralWksAddin : public ZEMIWorkbenchAddin {
  ZEMDeclareInterface(ZEMIAfrGeneralWksAddin);
};
