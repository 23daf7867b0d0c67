#include "ZEMCommandHeaderForInsert.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCommandHeaderForInsert, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderForInsert, ZEMCommandHeader, "ZEMCommandHeaderForInsert")
ZEMAfrImplementHeaderFamilyPointerForm(ZEMCommandHeaderForInsert, ZEMCommandHeader)

ZEMCommandHeaderForInsert::ZEMCommandHeaderForInsert(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}
