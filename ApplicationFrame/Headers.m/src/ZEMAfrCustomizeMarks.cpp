/*
 * Defines the process-wide customise marks, which start at zero or null.
 */
#include "ZEMAfrCustomizeMarks.h"

int ZEMCustomizeMode = 0;
ZEMDnDCustomize* ZEMCurrentCustomizeDialog = nullptr;
unsigned char ZEMCustomizeDialogExists = 0;
ZEMCmdContainer* ZEMCurrentContainer = nullptr;
unsigned char ZEMConfigurationChanged = 0;
