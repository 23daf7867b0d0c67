#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgTabPage.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMAcceleratorFrame;
class ZEMCmdWorkshop;
class ZEMTwoListFrame;
class l_ZEMApplicationFrame;

// "ConfigPage", the start-menu page of the customise dialog: the favourite
// workbenches and their order (every change is saved through the workbench
// catalogue at once, so the Start menu follows), the accelerator of one
// selected favourite, and the locked workbenches, committed when the
// dialog changes page or closes and effective at the next start.
class ExportedByZEMApplicationFrame ZEMFavWorkPage : public ZEMDlgTabPage {
  ZEMDeclareClass;

public:
  ZEMFavWorkPage(ZEMDialog* father, ZEMDlgStyle style = 0);
  ~ZEMFavWorkPage() override;
  int LogicalDeath() override;

  // Refills both lists from the catalogue; lock marks not yet committed
  // stay as the user left them.
  void UpdateLists();
  // Commits the lock marks as the forbidden workbenches; the titles they
  // unlock are kept on the left for the rest of the run.
  void UpdateForbiddenWorkbenches();

  void FavoritesModifiedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void FavoriteSelectedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void AcceleratorModifiedCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMTwoListFrame* GetTwoList() const { return _twoList; }
  ZEMAcceleratorFrame* GetAcceleratorFrame() const { return _accelFrame; }
  // The titles unlocked in this run (process-wide).
  static ZEMListValZEMUnicodeString& GetUnlockedThisRun();

  ZEMString GetResourceFilename(int level) const override;

private:
  static void CurrentLists(ZEMListValZEMUnicodeString& left, ZEMListValZEMUnicodeString& right);

  ZEMTwoListFrame* _twoList = nullptr;
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMAcceleratorFrame* _accelFrame = nullptr;
};
