/*
 * Builds map entries that tie an event name to a header's ID, title and function number.
 */
#include "ZEMVRMapEntry.h"

ZEMVRMapEntry::ZEMVRMapEntry() = default;

ZEMVRMapEntry::ZEMVRMapEntry(const ZEMString& eventName, const ZEMString& headerID,
                             const ZEMUnicodeString& headerTitle, int functionID)
    : EventName(eventName), HeaderID(headerID), HeaderTitle(headerTitle), FunctionID(functionID) {}
