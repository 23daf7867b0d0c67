#include "ZEMDlgEditor.h"

#include <algorithm>
#include <string>

#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMDlgEditor, Component, ZEMDialog, Dialog);

ZEMDlgEditor::ZEMDlgEditor(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgEditor::~ZEMDlgEditor() {
  if (_modify) _modify->Release();
}

void ZEMDlgEditor::SetSelection(int start, int end) {
  const int size = static_cast<int>(GetText().u16().size());
  _selStart = std::clamp(start, 0, size);
  _selEnd = std::clamp(end, 0, size);
  if (_selEnd < _selStart) std::swap(_selStart, _selEnd);
}

void ZEMDlgEditor::GetSelection(int& start, int& end) const {
  start = _selStart;
  end = _selEnd;
}

ZEMNotification* ZEMDlgEditor::GetEditModifyNotification() {
  if (!_modify)
    _modify = new ZEMNotification(ZEMMetaClass::DeclareEvent("ZEMDlgEditModifyNotification", nullptr, "Dialog"));
  return _modify;
}

int ZEMDlgEditor::UserType(const ZEMUnicodeString& text) {
  SetText(text);
  Notify(GetEditModifyNotification());
  return 1;
}

void ZEMDlgEditor::SetLine(const ZEMUnicodeString& text, int position) {
  if (position == -1) _lines.push_back(text);
  else if (position >= 0 && position < GetLineCount()) _lines[static_cast<std::size_t>(position)] = text;
  else return;
  Changed();
}

void ZEMDlgEditor::ClearLine(int position) {
  if (position < 0 || position >= GetLineCount()) return;
  _lines.erase(_lines.begin() + position);
  KeepFirstLineInside();
  Changed();
}

ZEMUnicodeString ZEMDlgEditor::GetLine(int position) const {
  if (position < 0 || position >= GetLineCount()) return ZEMUnicodeString();
  return _lines[static_cast<std::size_t>(position)];
}

ZEMUnicodeString ZEMDlgEditor::GetText() const {
  std::u16string text;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    if (i) text += u'\n';
    text += _lines[i].u16();
  }
  return ZEMUnicodeString(std::move(text));
}

void ZEMDlgEditor::SetText(const ZEMUnicodeString& text) {
  _lines.clear();
  std::u16string line;
  for (char16_t c : text.u16()) {
    if (c != u'\n') {
      line += c;
      continue;
    }
    _lines.push_back(ZEMUnicodeString(line));
    line.clear();
  }
  if (!text.IsEmpty()) _lines.push_back(ZEMUnicodeString(line));
  _selStart = _selEnd = static_cast<int>(text.u16().size());
  KeepFirstLineInside();
  Changed();
}

void ZEMDlgEditor::SetFirstLine(int position) {
  _firstLine = position;
  KeepFirstLineInside();
  Changed();
}

void ZEMDlgEditor::KeepFirstLineInside() {
  if (_firstLine > GetLineCount() - 1) _firstLine = GetLineCount() - 1;
  if (_firstLine < 0) _firstLine = 0;
}

void ZEMDlgEditor::DumpState(std::string& line) const {
  line += " lines=" + std::to_string(GetLineCount()) + " first=" + std::to_string(_firstLine);
}
