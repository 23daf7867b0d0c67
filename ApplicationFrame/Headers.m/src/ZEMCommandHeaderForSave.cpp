#include "ZEMCommandHeaderForSave.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCommandHeaderForSave, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderForSave, ZEMCommandHeader, "ZEMCommandHeaderForSave")

ZEMCommandHeaderForSave::ZEMCommandHeaderForSave(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMCommandHeaderForSave::ZEMCommandHeaderForSave(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}
