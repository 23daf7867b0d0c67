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

int ZEMDlgPushButton::UserActivate() {
  Notify(GetPushBActivateNotification());
  return 1;
}
