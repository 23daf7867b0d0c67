/*
 * Handles a button press in two steps, first the overridable hook and then the activate
 * notification, which is created on first demand and released with the button.
 */
#include "ZEMDlgPushButton.h"

#include "ZEMDlgPushBActivateNotification.h"

ZEMImplementClass(ZEMDlgPushButton, Component, ZEMDialog, Dialog);

ZEMDlgPushButton::ZEMDlgPushButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgPushButton::~ZEMDlgPushButton() {
  if (_activate) _activate->Release();
}

ZEMNotification* ZEMDlgPushButton::GetPushBActivateNotification() {
  return OwnNotification<ZEMDlgPushBActivateNotification>(_activate);
}

void ZEMDlgPushButton::OnImmediate() {}

int ZEMDlgPushButton::UserActivate() {
  OnImmediate();
  // The hook may destroy the button, in which case nothing more is sent.
  if (!IsDestroyed()) Notify(GetPushBActivateNotification());
  return 1;
}
