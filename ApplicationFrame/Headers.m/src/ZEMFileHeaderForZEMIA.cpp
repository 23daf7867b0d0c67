#include "ZEMFileHeaderForZEMIA.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMFileHeaderForZEMIA, ZEMFileHeader)
ZEMAfrImplementHeaderResourceFile(ZEMFileHeaderForZEMIA, ZEMFileHeader, "ZEMFileHeaderForZEMIA")

ZEMFileHeaderForZEMIA::ZEMFileHeaderForZEMIA(ZEMCommandHeader* source) : ZEMFileHeader(source) {}

ZEMFileHeaderForZEMIA::ZEMFileHeaderForZEMIA(const ZEMString& identifier, const ZEMString& library, const ZEMString& className)
    : ZEMFileHeader(identifier, library, className, nullptr, 1) {}
