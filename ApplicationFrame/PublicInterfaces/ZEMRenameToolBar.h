#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;
class ZEMDlgEditor;
class l_ZEMApplicationFrame;

// "RenameToolBar": gives the toolbar the customise dialog chose
// (ZEMCurrentContainer, taken when the dialog is built) a new title. A title
// the customise dialog's toolbar list shows already, the toolbar's own
// included, is refused with the box "RenameError" and the dialog stays
// open; otherwise the toolbar keeps its declared state behind it
// (SaveClone) and takes the title, its window too. The customise dialog
// refreshes its pages when the dialog goes.
class ExportedByZEMApplicationFrame ZEMRenameToolBar : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  ZEMRenameToolBar();
  ~ZEMRenameToolBar() override;

  // Makes the dialog sensitive again; answers 0.
  int Activate(ZEMCommand* from, ZEMNotification* notification) override;
  ZEMString GetResourceFilename(int level) const override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void NotifyModeCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMDlgEditor* GetNameField() const { return _newName; }
  ZEMCmdContainer* GetToolbar() const { return _toolbar.Get(); }

private:
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMDlgEditor* _newName = nullptr;
  ZEMWeakRef<ZEMCmdContainer> _toolbar;
};
