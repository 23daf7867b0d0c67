#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgNotify.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class l_ZEMApplicationFrame;

// "DeleteWorkbench": asks whether to delete a user workbench; OK unlinks
// it from the workshop (the current one gives way to the workshop's initial
// workbench) and removes it from the catalogue and "FrameConfig"; closing
// the box deletes nothing. Without a workbench (or a workshop) it closes at
// once.
class ExportedByZEMApplicationFrame ZEMDeleteWorkbench : public ZEMDlgNotify {
  ZEMDeclareClass;

public:
  explicit ZEMDeleteWorkbench(ZEMCmdWorkbench* workbench);
  // A user workbench that is not loaded: its record's name and title.
  ZEMDeleteWorkbench(const ZEMString& name, const ZEMUnicodeString& title);
  ~ZEMDeleteWorkbench() override;
  int LogicalDeath() override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMString GetResourceFilename(int level) const override;

private:
  void Ask(const ZEMUnicodeString& title);

  ZEMWeakRef<ZEMCmdWorkbench> _workbench;
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMString _recordName;
  bool _given = false;
};
