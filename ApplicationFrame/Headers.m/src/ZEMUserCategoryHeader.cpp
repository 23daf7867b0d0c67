/*
 * Implements a command header that has its own class and resource file and otherwise relies on the
 * base, with initial state 1.
 */
#include "ZEMUserCategoryHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMUserCategoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUserCategoryHeader, ZEMCommandHeader, "ZEMUserCategoryHeader")

ZEMUserCategoryHeader::ZEMUserCategoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMUserCategoryHeader::ZEMUserCategoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
