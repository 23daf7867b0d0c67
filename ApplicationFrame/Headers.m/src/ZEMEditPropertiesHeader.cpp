#include "ZEMEditPropertiesHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMEditPropertiesHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMEditPropertiesHeader, ZEMCommandHeader, "ZEMEditPropertiesHeader")
ZEMAfrImplementHeaderFamilyPointerForm(ZEMEditPropertiesHeader, ZEMCommandHeader)

ZEMEditPropertiesHeader::ZEMEditPropertiesHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}
