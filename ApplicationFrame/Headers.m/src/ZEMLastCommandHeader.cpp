#include "ZEMLastCommandHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMLastCommandHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMLastCommandHeader, ZEMCommandHeader, "ZEMLastCommandHeader")

ZEMLastCommandHeader::ZEMLastCommandHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMLastCommandHeader::ZEMLastCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}
