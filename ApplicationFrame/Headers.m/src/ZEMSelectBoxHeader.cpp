/*
 * A radio header that switches a fixed set of trap headers available or unavailable together.
 */
#include "ZEMSelectBoxHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMSelectBoxHeader, ZEMRadioHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSelectBoxHeader, ZEMRadioHeader, "ZEMSelectBoxHeader")

ZEMSelectBoxHeader::ZEMSelectBoxHeader(ZEMCommandHeader* source) : ZEMRadioHeader(source) {}

ZEMSelectBoxHeader::ZEMSelectBoxHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier, 7) {}

namespace {
// Both methods below walk this list, so an identifier added here is switched in both directions.
const char* const kTraps[] = {"TrapSelect",      "TrapSelectIntersect", "TrapSelectPolygon",
                              "TrapSelectLasso", "TrapSelectOutside",   "TrapSelectNoInside"};
}  // namespace

void ZEMSelectBoxHeader::TrapSelectionBecomeAvailable() {
  // An identifier without a header in the list is passed over and the rest are still switched.
  for (const char* id : kTraps)
    if (ZEMCommandHeader* header = GetHeaderFromList(ZEMString(id), 1)) header->BecomeAvailable();
}

void ZEMSelectBoxHeader::TrapSelectionBecomeUnavailable() {
  for (const char* id : kTraps)
    if (ZEMCommandHeader* header = GetHeaderFromList(ZEMString(id), 1)) header->BecomeUnavailable();
}
