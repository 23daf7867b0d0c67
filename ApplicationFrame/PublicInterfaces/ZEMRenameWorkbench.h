#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdWorkbench;
class ZEMDlgEditor;
class l_ZEMApplicationFrame;

// "RenameWorkbench": a new title for a user workbench ("NewName"), refused
// when empty or when a user workbench has it (its own title included). OK
// gives the title to the workbench, its catalogue entry and its record of
// "FrameConfig".
class ExportedByZEMApplicationFrame ZEMRenameWorkbench : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  explicit ZEMRenameWorkbench(ZEMCmdWorkbench* workbench);
  ~ZEMRenameWorkbench() override;
  int LogicalDeath() override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  ZEMDlgEditor* GetEditor() const { return _editor; }

  ZEMString GetResourceFilename(int level) const override;

private:
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMDlgEditor* _editor = nullptr;
  ZEMListValZEMUnicodeString _existing;
  ZEMWeakRef<ZEMCmdWorkbench> _workbench;
};

// The class factory of the rename dialog (argument: the ZEMCmdWorkbench).
ExportedByZEMApplicationFrame ZEMBaseUnknown* fctCreateZEMRenameWorkbench(void* workbench);
