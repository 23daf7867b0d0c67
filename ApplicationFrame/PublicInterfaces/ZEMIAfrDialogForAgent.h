#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIAfrDialog.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrDialogForAgent);

// The same operations as ZEMIAfrDialog, under an identifier of its own, for
// the dialog objects a model object shows in an agent's toolbar.
class ExportedByZEMApplicationFrame ZEMIAfrDialogForAgent : public ZEMIAfrDialog {
  ZEMDeclareInterface(ZEMIAfrDialogForAgent);
};
