#pragma once
// The process-wide marks of the customise dialog, as the command model
// reads them. ZEMDnDCustomize.h declares the same marks for the modules
// above; they are defined here, below the dialog.
#include "ZEMApplicationFrameExport.h"

class ZEMCmdContainer;
class ZEMDnDCustomize;

extern ExportedByZEMApplicationFrame int ZEMCustomizeMode;
extern ExportedByZEMApplicationFrame ZEMDnDCustomize* ZEMCurrentCustomizeDialog;
extern ExportedByZEMApplicationFrame unsigned char ZEMCustomizeDialogExists;
extern ExportedByZEMApplicationFrame ZEMCmdContainer* ZEMCurrentContainer;
extern ExportedByZEMApplicationFrame unsigned char ZEMConfigurationChanged;
