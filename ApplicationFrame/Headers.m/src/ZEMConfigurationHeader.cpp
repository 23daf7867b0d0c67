/*
 * Defines a command header built from another header or from an identifier alone, in which case
 * the base receives state 1.
 */
#include "ZEMConfigurationHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMConfigurationHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMConfigurationHeader, ZEMCommandHeader, "ZEMConfigurationHeader")

ZEMConfigurationHeader::ZEMConfigurationHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMConfigurationHeader::ZEMConfigurationHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
