/*
 * Turns the user's choice of a menu item into its activate notification. The notification is
 * created on first demand, kept for later choices and released by the destructor.
 */
#include "ZEMDlgPushItem.h"

#include "ZEMDlgMenuIActivateNotification.h"

ZEMImplementClass(ZEMDlgPushItem, Component, ZEMDialog, Dialog);

ZEMDlgPushItem::ZEMDlgPushItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgPushItem::~ZEMDlgPushItem() {
  if (_activate) _activate->Release();
}

ZEMNotification* ZEMDlgPushItem::GetMenuIActivateNotification() {
  return OwnNotification<ZEMDlgMenuIActivateNotification>(_activate);
}

int ZEMDlgPushItem::UserActivate() {
  Notify(GetMenuIActivateNotification());
  return 1;
}
