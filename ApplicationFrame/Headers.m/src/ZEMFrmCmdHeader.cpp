/*
 * Expands the header-family macros, pointer form included, for ZEMFrmCmdHeader over
 * ZEMCommandHeaderWithEditor.
 */
#include "ZEMFrmCmdHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMFrmCmdHeader, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMFrmCmdHeader, ZEMCommandHeaderWithEditor)
