#pragma once
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMUnicodeString.h"

// A text editor. A multi-line one keeps its text as lines (0-based) and
// scrolls to a first visible line; the visible size is recorded only.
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

  // The selected range of a one-line text in characters (start == end is
  // the caret); kept within the text. SetText puts the caret at the end.
  void SetSelection(int start, int end);
  void GetSelection(int& start, int& end) const;

  // Sent when the user changes the text.
  ZEMNotification* GetEditModifyNotification();
  // The user's typing: the text replaces the field's, then the modify
  // notification goes.
  int UserType(const ZEMUnicodeString& text);

  // " lines=<n> first=<n>"
  void DumpState(std::string& line) const override;

private:
  void KeepFirstLineInside();

  std::vector<ZEMUnicodeString> _lines;
  int _firstLine = 0;
  int _visibleWidth = 0;
  int _visibleHeight = 0;
  int _selStart = 0;
  int _selEnd = 0;
  ZEMNotification* _modify = nullptr;
};
