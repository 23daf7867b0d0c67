#pragma once
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMUnicodeString.h"

// A list of rows of several columns, with column titles. The user selects
// one row, or several when the list has the style bit
// ZEMDlgListMultiSelect; double-clicking activates the selection. Rows,
// columns and the selection are 0-based; the selection is always given in
// row order.
class ExportedByZEMDialog ZEMDlgMultiList : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgMultiList(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgMultiList() override;

  // The columns are as many as the titles; rows keep their texts of the
  // columns that stay.
  void SetColumnTitles(const std::vector<ZEMUnicodeString>& titles);
  int GetColumnCount() const { return static_cast<int>(_titles.size()); }
  ZEMUnicodeString GetColumnTitle(int column) const;

  // Sets the text of a column in row; row -1 (or the row count) appends a
  // new row, whose other columns are empty. Ignored for a column outside
  // the columns or another row.
  void SetColumnItem(int column, const ZEMUnicodeString& text, int row = -1);
  // Empty outside the rows or columns.
  ZEMUnicodeString GetColumnItem(int column, int row) const;
  int GetLineCount() const { return static_cast<int>(_rows.size()); }
  // Every row goes, and the selection.
  void ClearLine();

  // Selects the one row (-1 none; ignored outside the rows).
  void SetSelect(int row, int notify);
  // Selects the rows given (those outside the rows are ignored, and so is
  // the order); with notify non-zero the select notification is sent.
  void SetSelect(const int* rows, int count, int notify);
  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  // The selected rows in order, at most size of them; answers how many.
  int GetSelect(int* rows, int size) const;

  // Recorded only.
  void SetVisibleLineCount(int lines) { _visibleLines = lines; }
  int GetVisibleLineCount() const { return _visibleLines; }
  void SetVisibleColumnCount(int columns) { _visibleColumns = columns; }
  int GetVisibleColumnCount() const { return _visibleColumns; }
  void SetColumnTextWidth(int column, int characters);
  int GetColumnTextWidth(int column) const;

  bool IsMultiSelect() const { return (GetStyle() & ZEMDlgListMultiSelect) != 0; }

  ZEMNotification* GetListSelectNotification();
  ZEMNotification* GetListActivateNotification();

  // Each row in brackets, its columns separated by " | ", the selected ones
  // starred: " [a | b] [*c | d]".
  void DumpState(std::string& line) const override;

  // A hidden column (ZEMDlgHide) keeps its texts; it is neither shown nor
  // dumped. Ignored outside the columns.
  void SetColumnVisibility(int column, unsigned long visibility);
  bool IsColumnShown(int column) const;
  // The icon a cell shows before its text ("" for none). Ignored outside
  // the rows or columns; a new row has no icons.
  void SetColumnItemIcon(int column, const ZEMString& icon, int row);
  ZEMString GetColumnItemIcon(int column, int row) const;

  // The row under the pointer when a contextual menu last opened on the
  // list (ZEMDialogDriver::OpenContextualMenuOnLine), as the pointer gave it.
  int GetContextualLine() const { return _contextualLine; }

protected:
  friend class ZEMDialogDriver;
  int UserSelect(int row) override;
  // Several rows at once: refused (0) by a list without multiple
  // selection unless they are one row, and when a row is outside.
  int UserSelectSeveral(const std::vector<int>& rows) override;
  int UserDoubleClick() override;

private:
  std::vector<ZEMUnicodeString> _titles;
  std::vector<std::vector<ZEMUnicodeString>> _rows;
  std::vector<int> _widths;
  // Ascending.
  std::vector<int> _selected;
  int _visibleLines = 0;
  int _visibleColumns = 0;
  ZEMNotification* _select = nullptr;
  ZEMNotification* _activate = nullptr;
  int _contextualLine = -1;
  std::vector<unsigned long> _columnVisibility;
  std::vector<std::vector<ZEMString>> _icons;
};
