/*
 * Derives the buttons of a box from its style bits and turns presses into notifications. A press
 * through UserPressButton is checked against the style, then against the button's sensitivity, and
 * only then notified; the box's visibility is not touched. Titles and sensitivities sit in arrays
 * indexed by the button enum, while attachments and resizable columns are recorded and read back.
 */
#include "ZEMDlgDialog.h"

#include "ZEMDlgDiaAPPLYNotification.h"
#include "ZEMDlgDiaCANCELNotification.h"
#include "ZEMDlgDiaOKNotification.h"

ZEMImplementClass(ZEMDlgDialog, Component, ZEMDlgWindow, Dialog);

ZEMDlgDialog::ZEMDlgDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgDialog::ZEMDlgDialog(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(application, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgDialog::~ZEMDlgDialog() {
  // Each pointer stays null until its getter is first called, so a box may reach this point with
  // none, some or all of them set.
  if (_ok) _ok->Release();
  if (_cancel) _cancel->Release();
  if (_apply) _apply->Release();
}

ZEMNotification* ZEMDlgDialog::GetDiaOKNotification() { return OwnNotification<ZEMDlgDiaOKNotification>(_ok); }

ZEMNotification* ZEMDlgDialog::GetDiaCANCELNotification() {
  return OwnNotification<ZEMDlgDiaCANCELNotification>(_cancel);
}

ZEMNotification* ZEMDlgDialog::GetDiaAPPLYNotification() {
  return OwnNotification<ZEMDlgDiaAPPLYNotification>(_apply);
}

bool ZEMDlgDialog::HasButton(DialogButton button) const {
  const ZEMDlgStyle style = GetStyle();
  // The mask 0x3C00 has several bits and includes 0x400, the OK-only bit, so a non-zero test is
  // not enough: style 0x400 must give OK alone, without Cancel or Apply.
  const bool all = (style & ZEMDlgWithOKApplyCancelButtons) == ZEMDlgWithOKApplyCancelButtons;
  const bool pair = (style & ZEMDlgWithOKCancelButtons) != 0;
  switch (button) {
    case OKButton: return all || pair || (style & ZEMDlgWithOKButton);
    case CancelButton: return all || pair;
    case ApplyButton: return all;
  }
  return false;
}

void ZEMDlgDialog::SetButtonTitle(DialogButton button, const ZEMUnicodeString& title) {
  // The value is used as an array index, so one outside the three buttons is dropped.
  if (button < OKButton || button > ApplyButton) return;
  _buttonTitles[button] = title;
  Changed();
}

ZEMUnicodeString ZEMDlgDialog::GetButtonTitle(DialogButton button) const {
  if (button < OKButton || button > ApplyButton) return ZEMUnicodeString();
  // An empty title counts as not set, so setting an empty one brings the default text back.
  if (!_buttonTitles[button].IsEmpty()) return _buttonTitles[button];
  static const char* const kDefaults[] = {"OK", "Cancel", "Apply"};
  return ZEMUnicodeString::FromUTF8(kDefaults[button]);
}

void ZEMDlgDialog::SetAttachment(ZEMDialog* child, unsigned long sides) {
  if (!child || child->GetParent() != this) return;
  // Keeps one entry per child: attaching the same child again replaces its sides instead of adding
  // a second entry that the lookup would never reach.
  for (Attachment& a : _attachments)
    if (a.child.Get() == child) {
      a.sides = sides;
      return;
    }
  _attachments.push_back({child, sides});
}

unsigned long ZEMDlgDialog::GetAttachment(const ZEMDialog* child) const {
  // The parent is checked again at reading, so a recorded child that now has another parent gives
  // 0.
  if (!child || child->GetParent() != this) return 0;
  for (const Attachment& a : _attachments)
    if (a.child.Get() == child) return a.sides;
  return 0;
}

void ZEMDlgDialog::SetButtonSensitivity(DialogButton button, unsigned long sensitivity) {
  // Anything but 16 is stored as 8, so a 0 makes the button sensitive.
  _buttonSensitivity[button] = sensitivity == 16 ? 16 : 8;
  Changed();
}

unsigned long ZEMDlgDialog::GetButtonSensitivity(DialogButton button) const { return _buttonSensitivity[button]; }

int ZEMDlgDialog::UserPressOK() {
  if (_buttonSensitivity[OKButton] == 16) return 0;
  Notify(GetDiaOKNotification());
  return 1;
}

int ZEMDlgDialog::UserPressButton(DialogButton button) {
  if (!HasButton(button)) return 0;
  // OK has its own method, which does the sensitivity test itself; below this line the button is
  // Cancel or Apply.
  if (button == OKButton) return UserPressOK();
  if (_buttonSensitivity[button] == 16) return 0;
  Notify(button == CancelButton ? GetDiaCANCELNotification() : GetDiaAPPLYNotification());
  return 1;
}

void ZEMDlgDialog::SetGridColumnResizable(int column, int resizable) {
  if (column < 0) return;
  // Grows the vector just enough and fills the gap with 0: making column 3 resizable in an empty
  // vector gives 0, 0, 0, 1.
  if (static_cast<std::size_t>(column) >= _resizableColumns.size()) _resizableColumns.resize(column + 1, 0);
  _resizableColumns[column] = resizable ? 1 : 0;
  Changed();
}

int ZEMDlgDialog::IsGridColumnResizable(int column) const {
  // Columns past the recorded ones were never set and read as 0, without growing the vector.
  return column >= 0 && static_cast<std::size_t>(column) < _resizableColumns.size() ? _resizableColumns[column] : 0;
}
