/*
 * Expands the header-family macros, pointer form included, for ZEMFrmNavigHeader over
 * ZEMCommandHeaderWithEditor.
 */
#include "ZEMFrmNavigHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMFrmNavigHeader, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMFrmNavigHeader, ZEMCommandHeaderWithEditor)
