#pragma once
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMUnicodeString.h"

// The style of an editor that holds a number.
inline constexpr ZEMDlgStyle ZEMDlgEditorNumeric = 0x20000;

// A text editor. A multi-line one keeps its text as lines (0-based) and
// scrolls to a first visible line; the visible size is recorded only.
//
// The user's typing replaces the text and sends the modify notification; a
// numeric editor (ZEMDlgEditorNumeric) takes only a finite number and
// keeps its old text otherwise. The selected part of the text is recorded
// (start and end in characters, -1 -1 none).
class ExportedByZEMDialog ZEMDlgEditor : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgEditor(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgEditor() override;

  // position -1 appends a line; an existing position replaces that line;
  // any other position is ignored.
  void SetLine(const ZEMUnicodeString& text, int position = -1);
  // Removes the line at position (ignored outside the lines).
  void ClearLine(int position);
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // Empty outside the lines.
  ZEMUnicodeString GetLine(int position) const;
  // The lines joined by "\n".
  ZEMUnicodeString GetText() const;
  // Replaces every line by the lines of text (split at "\n"); an empty
  // text leaves no line.
  void SetText(const ZEMUnicodeString& text);

  // Scrolls so that the line at position is the first visible one; kept
  // within the lines (0 when there are none).
  void SetFirstLine(int position);
  int GetFirstLine() const { return _firstLine; }

  // In characters and in lines.
  void SetVisibleTextWidth(int characters) { _visibleWidth = characters; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleTextHeight(int lines) { _visibleHeight = lines; }
  int GetVisibleTextHeight() const { return _visibleHeight; }
  // The widest a line may be, in characters (0: no limit); recorded only.
  void SetMaxWidth(int characters) { _maxWidth = characters; }
  int GetMaxWidth() const { return _maxWidth; }

  // The number shown (shortest text that reads back the same); a value
  // that is not finite is ignored.
  void SetValue(double value);
  // The text as a number; 0 when it is none.
  double GetValue() const;
  // end -1 is the end of the text; ClearSelection selects nothing.
  void SetSelection(int start, int end);
  void ClearSelection() { SetSelection(-1, -1); }
  int GetSelectionStart() const { return _selectionStart; }
  int GetSelectionEnd() const { return _selectionEnd; }
  ZEMNotification* GetEditModifyNotification();
  // 1 when text is a finite number (blanks around it allowed).
  static int ReadNumber(const ZEMUnicodeString& text, double& value);

  // " lines=<n> first=<n>"
  void DumpState(std::string& line) const override;

protected:
  friend class ZEMDialogDriver;
  // 0 (nothing changes) for a numeric editor given no finite number.
  virtual int UserType(const ZEMUnicodeString& text);

private:
  void KeepFirstLineInside();

  std::vector<ZEMUnicodeString> _lines;
  int _firstLine = 0;
  int _visibleWidth = 0;
  int _visibleHeight = 0;
  int _maxWidth = 0;
  int _selectionStart = -1;
  int _selectionEnd = -1;
  ZEMNotification* _modify = nullptr;
};
