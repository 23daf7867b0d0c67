#include "ZEMEditTranslateHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMEditTranslateHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMEditTranslateHeader, ZEMCommandHeader, "ZEMEditTranslateHeader")
ZEMAfrImplementHeaderFamilyPointerForm(ZEMEditTranslateHeader, ZEMCommandHeader)

ZEMEditTranslateHeader::ZEMEditTranslateHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}
