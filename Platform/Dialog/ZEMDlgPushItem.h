#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A menu item that the user chooses; choosing it sends its menu-activate
// notification.
class ExportedByZEMDialog ZEMDlgPushItem : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgPushItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgPushItem() override;

  ZEMNotification* GetMenuIActivateNotification();

protected:
  int UserActivate() override;

private:
  ZEMNotification* _activate = nullptr;
};
