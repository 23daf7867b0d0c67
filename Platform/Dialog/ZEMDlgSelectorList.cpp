/*
 * Keeps text lines together with a sorted, duplicate-free list of selected indices, and shifts
 * those indices as lines are inserted or removed. User actions check their input and then go
 * through the SetSelect overloads with notification on, so user and caller share one path. A
 * double-click only announces the selection. The ascending order is a requirement: GetSelect takes
 * the front as the first line, and DumpState searches by bisection.
 */
#include "ZEMDlgSelectorList.h"

#include <algorithm>

#include "ZEMDlgConstants.h"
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
    // Selected indices move with their lines: with 2 and 5 selected, inserting at 3 gives 2 and 6.
    for (int& selected : _selected)
      if (selected >= at) ++selected;
  }
  Changed();
}

void ZEMDlgSelectorList::ClearLine() {
  _lines.clear();
  _selected.clear();
  _firstVisible = 0;
  Changed();
}

void ZEMDlgSelectorList::RemoveLine(int line) {
  if (line < 0 || line >= GetLineCount()) return;
  _lines.erase(_lines.begin() + line);
  // Must precede the shift. With 3 and 4 selected, removing 3 leaves 4, which becomes 3; shifting
  // first would turn both into 3 and erase both.
  std::erase(_selected, line);
  for (int& selected : _selected)
    if (selected > line) --selected;
  if (_firstVisible >= GetLineCount()) _firstVisible = GetLineCount() > 0 ? GetLineCount() - 1 : 0;
  Changed();
}

ZEMUnicodeString ZEMDlgSelectorList::GetLine(int line) const {
  return line >= 0 && line < GetLineCount() ? _lines[static_cast<std::size_t>(line)] : ZEMUnicodeString();
}

void ZEMDlgSelectorList::SetSelect(int line, int notify) {
  if (line < -1 || line >= GetLineCount()) return;
  _selected.clear();
  if (line >= 0) _selected.push_back(line);
  Changed();
  if (notify) Notify(GetListSelectNotification());
}

void ZEMDlgSelectorList::SetSelect(const int* lines, int count, int notify) {
  _selected.clear();
  // A null array selects nothing, so it clears the selection.
  for (int i = 0; lines && i < count; ++i)
    if (lines[i] >= 0 && lines[i] < GetLineCount()) _selected.push_back(lines[i]);
  // Restores the order the other methods rely on: 4, 1, 4 becomes 1, 4.
  std::sort(_selected.begin(), _selected.end());
  _selected.erase(std::unique(_selected.begin(), _selected.end()), _selected.end());
  Changed();
  if (notify) Notify(GetListSelectNotification());
}

int ZEMDlgSelectorList::GetSelect(int* lines, int size) const {
  // A negative size makes count negative, which skips the loop and is answered as 0.
  const int count = std::min(size, GetSelectCount());
  for (int i = 0; lines && i < count; ++i) lines[i] = _selected[static_cast<std::size_t>(i)];
  return lines ? std::max(count, 0) : 0;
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
  if (_selected.empty()) return 0;
  Notify(GetListActivateNotification());
  return 1;
}

bool ZEMDlgSelectorList::IsMultiSelect() const { return (GetStyle() & ZEMDlgListMultiSelect) != 0; }

int ZEMDlgSelectorList::UserSelectSeveral(const std::vector<int>& lines) {
  std::vector<int> distinct = lines;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // Counted after duplicates are dropped, so one line given twice is still accepted in a
  // single-selection list.
  if (distinct.empty() || (!IsMultiSelect() && distinct.size() > 1)) return 0;
  // Checked before anything changes, because SetSelect would skip a bad line rather than refuse
  // the whole request.
  for (int line : distinct)
    if (line < 0 || line >= GetLineCount()) return 0;
  SetSelect(distinct.data(), static_cast<int>(distinct.size()), 1);
  return 1;
}

void ZEMDlgSelectorList::DumpState(std::string& line) const {
  for (int i = 0; i < GetLineCount(); ++i)
    line += (std::binary_search(_selected.begin(), _selected.end(), i) ? " [*" : " [") +
            _lines[static_cast<std::size_t>(i)].ToUTF8() + "]";
}

int ZEMDlgSelectorList::GetLineRectangle(int line, int& left, int& top, int& width, int& height) const {
  if (line < 0 || line >= GetLineCount()) return -1;
  left = 0;
  top = line * kLineHeight;
  width = _width > 0 ? _width * 8 : 120;
  height = kLineHeight;
  return 0;
}

void ZEMDlgSelectorList::SetFirstVisibleLine(int line) {
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds
  // in order.
  _firstVisible = std::clamp(line, 0, std::max(GetLineCount() - 1, 0));
  Changed();
}
