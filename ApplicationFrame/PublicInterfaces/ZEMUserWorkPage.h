#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgTabPage.h"

class ZEMDlgPushButton;
class ZEMDlgSelectorList;

// "UserWorkPage" of the customise dialog (user-interface classes 2 and 3):
// the list of user workbenches ("sList") with "newPb", "delPb" and "renPb".
// For now the widgets; the list's fill and the buttons come with the user
// workbenches page.
class ExportedByZEMApplicationFrame ZEMUserWorkPage : public ZEMDlgTabPage {
  ZEMDeclareClass;

public:
  ZEMUserWorkPage(ZEMDialog* father, ZEMDlgStyle style = 0);
  ~ZEMUserWorkPage() override;

  // Refills the list and sets the buttons.
  void UpdateList();

  ZEMString GetResourceFilename(int level) const override;

private:
  ZEMDlgSelectorList* _list = nullptr;
  ZEMDlgPushButton* _newPb = nullptr;
  ZEMDlgPushButton* _delPb = nullptr;
  ZEMDlgPushButton* _renPb = nullptr;
};
