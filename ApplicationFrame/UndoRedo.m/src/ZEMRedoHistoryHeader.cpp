#include "ZEMRedoHistoryHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMRedoHistoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMRedoHistoryHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMRedoHistoryHeader::ZEMRedoHistoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMRedoHistoryHeader::ZEMRedoHistoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {}
