/*
 * Keeps at most one radio button checked among those of one parent, with no group object: the
 * siblings are searched at each change. SetState unchecks the others silently, while a user's
 * click notifies them too.
 */
#include "ZEMDlgRadioButton.h"

#include "ZEMDlgRadBModifyNotification.h"

ZEMImplementClass(ZEMDlgRadioButton, Component, ZEMDialog, Dialog);

ZEMDlgRadioButton::ZEMDlgRadioButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgRadioButton::~ZEMDlgRadioButton() {
  if (_modify) _modify->Release();
}

std::vector<ZEMDlgRadioButton*> ZEMDlgRadioButton::CheckedOthers() const {
  std::vector<ZEMDlgRadioButton*> checked;
  ZEMDialog* parent = GetParent();
  // Child numbers start at 1 and include the last. Without a parent the loop does not run, so the
  // button has no group.
  for (int n = 1; parent && n <= parent->GetChildCount(); ++n) {
    auto* button = dynamic_cast<ZEMDlgRadioButton*>(parent->GetChildFromChildNumber(n));
    if (button && button != this && !button->IsDestroyed() && button->GetState() != ZEMDlgUnchecked)
      checked.push_back(button);
  }
  return checked;
}

void ZEMDlgRadioButton::SetState(unsigned long state, int notify) {
  if (state != ZEMDlgChecked && state != ZEMDlgUnchecked) return;
  // The others are changed through StoreState rather than SetState, which keeps them from
  // notifying. Unchecking leaves the others alone, so a group may have none checked.
  if (state == ZEMDlgChecked)
    for (ZEMDlgRadioButton* other : CheckedOthers()) other->StoreState(ZEMDlgUnchecked);
  StoreState(state);
  if (notify) Notify(GetRadBModifyNotification());
}

ZEMNotification* ZEMDlgRadioButton::GetRadBModifyNotification() {
  return OwnNotification<ZEMDlgRadBModifyNotification>(_modify);
}

int ZEMDlgRadioButton::UserActivate() {
  if (GetState() == ZEMDlgChecked) return 1;
  // The one left is told first, so that what the new choice sets stays.
  for (ZEMDlgRadioButton* other : CheckedOthers()) other->SetState(ZEMDlgUnchecked, 1);
  // The others are normally unchecked by now, so this call has only this button left to change and
  // notify.
  SetState(ZEMDlgChecked, 1);
  return 1;
}

void ZEMDlgRadioButton::DumpState(std::string& line) const {
  line += GetState() == ZEMDlgChecked ? " checked" : " unchecked";
}
