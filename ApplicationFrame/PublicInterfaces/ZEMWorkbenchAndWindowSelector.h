#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgSelectorList;
class ZEMFrmWindow;
class ZEMWorkbenchCtx;

// The dialog "WindowSelector" that a workbench submenu's more-windows item
// opens: one line per window of that workshop (list "winList"), the current
// window's selected. OK or a double-clicked line activates the selected
// window in that workbench; closing it chooses nothing. It ends itself
// either way. It takes the menu's windows and workbench when it is made, so
// a later choice in the menu does not change what its lines stand for.
class ExportedByZEMApplicationFrame ZEMWorkbenchAndWindowSelector : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMWorkbenchAndWindowSelector(ZEMDialog* parent, ZEMWorkbenchCtx* menu);
  ~ZEMWorkbenchAndWindowSelector() override;

  ZEMString GetResourceFilename(int index) const override;
  ZEMDlgSelectorList* GetList() const { return _list.Get(); }
  ZEMWorkbenchCtx* GetMenu() const { return _menu.Get(); }

  void SelectCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  ZEMWeakRef<ZEMDlgSelectorList> _list;
  ZEMWeakRef<ZEMWorkbenchCtx> _menu;
  std::vector<ZEMWeakRef<ZEMFrmWindow>> _windows;
  ZEMString _workbench;
};
