#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmNotify.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;
class ZEMToolbarLevels;

// "WarningDelete": asks whether the toolbar the customise dialog chose
// (ZEMCurrentContainer, taken when the box is built) goes. OK removes it
// when it is the user's (persistence 0) and lies directly under the global
// workshop, the current workshop or its current workbench (as they were
// when the box was built); Cancel or closing the box keeps it. The box ends
// itself either way, and the customise dialog refreshes its pages.
class ExportedByZEMApplicationFrame ZEMDeleteToolBar : public ZEMFrmNotify {
  ZEMDeclareClass;

public:
  ZEMDeleteToolBar();
  ~ZEMDeleteToolBar() override;
  ZEMString GetResourceFilename(int level) const override;

  void RemoveCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMCmdContainer* GetToolbar() const { return _toolbar.Get(); }

private:
  ZEMToolbarLevels* _levels = nullptr;
  ZEMWeakRef<ZEMCmdContainer> _toolbar;
};
