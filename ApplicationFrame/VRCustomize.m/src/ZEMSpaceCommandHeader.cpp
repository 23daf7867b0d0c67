#include "ZEMSpaceCommandHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMSpaceCommandHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSpaceCommandHeader, ZEMCommandHeader, "ZEMSpaceCommandHeader")

ZEMSpaceCommandHeader::ZEMSpaceCommandHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMSpaceCommandHeader::ZEMSpaceCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}
