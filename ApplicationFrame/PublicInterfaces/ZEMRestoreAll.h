#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmNotify.h"
#include "ZEMString.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMToolbarLevels;

// "RestoreAll": asks whether every toolbar of the global workshop, the
// current workshop and its current workbench (as they were when the box was
// built) goes back to its declared state. Mode "contents": the user's
// toolbars go, the changed declared ones give way to their saved versions.
// Mode "position": each toolbar is shown or hidden as it starts, forgets its
// window settings, the toolbar the workbench removes is hidden, and the
// main window docks its toolbars again. The box ends itself, and the
// customise dialog refreshes its pages.
class ExportedByZEMApplicationFrame ZEMRestoreAll : public ZEMFrmNotify {
  ZEMDeclareClass;

public:
  explicit ZEMRestoreAll(const ZEMString& mode);
  ~ZEMRestoreAll() override;
  ZEMString GetResourceFilename(int level) const override;

  void RestoreAllCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  const ZEMString& GetMode() const { return _mode; }

private:
  // previous: the sibling in front of toolbar on its level, null for the
  // first child.
  void RestoreContents(ZEMCmdContainer* toolbar, int level, ZEMCmdAccess* previous);

  ZEMToolbarLevels* _levels = nullptr;
  ZEMString _mode;
};
