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
  // The line shown at the top (scrolled to; kept within the lines).
  void SetFirstVisibleLine(int line);
  int GetFirstVisibleLine() const { return _firstVisible; }
  // Made with ZEMDlgListMultiSelect: the user may select several lines.
  bool IsMultiSelect() const;

  ZEMNotification* GetListSelectNotification();
  ZEMNotification* GetListActivateNotification();

  // Removes the line (nothing outside the lines); the selection follows.
  void RemoveLine(int line);

  void DumpState(std::string& line) const override;

  // Where line stands, in the list's own pixels: lines of 16 pixels one
  // under the other from the top, 8 pixels a character of the visible text
  // width wide (120 without one). Answers 0, or -1 (nothing set) outside the
  // lines. Drag targets find the line under a drop point with it.
  int GetLineRectangle(int line, int& left, int& top, int& width, int& height) const;
  static constexpr int kLineHeight = 16;

  // The line under the pointer when a contextual menu last opened on the
  // list (ZEMDialogDriver::OpenContextualMenuOnLine), as the pointer gave it:
  // -1, or the line count and beyond, below the last line.
  int GetContextualLine() const { return _contextualLine; }

protected:
  friend class ZEMDialogDriver;
  int UserSelect(int line) override;
  // Activates the selected line; nothing without one.
  int UserDoubleClick() override;
  // Several lines at once, only in a list that allows it; 0 (nothing
  // changes) for none, a line outside the list or several in another list.
  int UserSelectSeveral(const std::vector<int>& lines) override;

private:
  std::vector<ZEMUnicodeString> _lines;
  // Ascending.
  std::vector<int> _selected;
  int _width = 0;
  int _height = 0;
  int _firstVisible = 0;
  ZEMNotification* _select = nullptr;
  ZEMNotification* _activate = nullptr;
  int _contextualLine = -1;
};
