#include "ZEMCommandOptionsHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCommandOptionsHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMCommandOptionsHeader, ZEMCommandHeader, "ZEMCommandOptionsHeader")

ZEMCommandOptionsHeader::ZEMCommandOptionsHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMCommandOptionsHeader::ZEMCommandOptionsHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
