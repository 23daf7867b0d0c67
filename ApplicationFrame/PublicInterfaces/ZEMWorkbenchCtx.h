#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMFrmWindow;
class ZEMWorkbenchAndWindowSelector;

// The contextual menu "WorkbenchMenu" of the workbench switch button: one
// entry per favourite workbench. A favourite whose workshop has open
// windows besides the current one is a submenu of those windows (at most
// eleven, by their number in the whole window list, a more-windows item
// beyond, and a best-guess item that only switches the workbench); any
// other favourite is an item that switches to it.
//
// The menu is filled each time it opens, after what the last opening put in
// it is taken out; its items hold their windows weakly.
class ExportedByZEMApplicationFrame ZEMWorkbenchCtx : public ZEMDlgContextualMenu {
  ZEMDeclareClass;

public:
  explicit ZEMWorkbenchCtx(ZEMDialog* parent);
  ~ZEMWorkbenchCtx() override;

  // "<Best guess>", or the catalogue "ZEMWorkbenchCtx"'s "BestGuess.Title".
  const ZEMUnicodeString& GetBestGuessTitle() const { return _bestGuessTitle; }
  // The selector opened last, while it lives.
  ZEMWorkbenchAndWindowSelector* GetSelector() const { return _selector.Get(); }
  // The windows and the workbench of the more-windows item chosen last.
  const std::vector<ZEMWeakRef<ZEMFrmWindow>>& GetSelectorWindows() const { return _selectorWindows; }
  const ZEMString& GetSelectorWorkbench() const { return _selectorWorkbench; }

  // window made current in workbench: a window of the current editor
  // switches the current workshop to that workbench; a window of another
  // editor asks for it when its workshop comes. Nothing for a null window.
  static void ActivateWindowInWorkbench(const ZEMString& workbench, ZEMFrmWindow* window);

  void VisibilityCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ItemActivateCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  void Empty();
  void Fill();

  ZEMUnicodeString _bestGuessTitle;
  ZEMWeakRef<ZEMWorkbenchAndWindowSelector> _selector;
  std::vector<ZEMWeakRef<ZEMFrmWindow>> _selectorWindows;
  ZEMString _selectorWorkbench{""};
};
