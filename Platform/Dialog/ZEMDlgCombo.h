#pragma once
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMUnicodeString.h"

// A drop-down list showing one chosen line of its lines. Lines and the
// selection are 0-based; -1 is no line.
class ExportedByZEMDialog ZEMDlgCombo : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgCombo(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgCombo() override;

  // Appends the line (at -1 or past the end), else inserts it before line
  // at (the selection follows its line).
  void SetLine(const ZEMUnicodeString& text, int at = -1);
  // Every line goes, and the selection.
  void ClearLine();
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // Empty outside the lines.
  ZEMUnicodeString GetLine(int line) const;

  // Selects line (-1 none; ignored outside the lines); with notify
  // non-zero the select notification is sent.
  void SetSelect(int line, int notify);
  int GetSelect() const { return _selected; }

  // In characters and in lines of the drop-down part; recorded only.
  void SetVisibleTextWidth(int characters) { _width = characters; }
  int GetVisibleTextWidth() const { return _width; }
  void SetVisibleTextHeight(int lines) { _height = lines; }
  int GetVisibleTextHeight() const { return _height; }

  ZEMNotification* GetComboSelectNotification();

  // Each line in brackets, the selected one starred: " [a] [*b]".
  void DumpState(std::string& line) const override;

protected:
  int UserSelect(int line) override;

private:
  std::vector<ZEMUnicodeString> _lines;
  int _selected = -1;
  int _width = 0;
  int _height = 0;
  ZEMNotification* _select = nullptr;
};
