#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A button of a group of exclusive choices: the radio buttons of one parent
// widget, wherever they stand among its other children. The user's click
// on an unchecked one first unchecks the checked ones of its group, each
// sending its modify notification, then checks it and sends its own; a
// click on a checked one changes nothing.
class ExportedByZEMDialog ZEMDlgRadioButton : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgRadioButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgRadioButton() override;

  // ZEMDlgChecked or ZEMDlgUnchecked (other values are ignored). Checking
  // one unchecks the others of its group without notifying them; with
  // notify non-zero this one's modify notification is sent, also when the
  // state does not change.
  void SetState(unsigned long state, int notify);
  unsigned long GetState() const { return StoredState(); }

  ZEMNotification* GetRadBModifyNotification();

  void DumpState(std::string& line) const override;

protected:
  int UserActivate() override;

private:
  // The checked radio buttons of the group, this one left out.
  std::vector<ZEMDlgRadioButton*> CheckedOthers() const;

  ZEMNotification* _modify = nullptr;
};
