#include "ZEMFrmNamedViewsRadioHeader.h"

#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMFrmNamedViewsRadioHeader, Component, ZEMRadioHeader, "ApplicationFrame");

ZEMFrmNamedViewsRadioHeader::ZEMFrmNamedViewsRadioHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier) {}

ZEMFrmNamedViewsRadioHeader::ZEMFrmNamedViewsRadioHeader(ZEMFrmNamedViewsRadioHeader* source) : ZEMRadioHeader(source) {
  if (source) _cmdList = source->_cmdList;
}

ZEMFrmNamedViewsRadioHeader::~ZEMFrmNamedViewsRadioHeader() = default;

ZEMCommandHeader* ZEMFrmNamedViewsRadioHeader::Clone() { return new ZEMFrmNamedViewsRadioHeader(this); }

void ZEMFrmNamedViewsRadioHeader::BeginItem(const ZEMString& identifier) {
  _cmdList.RemoveAll();
  _cmdList.Append(identifier);
  SetSize(1);
  FillItemFrom(identifier, 1, 1);
}

void ZEMFrmNamedViewsRadioHeader::AddItem(const ZEMString& identifier) {
  _cmdList.Append(identifier);
  SetSize(GetSize() + 1);
  FillItemFrom(identifier, GetSize(), 1);
}

ZEMCommand* ZEMFrmNamedViewsRadioHeader::StartCommand() {
  const int selected = GetSelected();
  if (selected < 1 || selected > _cmdList.Size()) return nullptr;
  if (ZEMCommandHeader* header = GetHeaderFromList(_cmdList[selected], 1)) {
    ZEMKeepAlive hold(header);
    header->StartCommand();
  }
  return nullptr;
}

ZEMString ZEMFrmNamedViewsRadioHeader::GetResourceFile(int level) {
  if (level <= 0) return ZEMString("ZEMFrmNamedViewsRadioHeader");
  return ZEMRadioHeader::GetResourceFile(level - 1);
}
