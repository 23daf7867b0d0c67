/*
 * Holds the lines and one selected index, which every edit keeps at -1 or on an existing line.
 * User selection passes through SetSelect, so it is stored and notified like a program's.
 */
#include "ZEMDlgCombo.h"

#include "ZEMDlgComboSelectNotification.h"

ZEMImplementClass(ZEMDlgCombo, Component, ZEMDialog, Dialog);

ZEMDlgCombo::ZEMDlgCombo(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgCombo::~ZEMDlgCombo() {
  if (_select) _select->Release();
}

void ZEMDlgCombo::SetLine(const ZEMUnicodeString& text, int at) {
  if (at < 0 || at >= GetLineCount()) {
    _lines.push_back(text);
  } else {
    _lines.insert(_lines.begin() + at, text);
    if (_selected >= at) ++_selected;
  }
  Changed();
}

void ZEMDlgCombo::ClearLine() {
  _lines.clear();
  // Reset along with the lines, or the index would point past the end; no select notification is
  // sent.
  _selected = -1;
  Changed();
}

ZEMUnicodeString ZEMDlgCombo::GetLine(int line) const {
  return line >= 0 && line < GetLineCount() ? _lines[static_cast<std::size_t>(line)] : ZEMUnicodeString();
}

void ZEMDlgCombo::SetSelect(int line, int notify) {
  if (line < -1 || line >= GetLineCount()) return;
  _selected = line;
  Changed();
  if (notify) Notify(GetComboSelectNotification());
}

ZEMNotification* ZEMDlgCombo::GetComboSelectNotification() {
  return OwnNotification<ZEMDlgComboSelectNotification>(_select);
}

int ZEMDlgCombo::UserSelect(int line) {
  // Unlike SetSelect this refuses -1, so a user cannot clear the selection.
  if (line < 0 || line >= GetLineCount()) return 0;
  SetSelect(line, 1);
  return 1;
}

void ZEMDlgCombo::DumpState(std::string& line) const {
  for (int i = 0; i < GetLineCount(); ++i)
    line += (i == _selected ? " [*" : " [") + _lines[static_cast<std::size_t>(i)].ToUTF8() + "]";
}
