/*
 * Checks one item at the expense of its neighbours: user activation goes through SetState, which
 * clears the group, stores the new state and then announces it. The group is not stored anywhere;
 * each check finds it again by walking the parent's children outwards from this item.
 */
#include "ZEMDlgRadioItem.h"

#include "ZEMDlgRadIModifyNotification.h"

ZEMImplementClass(ZEMDlgRadioItem, Component, ZEMDialog, Dialog);

ZEMDlgRadioItem::ZEMDlgRadioItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgRadioItem::~ZEMDlgRadioItem() {
  if (_modify) _modify->Release();
}

void ZEMDlgRadioItem::SetState(unsigned long state, int notify) {
  if (state != ZEMDlgChecked && state != ZEMDlgUnchecked) return;
  // Unchecking leaves the neighbours alone, so a group can end up with nothing checked.
  if (state == ZEMDlgChecked) UncheckGroup();
  StoreState(state);
  if (notify) Notify(GetRadIModifyNotification());
}

void ZEMDlgRadioItem::UncheckGroup() {
  ZEMDialog* parent = GetParent();
  if (!parent) return;
  // If children 2 to 4 are radio items and this is 3, the walk clears 2, then 4.
  const int self = parent->GetChildNumber(this);
  // The group: the radio items next to this one, up to the first other widget.
  for (int step : {-1, 1}) {
    for (int n = self + step;; n += step) {
      auto* item = dynamic_cast<ZEMDlgRadioItem*>(parent->GetChildFromChildNumber(n));
      if (!item) break;
      item->StoreState(ZEMDlgUnchecked);
    }
  }
}

ZEMNotification* ZEMDlgRadioItem::GetRadIModifyNotification() {
  return OwnNotification<ZEMDlgRadIModifyNotification>(_modify);
}

int ZEMDlgRadioItem::UserActivate() {
  SetState(ZEMDlgChecked, 1);
  return 1;
}

void ZEMDlgRadioItem::DumpState(std::string& line) const {
  line += GetState() == ZEMDlgChecked ? " checked" : " unchecked";
}
