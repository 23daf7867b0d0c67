#include "ZEMHeaderGraphicProperties.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMHeaderGraphicProperties, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMHeaderGraphicProperties, ZEMCommandHeader, "ZEMHeaderGraphicProperties")

ZEMHeaderGraphicProperties::ZEMHeaderGraphicProperties(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMHeaderGraphicProperties::ZEMHeaderGraphicProperties(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMHeaderGraphicProperties::ZEMHeaderGraphicProperties(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}
