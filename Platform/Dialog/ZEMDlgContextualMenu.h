#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMSysWeakRef.h"

// A menu that opens on a widget (its parent, or a child of its parent) and
// closes again. It is hidden until opened; opening and closing set its
// visibility and send its visibility notification.
class ExportedByZEMDialog ZEMDlgContextualMenu : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgContextualMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgContextualMenu() override;

  // The widget the menu was last opened on, null before the first opening
  // or once that widget is gone.
  ZEMDialog* GetDialog() const { return _on.Get(); }

  ZEMNotification* GetVisibilityNotification();

protected:
  int UserOpen(ZEMDialog* on) override;
  int UserClose() override;

private:
  ZEMWeakRef<ZEMDialog> _on;
  ZEMNotification* _visibility = nullptr;
};
