/*
 * Keeps the texts of the status bar and its power-input field, and reports a change whenever one
 * is replaced. Typed input is stored before it is announced, so a receiver of the notification can
 * already read it with GetPowerInputText.
 */
#include "ZEMDlgStatusBar.h"

#include "ZEMDialogDump.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMDlgStatusBar, Component, ZEMDialog, Dialog);

ZEMDlgStatusBar::ZEMDlgStatusBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgStatusBar::~ZEMDlgStatusBar() {
  if (_editModify) _editModify->Release();
}

void ZEMDlgStatusBar::SetStatusText(const ZEMUnicodeString& text) {
  _text = text;
  _temporary = ZEMUnicodeString();
  Changed();
}

ZEMNotification* ZEMDlgStatusBar::GetEditModifyNotification() {
  // Made at the first request and kept until the destructor releases it. It is a plain
  // ZEMNotification whose event is declared by name, not a subclass.
  if (!_editModify)
    _editModify = new ZEMNotification(ZEMMetaClass::DeclareEvent("ZEMDlgEditModifyNotification", nullptr, "Dialog"));
  return _editModify;
}

int ZEMDlgStatusBar::UserTypePowerInput(const ZEMUnicodeString& text) {
  if (_powerInputMode != 1) return 0;
  _powerInputText = text;
  Changed();
  Notify(GetEditModifyNotification());
  return 1;
}

void ZEMDlgStatusBar::DumpState(std::string& line) const {
  if (!_text.IsEmpty()) {
    line += " text=";
    ZEMDialogDumpQuote(line, _text.ToUTF8());
  }
  if (!_temporary.IsEmpty()) {
    line += " temporary=";
    ZEMDialogDumpQuote(line, _temporary.ToUTF8());
  }
  if (_powerInputMode == 1) line += " powerInput";
}
