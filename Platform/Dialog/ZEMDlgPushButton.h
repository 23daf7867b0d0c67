#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A button that the user presses; pressing it sends its activate
// notification.
class ExportedByZEMDialog ZEMDlgPushButton : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgPushButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgPushButton() override;

  ZEMNotification* GetPushBActivateNotification();

protected:
  int UserActivate() override;

private:
  ZEMNotification* _activate = nullptr;
};
