#include "ZEMRedoHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMRedoHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMRedoHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMRedoHeader::ZEMRedoHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMRedoHeader::ZEMRedoHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {}
