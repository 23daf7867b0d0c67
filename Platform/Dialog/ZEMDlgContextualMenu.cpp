/*
 * Models opening and closing as visibility changes, each followed by the same notification; a
 * receiver tells them apart by reading the visibility, which is set first.
 */
#include "ZEMDlgContextualMenu.h"

#include "ZEMDlgVisibilityNotification.h"

ZEMImplementClass(ZEMDlgContextualMenu, Component, ZEMDialog, Dialog);

ZEMDlgContextualMenu::ZEMDlgContextualMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgContextualMenu::~ZEMDlgContextualMenu() {
  if (_visibility) _visibility->Release();
}

ZEMNotification* ZEMDlgContextualMenu::GetVisibilityNotification() {
  return OwnNotification<ZEMDlgVisibilityNotification>(_visibility);
}

int ZEMDlgContextualMenu::UserOpen(ZEMDialog* on) {
  // Recorded before the notification goes out, so GetDialog already names the new widget then.
  _on = on ? on : GetParent();
  SetVisibility(ZEMDlgShow);
  Notify(GetVisibilityNotification());
  return 1;
}

int ZEMDlgContextualMenu::UserClose() {
  // Closing a menu that is not shown returns 0 and sends nothing.
  if (GetVisibility() != ZEMDlgShow) return 0;
  SetVisibility(ZEMDlgHide);
  Notify(GetVisibilityNotification());
  return 1;
}
