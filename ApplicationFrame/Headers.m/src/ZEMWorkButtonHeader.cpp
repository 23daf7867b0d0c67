/*
 * Builds a file header from an identifier, a library and a class, with a null argument and initial
 * state 1, under its own resource file.
 */
#include "ZEMWorkButtonHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMWorkButtonHeader, ZEMFileHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWorkButtonHeader, ZEMFileHeader, "ZEMWorkButtonHeader")

ZEMWorkButtonHeader::ZEMWorkButtonHeader(ZEMCommandHeader* source) : ZEMFileHeader(source) {}

ZEMWorkButtonHeader::ZEMWorkButtonHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className)
    : ZEMFileHeader(identifier, library, className, nullptr, 1) {}
