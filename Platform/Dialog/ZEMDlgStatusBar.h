#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// The status bar of a window: a title, the status text (what the user is
// told now), a temporary text shown over it until the next status text, and
// an optional power-input field (a label and the text the user typed,
// announced by the edit-modify notification).
class ExportedByZEMDialog ZEMDlgStatusBar : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgStatusBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgStatusBar() override;

  // Also ends a temporary text.
  void SetStatusText(const ZEMUnicodeString& text);
  const ZEMUnicodeString& GetStatusText() const { return _text; }
  void SetTemporaryText(const ZEMUnicodeString& text) {
    _temporary = text;
    Changed();
  }
  const ZEMUnicodeString& GetTemporaryText() const { return _temporary; }

  // 1 shows the power-input field.
  void SetPowerInputMode(int mode) {
    _powerInputMode = mode;
    Changed();
  }
  int GetPowerInputMode() const { return _powerInputMode; }
  void SetPowerInputLabel(const ZEMUnicodeString& label) {
    _powerInputLabel = label;
    Changed();
  }
  const ZEMUnicodeString& GetPowerInputLabel() const { return _powerInputLabel; }
  const ZEMUnicodeString& GetPowerInputText() const { return _powerInputText; }
  ZEMNotification* GetEditModifyNotification();

  // " text=\"...\"" when there is a status text, " temporary=\"...\"" when
  // a temporary text shows, " powerInput" in power-input mode.
  void DumpState(std::string& line) const override;

private:
  friend class ZEMDialogDriver;
  // The user typed text into the power-input field (only in that mode).
  int UserTypePowerInput(const ZEMUnicodeString& text);

  ZEMUnicodeString _text;
  ZEMUnicodeString _temporary;
  int _powerInputMode = 0;
  ZEMUnicodeString _powerInputLabel;
  ZEMUnicodeString _powerInputText;
  ZEMNotification* _editModify = nullptr;
};
