/*
 * Radio header that maps each item to a command header identifier in _cmdList and starts the
 * selected one. Items are built with BeginItem, then AddItem, and may be removed again by
 * identifier.
 */
#include "ZEMFrmRadioHeader.h"

ZEMImplementClass(ZEMFrmRadioHeader, Component, ZEMRadioHeader, "ApplicationFrame");

ZEMFrmRadioHeader::ZEMFrmRadioHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier) {}

ZEMFrmRadioHeader::ZEMFrmRadioHeader(ZEMFrmRadioHeader* source) : ZEMRadioHeader(source) {
  if (source) _cmdList = source->_cmdList;
}

ZEMFrmRadioHeader::~ZEMFrmRadioHeader() = default;

ZEMCommandHeader* ZEMFrmRadioHeader::Clone() { return new ZEMFrmRadioHeader(this); }

// The final 0 leaves the pressed icon of the named header uncopied.
void ZEMFrmRadioHeader::BeginItem(const ZEMString& identifier) { BeginHeaderItem(_cmdList, identifier, 0); }

void ZEMFrmRadioHeader::AddItem(const ZEMString& identifier) { AddHeaderItem(_cmdList, identifier, 0); }

ZEMCommand* ZEMFrmRadioHeader::StartCommand() {
  StartSelectedItemHeader(_cmdList);
  return nullptr;
}

ZEMString ZEMFrmRadioHeader::GetResourceFile(int level) {
  if (level <= 0) return ZEMString("ZEMFrmRadioHeader");
  return ZEMRadioHeader::GetResourceFile(level - 1);
}

void ZEMFrmRadioHeader::RemoveItem(const ZEMString& identifier) {
  // Positions count from 1, so 0 means the identifier is not listed. The same position goes from
  // _cmdList and from the base's items, which keeps the two in step.
  const int position = _cmdList.Locate(identifier);
  if (!position) return;
  _cmdList.RemovePosition(position);
  RemoveItemAt(position);
}
