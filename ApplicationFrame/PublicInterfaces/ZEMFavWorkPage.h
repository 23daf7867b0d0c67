#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgTabPage.h"

// "ConfigPage", the start-menu page of the customise dialog: the favourite
// and locked workbenches. For now the page itself; its lists and their
// commit come with the favourites page.
class ExportedByZEMApplicationFrame ZEMFavWorkPage : public ZEMDlgTabPage {
  ZEMDeclareClass;

public:
  ZEMFavWorkPage(ZEMDialog* father, ZEMDlgStyle style = 0);
  ~ZEMFavWorkPage() override;

  // Refills the page from the workbench catalogue.
  void UpdateLists();
  // Commits the page's lock marks as the forbidden workbenches.
  void UpdateForbiddenWorkbenches();

  ZEMString GetResourceFilename(int level) const override;
};
