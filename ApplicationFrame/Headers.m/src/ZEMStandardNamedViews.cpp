/*
 * Adds a macro-built header family to the command header, nothing more.
 */
#include "ZEMStandardNamedViews.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMStandardNamedViews, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMStandardNamedViews, ZEMCommandHeader)
