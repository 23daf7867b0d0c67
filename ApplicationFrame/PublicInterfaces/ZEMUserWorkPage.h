#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgTabPage.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdWorkbench;
class ZEMDlgPushButton;
class ZEMDlgSelectorList;
class ZEMSettingRepository;
class l_ZEMApplicationFrame;

// Appends the title of every user workbench of "FrameConfig" ("nb", then
// "userWorkTitle<i>"), in record order; a title that cannot be read is
// skipped. Nothing for a null list or without records.
ExportedByZEMApplicationFrame void ZEMGetUserWorkbenchTitles(ZEMListValZEMUnicodeString* list);
// Tells the user, in a modal box, that a user workbench of that name exists.
ExportedByZEMApplicationFrame void ZEMWarnExistingUserWorkbench(const ZEMUnicodeString& name);

// "UserWorkPage" of the customise dialog (user-interface classes 2 and 3):
// the user workbenches of "FrameConfig" in record order ("sList"), and
// "newPb", "delPb" and "renPb", which open the new, delete and rename
// dialogs. A user workbench is renamed only when it is loaded in the current
// workshop, deleted only from its own workshop, and neither when it is
// locked.
class ExportedByZEMApplicationFrame ZEMUserWorkPage : public ZEMDlgTabPage {
  ZEMDeclareClass;

public:
  ZEMUserWorkPage(ZEMDialog* father, ZEMDlgStyle style = 0);
  ~ZEMUserWorkPage() override;
  int LogicalDeath() override;

  // Refills the list and sets the buttons.
  void UpdateList();
  // The buttons' sensitivity for the selected line.
  void SelectCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ButtonCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The loaded workbench of the current workshop titled as the selected
  // line, or null.
  ZEMCmdWorkbench* GetSelectedWorkbench();

  ZEMDlgSelectorList* GetList() const { return _list; }

  ZEMString GetResourceFilename(int level) const override;

private:
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMDlgSelectorList* _list = nullptr;
  ZEMDlgPushButton* _newPb = nullptr;
  ZEMDlgPushButton* _delPb = nullptr;
  ZEMDlgPushButton* _renPb = nullptr;
  ZEMSettingRepository* _settings = nullptr;
};
