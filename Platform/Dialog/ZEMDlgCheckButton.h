#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A two-state button (toolbar command buttons are check buttons). A click
// toggles the state and sends the modify notification; a double click sends
// the double-click notification.
class ExportedByZEMDialog ZEMDlgCheckButton : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgCheckButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgCheckButton() override;

  // ZEMDlgChecked or ZEMDlgUnchecked (other values are ignored); with
  // notify non-zero the modify notification is sent, also when the state
  // does not change.
  void SetState(unsigned long state, int notify);
  unsigned long GetState() const { return StoredState(); }

  ZEMNotification* GetChkBModifyNotification();
  ZEMNotification* GetChkBDoubleClickNotification();

  void DumpState(std::string& line) const override;

protected:
  int UserActivate() override;
  int UserDoubleClick() override;

private:
  ZEMNotification* _modify = nullptr;
  ZEMNotification* _doubleClick = nullptr;
};
