/*
 * Sets up a header that launches the command ZEMLeaveEditStateCmd from the library ZEMDialogEngine
 * with a null argument, leaving the launch itself to the base.
 */
#include "ZEMUnstackWorkbenchHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMUnstackWorkbenchHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUnstackWorkbenchHeader, ZEMCommandHeader, "ZEMUnstackWorkbenchHeader")

ZEMUnstackWorkbenchHeader::ZEMUnstackWorkbenchHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMUnstackWorkbenchHeader::ZEMUnstackWorkbenchHeader(const ZEMString& identifier)
    : ZEMCommandHeader(identifier, ZEMString("ZEMDialogEngine"), ZEMString("ZEMLeaveEditStateCmd"), nullptr, 0) {}
