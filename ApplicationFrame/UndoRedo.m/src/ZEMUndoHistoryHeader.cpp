#include "ZEMUndoHistoryHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMUndoHistoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUndoHistoryHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMUndoHistoryHeader::ZEMUndoHistoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMUndoHistoryHeader::ZEMUndoHistoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {}
