#include "ZEMUndoHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMUndoHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUndoHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMUndoHeader::ZEMUndoHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMUndoHeader::ZEMUndoHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {}
