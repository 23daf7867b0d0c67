#include "ZEMMessageLogHeader.h"

#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMMessageLogHeader, Component, ZEMCheckHeader, "ApplicationFrame");

ZEMMessageLogHeader::ZEMMessageLogHeader(const ZEMString& identifier)
    : ZEMCheckHeader(identifier, ZEMString("")), _frame(l_ZEMApplicationFrame::GetFrame()) {
  if (l_ZEMApplicationFrame* frame = _frame.Get()) SetCheck(frame->IsMessageLogVisible() ? 1 : 0, 0);
}

ZEMMessageLogHeader::ZEMMessageLogHeader(ZEMMessageLogHeader* source)
    : ZEMCheckHeader(source), _frame(l_ZEMApplicationFrame::GetFrame()) {}

ZEMMessageLogHeader::~ZEMMessageLogHeader() = default;

ZEMCommandHeader* ZEMMessageLogHeader::Clone() { return new ZEMMessageLogHeader(this); }

ZEMCommand* ZEMMessageLogHeader::StartCommand() {
  if (!_frame.Get()) _frame = l_ZEMApplicationFrame::GetFrame();
  if (l_ZEMApplicationFrame* frame = _frame.Get()) frame->ToggleMessageLog();
  return nullptr;
}

ZEMString ZEMMessageLogHeader::GetResourceFile(int level) {
  if (level <= 0) return ZEMString("ZEMMessageLogHeader");
  return ZEMCheckHeader::GetResourceFile(level - 1);
}
