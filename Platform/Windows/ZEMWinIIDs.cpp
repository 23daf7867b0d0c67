/*
 * Expands the one name list of the header three times, into positions, identifiers and a name
 * table, so a name added there reaches all three in step.
 */
#include "ZEMWinIIDs.h"

namespace {
enum : std::uint32_t {
#define ZEM_WIN_INDEX_(Name) kIndex_##Name,
  ZEM_WIN_STANDARD_IIDS(ZEM_WIN_INDEX_)
#undef ZEM_WIN_INDEX_
};
}  // namespace

// The position becomes part of the value: IAdviseSink gets 0x5A450100, IAdviseSink2 0x5A450101. A
// name inserted mid-list therefore shifts every later value.
#define ZEM_WIN_DEFINE_IID_(Name) \
  ZEMDefineIID(Name, 0x5A450100u + kIndex_##Name, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
ZEM_WIN_STANDARD_IIDS(ZEM_WIN_DEFINE_IID_)
#undef ZEM_WIN_DEFINE_IID_
ZEMDefineIID(NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
// The two unlisted identifiers start at offset 0xF0, so the list has room for 240 names before its
// values would meet them.
ZEMDefineIID(IOleDocumentSite, 0x5A4501F0u, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
ZEMDefineIID(IEnumOleDocumentViews, 0x5A4501F1u, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

const ZEMWinIIDEntry* ZEMWinStandardIIDs(int* count) {
  static const ZEMWinIIDEntry entries[] = {
#define ZEM_WIN_ENTRY_(Name) {"IID_" #Name, &IID_##Name},
      ZEM_WIN_STANDARD_IIDS(ZEM_WIN_ENTRY_)
#undef ZEM_WIN_ENTRY_
      {"IID_NULL", &IID_NULL},
  };
  if (count) *count = static_cast<int>(sizeof entries / sizeof entries[0]);
  return entries;
}
