#include "ZEMWindowChooserHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMWindowChooserHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWindowChooserHeader, ZEMCommandHeader, "ZEMWindowChooserHeader")

ZEMWindowChooserHeader::ZEMWindowChooserHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMWindowChooserHeader::ZEMWindowChooserHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
