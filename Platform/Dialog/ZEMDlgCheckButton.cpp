/*
 * Keeps a two-state value in the base widget's stored state. A user's click goes through SetState
 * with notify on, so it shares the program's path, while a double click only notifies and leaves
 * the state alone.
 */
#include "ZEMDlgCheckButton.h"

#include "ZEMDlgChkBDoubleClickNotification.h"
#include "ZEMDlgChkBModifyNotification.h"

ZEMImplementClass(ZEMDlgCheckButton, Component, ZEMDialog, Dialog);

ZEMDlgCheckButton::ZEMDlgCheckButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgCheckButton::~ZEMDlgCheckButton() {
  // Null when the notification was never asked for.
  if (_modify) _modify->Release();
  if (_doubleClick) _doubleClick->Release();
}

void ZEMDlgCheckButton::SetState(unsigned long state, int notify) {
  // With 0 and 1 as the two states, a value of 2 ends here, neither stored nor notified.
  if (state != ZEMDlgChecked && state != ZEMDlgUnchecked) return;
  // Stored before Notify, so GetState already gives the new value while the notification goes out.
  StoreState(state);
  if (notify) Notify(GetChkBModifyNotification());
}

ZEMNotification* ZEMDlgCheckButton::GetChkBModifyNotification() {
  return OwnNotification<ZEMDlgChkBModifyNotification>(_modify);
}

ZEMNotification* ZEMDlgCheckButton::GetChkBDoubleClickNotification() {
  return OwnNotification<ZEMDlgChkBDoubleClickNotification>(_doubleClick);
}

int ZEMDlgCheckButton::UserActivate() {
  SetState(GetState() == ZEMDlgChecked ? ZEMDlgUnchecked : ZEMDlgChecked, 1);
  return 1;
}

int ZEMDlgCheckButton::UserDoubleClick() {
  Notify(GetChkBDoubleClickNotification());
  return 1;
}

void ZEMDlgCheckButton::DumpState(std::string& line) const {
  line += GetState() == ZEMDlgChecked ? " checked" : " unchecked";
}
