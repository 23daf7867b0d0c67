#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A menu item with a check mark; choosing it toggles the mark and sends its
// modify notification.
class ExportedByZEMDialog ZEMDlgCheckItem : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgCheckItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgCheckItem() override;

  // ZEMDlgChecked or ZEMDlgUnchecked (other values are ignored); with
  // notify non-zero the modify notification is sent, also when the state
  // does not change.
  void SetState(unsigned long state, int notify);
  unsigned long GetState() const { return StoredState(); }

  ZEMNotification* GetChkIModifyNotification();

  void DumpState(std::string& line) const override;

protected:
  int UserActivate() override;

private:
  ZEMNotification* _modify = nullptr;
};
