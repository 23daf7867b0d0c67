#include "ZEMCommandHeaderWithCSO.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCommandHeaderWithCSO, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithCSO, ZEMCommandHeader, "ZEMCommandHeaderWithCSO")
ZEMAfrImplementHeaderFamilyPointerForm(ZEMCommandHeaderWithCSO, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyOtherForms(ZEMCommandHeaderWithCSO, ZEMCommandHeader)

ZEMCommandHeaderWithCSO::ZEMCommandHeaderWithCSO(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}
