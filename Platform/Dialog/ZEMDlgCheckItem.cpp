/*
 * Keeps the check mark in the base widget's stored state; a user's choice computes the opposite
 * state and passes it to SetState with notify on.
 */
#include "ZEMDlgCheckItem.h"

#include "ZEMDlgChkIModifyNotification.h"

ZEMImplementClass(ZEMDlgCheckItem, Component, ZEMDialog, Dialog);

ZEMDlgCheckItem::ZEMDlgCheckItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgCheckItem::~ZEMDlgCheckItem() {
  if (_modify) _modify->Release();
}

void ZEMDlgCheckItem::SetState(unsigned long state, int notify) {
  // A rejected value also sends no notification, even with notify set.
  if (state != ZEMDlgChecked && state != ZEMDlgUnchecked) return;
  // The store comes first so that the notification goes out with the new state readable.
  StoreState(state);
  if (notify) Notify(GetChkIModifyNotification());
}

ZEMNotification* ZEMDlgCheckItem::GetChkIModifyNotification() {
  return OwnNotification<ZEMDlgChkIModifyNotification>(_modify);
}

int ZEMDlgCheckItem::UserActivate() {
  SetState(GetState() == ZEMDlgChecked ? ZEMDlgUnchecked : ZEMDlgChecked, 1);
  return 1;
}

void ZEMDlgCheckItem::DumpState(std::string& line) const {
  line += GetState() == ZEMDlgChecked ? " checked" : " unchecked";
}
