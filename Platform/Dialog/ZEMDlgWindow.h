#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

class ZEMInteractiveApplication;

// A window: a toolbar, a document window, a message box. A top-level window
// may be made on the interactive application, which is then its father
// command (it is destroyed with the application). Closing it by the user
// sends its close notification.
class ExportedByZEMDialog ZEMDlgWindow : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgWindow(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ZEMDlgWindow(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgWindow() override;

  ZEMNotification* GetWindCloseNotification();

protected:
  int UserClose() override;

private:
  ZEMNotification* _close = nullptr;
};
