#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A button that the user presses; pressing it runs its immediate-press hook
// (OnImmediate), then sends its activate notification. While the
// application is busy (a long task runs inside one callback) a press runs
// the hook alone, at once (ZEMDialogDriver::PressImmediate): that is how
// such a button can still reach the running task.
class ExportedByZEMDialog ZEMDlgPushButton : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgPushButton(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgPushButton() override;

  ZEMNotification* GetPushBActivateNotification();

protected:
  friend class ZEMDialogDriver;
  // The immediate-press hook; this base does nothing.
  virtual void OnImmediate();
  int UserActivate() override;

private:
  ZEMNotification* _activate = nullptr;
};
