#include "ZEMRedoOrRepeatHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMImplementClass(ZEMRedoOrRepeatHeader, Component, ZEMCommandHeader, "ApplicationFrame");

namespace {
// The header of the last command, when it may be repeated.
ZEMCommandHeader* RepeatableLastCommand() {
  if (ZEMCommandHeader::LastCommandName.IsEmpty()) return nullptr;
  ZEMCommandHeader* last = ZEMCommandHeader::GetHeaderFromList(ZEMCommandHeader::LastCommandName, 0);
  return last && last->GetRepeatability() ? last : nullptr;
}
}  // namespace

ZEMRedoOrRepeatHeader::ZEMRedoOrRepeatHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {
  ChangeAvailabilityCB(nullptr, nullptr, nullptr, nullptr, 0);
}

ZEMRedoOrRepeatHeader::ZEMRedoOrRepeatHeader(ZEMRedoOrRepeatHeader* source) : ZEMCommandHeader(source) {
  ChangeAvailabilityCB(nullptr, nullptr, nullptr, nullptr, 0);
}

ZEMRedoOrRepeatHeader::~ZEMRedoOrRepeatHeader() = default;

ZEMCommandHeader* ZEMRedoOrRepeatHeader::Clone() { return new ZEMRedoOrRepeatHeader(this); }

ZEMAfrImplementHeaderResourceFile(ZEMRedoOrRepeatHeader, ZEMCommandHeader, "ZEMFrameHeader")

void ZEMRedoOrRepeatHeader::ChangeAvailabilityCB(const char*, void*, ZEMNotification*, void*, int) {
  if (RepeatableLastCommand()) BecomeAvailable();
  else BecomeUnavailable();
}

void ZEMRedoOrRepeatHeader::UpdateTitleAndHelps() {
  ZEMCommandHeader* last = RepeatableLastCommand();
  _displayedTitle = last ? last->GetTitle() : ZEMUnicodeString();
}
