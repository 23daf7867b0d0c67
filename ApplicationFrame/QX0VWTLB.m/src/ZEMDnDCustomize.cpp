#include "ZEMDnDCustomize.h"

int ZEMCustomizeMode = 0;
ZEMDnDCustomize* ZEMCurrentCustomizeDialog = nullptr;
unsigned char ZEMCustomizeDialogExists = 0;
