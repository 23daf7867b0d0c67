/*
 * Record of texts describing a header, chained to others through _next. Each link owns one
 * reference to the record after it, which the destructor gives up, and Find searches the chain by
 * identifier.
 */
#include "ZEMHeaderAttributes.h"

#include "ZEMAfrTraces.h"

ZEMImplementClass(ZEMHeaderAttributes, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMHeaderAttributes::ZEMHeaderAttributes()
    : _id(""), _loadName(""), _className(""), _argument(""), _iconName("") {
  ZEMAfrCustoFrameTrace().Trace("ZEMHeaderAttributes\n");
}

ZEMHeaderAttributes::ZEMHeaderAttributes(const ZEMString& id, const ZEMString& loadName, const ZEMString& className,
                                         const ZEMString& argument, const ZEMUnicodeString& category,
                                         const ZEMUnicodeString& title)
    : _id(id),
      _loadName(loadName),
      _className(className),
      _argument(argument),
      _iconName(""),
      _category(category),
      _title(title) {
  ZEMAfrCustoFrameTrace().Trace("ZEMHeaderAttributes ()\n");
}

ZEMHeaderAttributes::~ZEMHeaderAttributes() {
  // One record at a time, however long the chain: a record only this link
  // holds gives up its own next before it goes.
  ZEMHeaderAttributes* next = _next;
  _next = nullptr;
  while (next) {
    // Someone else also holds this record, so the rest of the chain stays with it; just this
    // link's reference is dropped.
    if (next->GetRefCount() != 1) {
      next->Release();
      break;
    }
    ZEMHeaderAttributes* after = next->_next;
    // Cleared before the release, so the record's own destructor finds no chain and does not
    // recurse.
    next->_next = nullptr;
    next->Release();
    next = after;
  }
}

// Returns the first match without adding a reference, or null.
ZEMHeaderAttributes* ZEMHeaderAttributes::Find(ZEMHeaderAttributes* head, const ZEMString& id) {
  for (ZEMHeaderAttributes* record = head; record; record = record->_next)
    if (record->_id == id) return record;
  return nullptr;
}
