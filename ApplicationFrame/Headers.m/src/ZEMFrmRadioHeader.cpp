#include "ZEMFrmRadioHeader.h"

#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMFrmRadioHeader, Component, ZEMRadioHeader, "ApplicationFrame");

ZEMFrmRadioHeader::ZEMFrmRadioHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier) {}

ZEMFrmRadioHeader::ZEMFrmRadioHeader(ZEMFrmRadioHeader* source) : ZEMRadioHeader(source) {
  if (source) _cmdList = source->_cmdList;
}

ZEMFrmRadioHeader::~ZEMFrmRadioHeader() = default;

ZEMCommandHeader* ZEMFrmRadioHeader::Clone() { return new ZEMFrmRadioHeader(this); }

void ZEMFrmRadioHeader::BeginItem(const ZEMString& identifier) {
  _cmdList.RemoveAll();
  _cmdList.Append(identifier);
  SetSize(1);
  FillItemFrom(identifier, 1, 0);
}

void ZEMFrmRadioHeader::AddItem(const ZEMString& identifier) {
  _cmdList.Append(identifier);
  SetSize(GetSize() + 1);
  FillItemFrom(identifier, GetSize(), 0);
}

ZEMCommand* ZEMFrmRadioHeader::StartCommand() {
  const int selected = GetSelected();
  if (selected < 1 || selected > _cmdList.Size()) return nullptr;
  if (ZEMCommandHeader* header = GetHeaderFromList(_cmdList[selected], 1)) {
    ZEMKeepAlive hold(header);
    header->StartCommand();
  }
  return nullptr;
}

ZEMString ZEMFrmRadioHeader::GetResourceFile(int level) {
  if (level <= 0) return ZEMString("ZEMFrmRadioHeader");
  return ZEMRadioHeader::GetResourceFile(level - 1);
}

void ZEMFrmRadioHeader::RemoveItem(const ZEMString& identifier) {
  const int position = _cmdList.Locate(identifier);
  if (!position) return;
  _cmdList.RemovePosition(position);
  RemoveItemAt(position);
}
