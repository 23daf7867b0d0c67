#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgDialog;

// Command of the header "RecordInfo": a small dialog "RecordInfo" under the
// main window that shows the test environment values "VBL_VDT_TMP",
// "VBL_INIT_UUID" and "VBL_VDT_UUID". It lives while the dialog is open;
// without frame or main window it ends at once.
class ExportedByZEMApplicationFrame ZEMRecordInfoCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMRecordInfoCmd();
  ~ZEMRecordInfoCmd() override;

  ZEMDlgDialog* GetDialog() const { return _dialog.Get(); }

private:
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMWeakRef<ZEMDlgDialog> _dialog;
};
