#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgDialog;
class ZEMInteractiveApplication;
class ZEMVRButtonFrame;

// Opens the button mapping dialog ("ButtonMappingDialog", the frame
// "ButtonFrame" inside), one at a time: a second start while one is open
// ends at once. While it is open the user may drag from the application's
// widgets. OK writes the mapping and reloads the button dispatcher; Cancel
// and closing write nothing and give the driver the stored mapping back.
class ExportedByZEMApplicationFrame ZEMSpaceCmdShowMapping : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdShowMapping(void* argument = nullptr);
  ~ZEMSpaceCmdShowMapping() override;

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // 1 while a mapping dialog exists.
  static int IsDialogOpen();
  ZEMDlgDialog* GetDialog() const { return _dialog.Get(); }
  ZEMVRButtonFrame* GetFrame() const { return _frame.Get(); }

private:
  void End();

  ZEMWeakRef<ZEMDlgDialog> _dialog;
  ZEMWeakRef<ZEMVRButtonFrame> _frame;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  int _savedDragAvailability = 0;
  int _ownsFlag = 0;
};
