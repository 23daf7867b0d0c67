#include "ZEMDlgSelectorList.h"

#include "ZEMDlgListActivateNotification.h"
#include "ZEMDlgListSelectNotification.h"

ZEMImplementClass(ZEMDlgSelectorList, Component, ZEMDialog, Dialog);

ZEMDlgSelectorList::ZEMDlgSelectorList(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgSelectorList::~ZEMDlgSelectorList() {
  if (_select) _select->Release();
  if (_activate) _activate->Release();
}

void ZEMDlgSelectorList::SetLine(const ZEMUnicodeString& text, int at, int) {
  if (at < 0 || at >= GetLineCount()) _lines.push_back(text);
  else {
    _lines.insert(_lines.begin() + at, text);
    if (_selected >= at) ++_selected;
  }
  Changed();
}

void ZEMDlgSelectorList::ClearLine() {
  _lines.clear();
  _selected = -1;
  Changed();
}

ZEMUnicodeString ZEMDlgSelectorList::GetLine(int line) const {
  return line >= 0 && line < GetLineCount() ? _lines[static_cast<std::size_t>(line)] : ZEMUnicodeString();
}

void ZEMDlgSelectorList::SetSelect(int line, int notify) {
  if (line < -1 || line >= GetLineCount()) return;
  _selected = line;
  Changed();
  if (notify) Notify(GetListSelectNotification());
}

ZEMNotification* ZEMDlgSelectorList::GetListSelectNotification() {
  return OwnNotification<ZEMDlgListSelectNotification>(_select);
}

ZEMNotification* ZEMDlgSelectorList::GetListActivateNotification() {
  return OwnNotification<ZEMDlgListActivateNotification>(_activate);
}

int ZEMDlgSelectorList::UserSelect(int line) {
  if (line < 0 || line >= GetLineCount()) return 0;
  SetSelect(line, 1);
  return 1;
}

int ZEMDlgSelectorList::UserDoubleClick() {
  if (_selected < 0) return 0;
  Notify(GetListActivateNotification());
  return 1;
}

void ZEMDlgSelectorList::DumpState(std::string& line) const {
  for (int i = 0; i < GetLineCount(); ++i)
    line += (i == _selected ? " [*" : " [") + _lines[static_cast<std::size_t>(i)].ToUTF8() + "]";
}
