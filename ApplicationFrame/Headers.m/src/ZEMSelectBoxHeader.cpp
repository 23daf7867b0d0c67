#include "ZEMSelectBoxHeader.h"

#include <cstdint>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMCommand.h"
#include "ZEMDlgConstants.h"
#include "ZEMKeepAlive.h"

ZEMAfrImplementHeaderClass(ZEMSelectBoxHeader, ZEMRadioHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSelectBoxHeader, ZEMRadioHeader, "ZEMSelectBoxHeader")

namespace {
// The command of each item, from item 1.
constexpr const char* kItems[] = {"Select",          "TrapSelect",       "TrapSelectIntersect", "TrapSelectPolygon",
                                  "TrapSelectLasso", "TrapSelectOutside", "TrapSelectNoInside"};
constexpr int kPolygonItem = 4;
// The toolkit's check states of the box's buttons.
constexpr unsigned long kChecked = ZEMDlgChecked, kUnchecked = ZEMDlgUnchecked;
}  // namespace

ZEMSelectBoxHeader::ZEMSelectBoxHeader(ZEMCommandHeader* source) : ZEMRadioHeader(source) {}

ZEMSelectBoxHeader::ZEMSelectBoxHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier, 7) {}

ZEMCommand* ZEMSelectBoxHeader::GetTrapCommand(int item) const {
  return item >= 2 && item <= 7 ? _traps[item - 2].Get() : nullptr;
}

void ZEMSelectBoxHeader::ForgetSelect() {
  if (ZEMCommand* select = _select.Get()) RemoveSubscriberCallbacks(select);
  _select.Reset();
}

ZEMCommand* ZEMSelectBoxHeader::StartSelect(bool fromEditorList) {
  ForgetSelect();
  ZEMCommand* select = nullptr;
  ZEMFrmEditor* editor = GetEditor();
  if (fromEditorList && editor && editor != ZEMAfrFrameServices::Get().GetCurrentEditor()) {
    if (ZEMCommandHeader* header = GetHeaderFromNoCurrentList(ZEMString(kItems[0]), editor, 1))
      select = header->StartCommand();
  } else {
    select = ZEMCommandHeader::StartCommand(ZEMString(kItems[0]));
  }
  if (select) {
    _select = select;
    AddCallback(select, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader::SelectDeletedCB));
    AddCallback(select, ZEMCommand::Cancel(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader::SelectCancelledCB));
    AddCallback(select, ZEMCommand::Activate(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader::SelectActivatedCB));
    AddCallback(select, ZEMCommand::Desactivate(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader::SelectDeactivatedCB));
  }
  SetState(kChecked, 0);
  return select;
}

void ZEMSelectBoxHeader::EndTrap(int item, bool logicalDeath) {
  ZEMWeakRef<ZEMCommand>& slot = _traps[item - 2];
  ZEMCommand* trap = slot.Get();
  if (!trap) return;
  RemoveSubscriberCallbacks(trap);
  if (logicalDeath) trap->LogicalDeath();
  ZEMCommandHeader::StopCommand(ZEMString(kItems[item - 1]));
  slot.Reset();
}

void ZEMSelectBoxHeader::SwitchOff(int item) {
  EndTrap(item, false);
  SetState(kUnchecked, 0);
  SetSelect(1, 0);
  SetState(kChecked, 0);
}

ZEMCommand* ZEMSelectBoxHeader::StartCommand() {
  ZEMKeepAlive hold(this);
  const int k = GetSelected();
  if (k == 1) return StartSelect(true);
  if (k < 2 || k > 7) return nullptr;
  if (!_select.Get()) {
    // The trap waits for the select command's activation.
    ZEMCommand* select = StartSelect(false);
    _pending = k;
    return select;
  }
  if (_traps[k - 2].Get()) {
    SwitchOff(k);
    return nullptr;
  }
  for (int other = 2; other <= 7; ++other)
    if (other != k) EndTrap(other, true);
  ZEMCommand* trap = ZEMCommandHeader::StartCommand(ZEMString(kItems[k - 1]));
  if (trap) {
    _traps[k - 2] = trap;
    AddCallback(trap, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader::TrapDeletedCB),
                reinterpret_cast<void*>(static_cast<std::intptr_t>(k)));
  }
  SetState(kChecked, 0);
  return trap;
}

void ZEMSelectBoxHeader::TrapDeletedCB(const char*, void*, ZEMNotification*, void* data, int) {
  const auto item = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  if (item >= 2 && item <= 7) _traps[item - 2].Reset();
  SetSelect(1, 0);
  SetState(kChecked, 0);
}

void ZEMSelectBoxHeader::SelectDeletedCB(const char*, void*, ZEMNotification*, void*, int) { _select.Reset(); }

void ZEMSelectBoxHeader::SelectActivatedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  BecomeAvailable();
  SetState(kChecked, 0);
  SetSelect(_pending, 0);
  if (_pending > 1) StartCommand();
  _pending = 1;
}

void ZEMSelectBoxHeader::SelectCancelledCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  BecomeAvailable();
  SetState(kUnchecked, 0);
  SetSelect(1, 0);
  EndTrap(kPolygonItem, false);
}

void ZEMSelectBoxHeader::SelectDeactivatedCB(const char*, void*, ZEMNotification*, void*, int) { BecomeUnavailable(); }

void ZEMSelectBoxHeader::TrapSelectionBecomeAvailable() {
  for (int item = 2; item <= 7; ++item)
    if (ZEMCommandHeader* header = GetHeaderFromList(ZEMString(kItems[item - 1]), 1)) header->BecomeAvailable();
  for (int item = 2; item <= 7; ++item) SetSensitivity(item, 8);
}

void ZEMSelectBoxHeader::TrapSelectionBecomeUnavailable() {
  ZEMKeepAlive hold(this);
  for (int item = 2; item <= 7; ++item)
    if (_traps[item - 2].Get()) {
      SwitchOff(item);
      break;
    }
  for (int item = 2; item <= 7; ++item)
    if (ZEMCommandHeader* header = GetHeaderFromList(ZEMString(kItems[item - 1]), 1)) header->BecomeUnavailable();
  for (int item = 2; item <= 7; ++item) SetSensitivity(item, 16);
}
