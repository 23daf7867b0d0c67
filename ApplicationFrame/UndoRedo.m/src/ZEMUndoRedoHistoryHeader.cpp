#include "ZEMUndoRedoHistoryHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMUndoRedoHistoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUndoRedoHistoryHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMUndoRedoHistoryHeader::ZEMUndoRedoHistoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMUndoRedoHistoryHeader::ZEMUndoRedoHistoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {}
