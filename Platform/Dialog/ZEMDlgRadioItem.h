#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A menu item of a group of exclusive choices: the radio items that follow
// each other in one menu. Choosing one checks it, unchecks the others of
// its group (without notification) and sends its modify notification.
class ExportedByZEMDialog ZEMDlgRadioItem : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgRadioItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgRadioItem() override;

  // As ZEMDlgCheckItem::SetState; checking an item also unchecks the others
  // of its group.
  void SetState(unsigned long state, int notify);
  unsigned long GetState() const { return StoredState(); }

  ZEMNotification* GetRadIModifyNotification();

  void DumpState(std::string& line) const override;

protected:
  int UserActivate() override;

private:
  void UncheckGroup();
  ZEMNotification* _modify = nullptr;
};
