#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmNotify.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMToolbarLevels;

// "RestoreWarning": asks whether the toolbar the customise dialog chose
// (ZEMCurrentContainer, taken when the box is built) goes back to its saved
// version, the same-named sibling behind it. OK takes the user's version
// out of its level and lets it go; a shown toolbar's window then shows the
// saved buttons, and the saved version becomes ZEMCurrentContainer. A
// declared toolbar and the frame's menu bar are never restored. The box
// ends itself, and the customise dialog refreshes its pages.
class ExportedByZEMApplicationFrame ZEMRestoreToolBar : public ZEMFrmNotify {
  ZEMDeclareClass;

public:
  ZEMRestoreToolBar();
  ~ZEMRestoreToolBar() override;
  ZEMString GetResourceFilename(int level) const override;

  void RestoreCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMCmdContainer* GetToolbar() const { return _toolbar.Get(); }

private:
  void Restore(ZEMCmdContainer* toolbar, ZEMCmdAccess* next);
  // false when the toolbar could not be taken out.
  bool Replace(ZEMCmdContainer* toolbar, ZEMCmdAccess* previous, int level);

  ZEMToolbarLevels* _levels = nullptr;
  ZEMWeakRef<ZEMCmdContainer> _toolbar;
};
