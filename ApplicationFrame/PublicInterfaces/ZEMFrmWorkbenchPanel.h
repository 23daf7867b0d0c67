#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMList.h"
#include "ZEMString.h"

class ZEMDlgCheckButton;
class ZEMDlgFrame;
class ZEMDlgPushButton;

// "WorkbenchPanel": the favourite workbenches as a grid of buttons, three
// to a row, the current one checked; a choice switches to it. Closing it
// stores whether it shows at the next start ("noShowAtStart").
class ExportedByZEMApplicationFrame ZEMFrmWorkbenchPanel : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMFrmWorkbenchPanel();
  ~ZEMFrmWorkbenchPanel() override;

  ZEMString GetResourceFilename(int level) const override;

private:
  void WorkbenchCB(ZEMCommand* from, ZEMNotification* notification, void* position);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMString _currentWorkbench{""};
  // The favourites' names: an entry removed meanwhile is not followed.
  ZEMListValZEMString _favourites;
  ZEMDlgFrame* _mainFrame = nullptr;
  ZEMDlgFrame* _lowerFrame = nullptr;
  ZEMDlgCheckButton* _noShowAtStartBtn = nullptr;
  ZEMDlgPushButton* _closeBtn = nullptr;
  bool _closed = false;
};
