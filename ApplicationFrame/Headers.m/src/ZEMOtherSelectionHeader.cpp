/*
 * Frame header that adds construction alone: a copy from another header, or a new one forwarded to
 * ZEMFrameHeader with its argument.
 */
#include "ZEMOtherSelectionHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMOtherSelectionHeader, ZEMFrameHeader)

ZEMOtherSelectionHeader::ZEMOtherSelectionHeader(ZEMCommandHeader* source) : ZEMFrameHeader(source) {}

ZEMOtherSelectionHeader::ZEMOtherSelectionHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMFrameHeader(identifier, library, className, argument, 1) {}
