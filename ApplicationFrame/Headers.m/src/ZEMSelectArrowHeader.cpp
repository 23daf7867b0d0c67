#include "ZEMSelectArrowHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMSelectArrowHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSelectArrowHeader, ZEMCommandHeader, "ZEMSelectArrowHeader")

ZEMSelectArrowHeader::ZEMSelectArrowHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMSelectArrowHeader::ZEMSelectArrowHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}
