/*
 * Stores a table of texts and icons with a selection of row numbers. Texts, icons, widths and
 * column visibility are parallel vectors, so whatever adds or removes rows or columns must resize
 * them together. User actions are checked first and then go through SetSelect, which keeps the
 * selection ascending and free of duplicates and sends the select notification on request.
 */
#include "ZEMDlgMultiList.h"

#include <algorithm>

#include "ZEMDlgListActivateNotification.h"
#include "ZEMDlgListSelectNotification.h"

ZEMImplementClass(ZEMDlgMultiList, Component, ZEMDialog, Dialog);

ZEMDlgMultiList::ZEMDlgMultiList(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgMultiList::~ZEMDlgMultiList() {
  if (_select) _select->Release();
  if (_activate) _activate->Release();
}

void ZEMDlgMultiList::SetColumnTitles(const std::vector<ZEMUnicodeString>& titles) {
  _titles = titles;
  // Each per-column vector follows the new count: going from two titles to three gives every row
  // an empty third text and icon, width 0 and a shown column, while going back to two drops them.
  _widths.resize(_titles.size(), 0);
  for (auto& row : _rows) row.resize(_titles.size());
  for (auto& row : _icons) row.resize(_titles.size());
  _columnVisibility.resize(_titles.size(), ZEMDlgShow);
  Changed();
}

ZEMUnicodeString ZEMDlgMultiList::GetColumnTitle(int column) const {
  return column >= 0 && column < GetColumnCount() ? _titles[static_cast<std::size_t>(column)] : ZEMUnicodeString();
}

void ZEMDlgMultiList::SetColumnItem(int column, const ZEMUnicodeString& text, int row) {
  if (column < 0 || column >= GetColumnCount()) return;
  // With two rows, row -1 or 2 appends and the text lands in row 2; row 3 is ignored.
  if (row == -1 || row == GetLineCount()) {
    _rows.emplace_back(_titles.size());
    // The icon row is added with the text row because both are read with the same indexes.
    _icons.emplace_back(_titles.size());
    row = GetLineCount() - 1;
  } else if (row < 0 || row > GetLineCount()) {
    return;
  }
  _rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  Changed();
}

ZEMUnicodeString ZEMDlgMultiList::GetColumnItem(int column, int row) const {
  if (row < 0 || row >= GetLineCount() || column < 0 || column >= GetColumnCount()) return ZEMUnicodeString();
  return _rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ZEMDlgMultiList::ClearLine() {
  _rows.clear();
  _icons.clear();
  // The selection holds row numbers, which would point at nothing once the rows are gone. No
  // select notification is sent.
  _selected.clear();
  Changed();
}

void ZEMDlgMultiList::SetSelect(int row, int notify) {
  if (row < -1 || row >= GetLineCount()) return;
  // A null array with count 0 leaves the selection empty, and the notification is still sent if
  // asked for.
  if (row == -1) SetSelect(nullptr, 0, notify);
  else SetSelect(&row, 1, notify);
}

void ZEMDlgMultiList::SetSelect(const int* rows, int count, int notify) {
  // The old selection is replaced, not extended. A null array selects nothing.
  _selected.clear();
  for (int i = 0; rows && i < count; ++i)
    if (rows[i] >= 0 && rows[i] < GetLineCount()) _selected.push_back(rows[i]);
  // Sorting and removing duplicates keeps the order that DumpState's binary search relies on. In a
  // list of three rows, {2, 0, 2, 5} becomes {0, 2}: 5 is dropped above as outside, and the second
  // 2 here.
  std::sort(_selected.begin(), _selected.end());
  _selected.erase(std::unique(_selected.begin(), _selected.end()), _selected.end());
  Changed();
  if (notify) Notify(GetListSelectNotification());
}

int ZEMDlgMultiList::GetSelect(int* rows, int size) const {
  // With three rows selected and size 2, the first two are written and 2 is answered. A negative
  // size writes nothing and answers 0, as does a null array.
  const int count = std::min(size, GetSelectCount());
  for (int i = 0; rows && i < count; ++i) rows[i] = _selected[static_cast<std::size_t>(i)];
  return rows ? std::max(count, 0) : 0;
}

void ZEMDlgMultiList::SetColumnTextWidth(int column, int characters) {
  // Only recorded, so Changed is not called.
  if (column >= 0 && column < GetColumnCount()) _widths[static_cast<std::size_t>(column)] = characters;
}

int ZEMDlgMultiList::GetColumnTextWidth(int column) const {
  return column >= 0 && column < GetColumnCount() ? _widths[static_cast<std::size_t>(column)] : 0;
}

ZEMNotification* ZEMDlgMultiList::GetListSelectNotification() {
  return OwnNotification<ZEMDlgListSelectNotification>(_select);
}

ZEMNotification* ZEMDlgMultiList::GetListActivateNotification() {
  return OwnNotification<ZEMDlgListActivateNotification>(_activate);
}

int ZEMDlgMultiList::UserSelect(int row) {
  if (row < 0 || row >= GetLineCount()) return 0;
  SetSelect(row, 1);
  return 1;
}

int ZEMDlgMultiList::UserSelectSeveral(const std::vector<int>& rows) {
  std::vector<int> distinct = rows;
  std::sort(distinct.begin(), distinct.end());
  // Duplicates go before the count is tested, so {1, 1} is accepted by a single-selection list as
  // the one row 1.
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (distinct.empty() || (!IsMultiSelect() && distinct.size() > 1)) return 0;
  // All rows are checked before the selection is touched: one bad row refuses the whole action and
  // leaves the old selection in place, unlike SetSelect, which skips bad rows.
  for (int row : distinct)
    if (row < 0 || row >= GetLineCount()) return 0;
  SetSelect(distinct.data(), static_cast<int>(distinct.size()), 1);
  return 1;
}

int ZEMDlgMultiList::UserDoubleClick() {
  // Activation applies to the current selection, so without one nothing is sent.
  if (_selected.empty()) return 0;
  Notify(GetListActivateNotification());
  return 1;
}

void ZEMDlgMultiList::DumpState(std::string& line) const {
  for (int i = 0; i < GetLineCount(); ++i) {
    // A binary search suffices because the selection is kept ascending.
    line += std::binary_search(_selected.begin(), _selected.end(), i) ? " [*" : " [";
    const auto& row = _rows[static_cast<std::size_t>(i)];
    bool first = true;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (!IsColumnShown(static_cast<int>(c))) continue;
      // The separator depends on the first shown column, not on column 0: with column 0 hidden,
      // texts a, b, c give "[b | c]".
      line += first ? "" : " | ";
      first = false;
      if (const ZEMString& icon = _icons[static_cast<std::size_t>(i)][c]; !icon.IsEmpty())
        line += "{" + std::string(icon.ConvertToChar()) + "}";
      line += row[c].ToUTF8();
    }
    line += "]";
  }
}

void ZEMDlgMultiList::SetColumnVisibility(int column, unsigned long visibility) {
  // Values other than show and hide are ignored, so a column is in one of these two states.
  if (column < 0 || column >= GetColumnCount() || (visibility != ZEMDlgShow && visibility != ZEMDlgHide)) return;
  _columnVisibility[static_cast<std::size_t>(column)] = visibility;
  Changed();
}

bool ZEMDlgMultiList::IsColumnShown(int column) const {
  return column >= 0 && column < GetColumnCount() && _columnVisibility[static_cast<std::size_t>(column)] == ZEMDlgShow;
}

void ZEMDlgMultiList::SetColumnItemIcon(int column, const ZEMString& icon, int row) {
  // Unlike SetColumnItem, this never appends: row -1 or the row count is ignored, so the row must
  // exist first.
  if (row < 0 || row >= GetLineCount() || column < 0 || column >= GetColumnCount()) return;
  _icons[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = icon;
  Changed();
}

ZEMString ZEMDlgMultiList::GetColumnItemIcon(int column, int row) const {
  if (row < 0 || row >= GetLineCount() || column < 0 || column >= GetColumnCount()) return ZEMString("");
  return _icons[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
