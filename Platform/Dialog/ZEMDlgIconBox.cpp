/*
 * Stores a position rather than a child, so the button shown follows the current child order.
 * Selection by name and by the user both end in the SetSelect that takes a position, which checks
 * the range and sends the notification.
 */
#include "ZEMDlgIconBox.h"

#include "ZEMDlgIconBoxSelectNotification.h"

ZEMImplementClass(ZEMDlgIconBox, Component, ZEMDialog, Dialog);

ZEMDlgIconBox::ZEMDlgIconBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgIconBox::~ZEMDlgIconBox() {
  if (_select) _select->Release();
}

void ZEMDlgIconBox::SetSelect(int position, int notify) {
  if (position < 0 || position >= GetChildCount()) return;
  _selected = position;
  Changed();
  if (notify) Notify(GetIconBoxSelectNotification());
}

void ZEMDlgIconBox::SetSelect(const ZEMString& name, int notify) {
  for (int n = 1; n <= GetChildCount(); ++n)
    if (GetChildFromChildNumber(n)->GetName() == name) {
      // Child numbers start at 1 and positions at 0, so child 3 is position 2.
      SetSelect(n - 1, notify);
      return;
    }
}

// Checked again because children may have gone since the selection. The stored position stays, and
// counts again once there are enough children.
int ZEMDlgIconBox::GetSelect() const { return _selected < GetChildCount() ? _selected : -1; }

ZEMNotification* ZEMDlgIconBox::GetIconBoxSelectNotification() {
  return OwnNotification<ZEMDlgIconBoxSelectNotification>(_select);
}

int ZEMDlgIconBox::UserSelect(int position) {
  // SetSelect ignores a bad position silently, so it is tested here to return 0.
  if (position < 0 || position >= GetChildCount()) return 0;
  SetSelect(position, 1);
  return 1;
}

void ZEMDlgIconBox::DumpState(std::string& line) const {
  const int selected = GetSelect();
  line += selected < 0 ? " selected=none" : " selected=" + std::to_string(selected);
}
