/*
 * Radio header whose items each stand for another command header, listed by identifier in
 * _cmdList. BeginItem starts the list afresh and AddItem extends it; starting the header starts
 * the one at the selected position.
 */
#include "ZEMFrmNamedViewsRadioHeader.h"

ZEMImplementClass(ZEMFrmNamedViewsRadioHeader, Component, ZEMRadioHeader, "ApplicationFrame");

ZEMFrmNamedViewsRadioHeader::ZEMFrmNamedViewsRadioHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier) {}

ZEMFrmNamedViewsRadioHeader::ZEMFrmNamedViewsRadioHeader(ZEMFrmNamedViewsRadioHeader* source) : ZEMRadioHeader(source) {
  // The base copies titles and icons; the identifiers behind them must follow, or the clone could
  // start nothing.
  if (source) _cmdList = source->_cmdList;
}

ZEMFrmNamedViewsRadioHeader::~ZEMFrmNamedViewsRadioHeader() = default;

ZEMCommandHeader* ZEMFrmNamedViewsRadioHeader::Clone() { return new ZEMFrmNamedViewsRadioHeader(this); }

// The final 1 also copies the pressed icon from the named header.
void ZEMFrmNamedViewsRadioHeader::BeginItem(const ZEMString& identifier) { BeginHeaderItem(_cmdList, identifier, 1); }

void ZEMFrmNamedViewsRadioHeader::AddItem(const ZEMString& identifier) { AddHeaderItem(_cmdList, identifier, 1); }

ZEMCommand* ZEMFrmNamedViewsRadioHeader::StartCommand() {
  StartSelectedItemHeader(_cmdList);
  return nullptr;
}

ZEMString ZEMFrmNamedViewsRadioHeader::GetResourceFile(int level) {
  if (level <= 0) return ZEMString("ZEMFrmNamedViewsRadioHeader");
  return ZEMRadioHeader::GetResourceFile(level - 1);
}
