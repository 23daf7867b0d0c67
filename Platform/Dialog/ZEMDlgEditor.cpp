/*
 * Stores the text only as lines and joins them when the whole is asked for, so SetText, typing and
 * SetValue all go through the same split. ReadNumber alone decides what counts as a number, both
 * for GetValue and for typing into a numeric editor. Calls that can shorten the list bring the
 * first visible line back into range before they report the change.
 */
#include "ZEMDlgEditor.h"

#include <charconv>
#include <cmath>
#include <string>

#include "ZEMDlgEditModifyNotification.h"

ZEMImplementClass(ZEMDlgEditor, Component, ZEMDialog, Dialog);

ZEMDlgEditor::ZEMDlgEditor(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgEditor::~ZEMDlgEditor() {
  if (_modify) _modify->Release();
}

void ZEMDlgEditor::SetValue(double value) {
  if (!std::isfinite(value)) return;
  char text[64];
  // to_chars ignores the locale, so the decimal sign is the point that ReadNumber expects; 64
  // characters are enough for the shortest form of a double.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return;
  SetText(ZEMUnicodeString::FromUTF8(std::string(text, end)));
}

int ZEMDlgEditor::ReadNumber(const ZEMUnicodeString& text, double& value) {
  const std::string digits = text.ToUTF8();
  std::size_t first = digits.find_first_not_of(" \t");
  std::size_t last = digits.find_last_not_of(" \t");
  if (first == std::string::npos) return 0;
  const char* begin = digits.data() + first;
  const char* end = digits.data() + last + 1;
  // from_chars takes a leading minus but no plus, so a plus is skipped by hand.
  if (*begin == '+') ++begin;
  double read = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, read);
  // stop must reach the end, so "12 mm" is refused. from_chars also reads "inf" and "nan", which
  // the last test drops. On failure value keeps what it held.
  if (error != std::errc() || stop != end || !std::isfinite(read)) return 0;
  value = read;
  return 1;
}

double ZEMDlgEditor::GetValue() const {
  double value = 0.0;
  return ReadNumber(GetText(), value) ? value : 0.0;
}

void ZEMDlgEditor::SetSelection(int start, int end) {
  // Counted in UTF-16 units, with one for each break between lines.
  const int length = static_cast<int>(GetText().u16().size());
  if (start < 0) start = end = -1;
  else {
    // Start is limited first because end is then held against it: in a text of length 5, (7, 3)
    // becomes (5, 5).
    if (start > length) start = length;
    if (end < 0 || end > length) end = length;
    if (end < start) end = start;
  }
  _selectionStart = start;
  _selectionEnd = end;
  Changed();
}

ZEMNotification* ZEMDlgEditor::GetEditModifyNotification() {
  return OwnNotification<ZEMDlgEditModifyNotification>(_modify);
}

int ZEMDlgEditor::UserType(const ZEMUnicodeString& text) {
  double value = 0.0;
  if ((GetStyle() & ZEMDlgEditorNumeric) && !ReadNumber(text, value)) return 0;
  SetText(text);
  // Only typing sends this; SetText and SetValue do not.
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
  // Without this, clearing the last line while it is the first visible one would leave _firstLine
  // past the end.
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
  // What follows the last break is a line too, even when empty: "a\n" gives "a" and an empty line,
  // and GetText returns "a\n" again.
  if (!text.IsEmpty()) _lines.push_back(ZEMUnicodeString(line));
  KeepFirstLineInside();
  Changed();
}

void ZEMDlgEditor::SetFirstLine(int position) {
  _firstLine = position;
  KeepFirstLineInside();
  Changed();
}

void ZEMDlgEditor::KeepFirstLineInside() {
  // With no lines this gives -1, which the next test brings back to 0, so the order matters.
  if (_firstLine > GetLineCount() - 1) _firstLine = GetLineCount() - 1;
  if (_firstLine < 0) _firstLine = 0;
}

void ZEMDlgEditor::DumpState(std::string& line) const {
  line += " lines=" + std::to_string(GetLineCount()) + " first=" + std::to_string(_firstLine);
}
