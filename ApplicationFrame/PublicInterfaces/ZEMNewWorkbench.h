#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdWorkshop;
class ZEMDlgEditor;
class ZEMDlgLabel;
class l_ZEMApplicationFrame;

// The internal name the new-workbench dialog proposed last.
extern ExportedByZEMApplicationFrame ZEMString ZEMNewWorkbenchName;

// "NewWorkbench": asks for the title of a new, empty user workbench of the
// current workshop ("editorLabel", proposed as the catalogue's root and
// the next record number), makes it, records it (a favourite when there is
// room), and makes it current. Its internal name is "NewConfig", three
// digits and the current workbench's name without a former "NewConfig"
// prefix, the first that no workbench of the workshop has; when none of the
// 999 is free, OK refuses. An empty title or one a user workbench has is
// refused too; the dialog stays.
class ExportedByZEMApplicationFrame ZEMNewWorkbench : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  ZEMNewWorkbench();
  ~ZEMNewWorkbench() override;
  int LogicalDeath() override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // The name proposed for a workbench of workshop; empty when every
  // candidate is taken.
  static ZEMString ProposeName(ZEMCmdWorkshop* workshop);
  const ZEMString& GetWorkbenchName() const { return _name; }
  ZEMDlgEditor* GetEditor() const { return _editor; }

  ZEMString GetResourceFilename(int level) const override;

private:
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMDlgEditor* _editor = nullptr;
  ZEMDlgLabel* _label = nullptr;
  ZEMString _name;
  ZEMListValZEMUnicodeString _existing;
};
