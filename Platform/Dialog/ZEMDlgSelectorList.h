#pragma once
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMUnicodeString.h"

// A list of text lines of which the user selects one, or the caller several;
// double-clicking a line activates it. Lines and the selection are 0-based;
// -1 is no line.
class ExportedByZEMDialog ZEMDlgSelectorList : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgSelectorList(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgSelectorList() override;

  // Appends the line (at -1 or past the end), else inserts it before
  // line at. mode is recorded only.
  void SetLine(const ZEMUnicodeString& text, int at = -1, int mode = 0);
  // Every line goes, and the selection.
  void ClearLine();
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // Empty outside the lines.
  ZEMUnicodeString GetLine(int line) const;

  // Selects line (-1 none; ignored outside the lines); with notify
  // non-zero the select notification is sent.
  void SetSelect(int line, int notify);
  // The first selected line, -1 for none.
  int GetSelect() const { return _selected.empty() ? -1 : _selected.front(); }
  // Selects the lines given (those outside the lines are ignored, and so is
  // the order); with notify non-zero the select notification is sent.
  void SetSelect(const int* lines, int count, int notify);
  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  // The selected lines in order, at most size of them; answers how many.
  int GetSelect(int* lines, int size) const;

  void SetVisibleTextWidth(int characters) { _width = characters; }
  void SetVisibleLineCount(int lines) { _height = lines; }
  int GetVisibleTextWidth() const { return _width; }
  int GetVisibleLineCount() const { return _height; }

  ZEMNotification* GetListSelectNotification();
  ZEMNotification* GetListActivateNotification();

  // Removes the line (nothing outside the lines); the selection follows.
  void RemoveLine(int line);
  // The line shown at the top (0 until set; ignored outside the lines).
  void SetFirstVisibleLine(int line);
  int GetFirstVisibleLine() const { return _top; }

  void DumpState(std::string& line) const override;

protected:
  int UserSelect(int line) override;
  // Activates the selected line; nothing without one.
  int UserDoubleClick() override;

private:
  std::vector<ZEMUnicodeString> _lines;
  // Ascending.
  std::vector<int> _selected;
  int _width = 0;
  int _height = 0;
  ZEMNotification* _select = nullptr;
  ZEMNotification* _activate = nullptr;
  int _top = 0;
};
