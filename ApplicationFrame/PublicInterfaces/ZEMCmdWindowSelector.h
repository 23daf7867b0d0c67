#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgSelectorList;
class ZEMFrmAuxWindow;
class ZEMFrmLayout;
class ZEMFrmWindow;

// The dialog "WindowSelector" that "More Windows ..." opens: every document
// window's title in the list "winList", the current one selected. OK or a
// double-clicked line makes the selected window current; closing it
// chooses nothing. It ends itself either way.
class ExportedByZEMApplicationFrame ZEMCmdWindowSelector : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  // mode 1: the document windows; mode 2: the auxiliary windows of every
  // document window, the current window's active one selected. It is shown
  // at once.
  ZEMCmdWindowSelector(ZEMDialog* father, int mode);
  ~ZEMCmdWindowSelector() override;

  ZEMString GetResourceFilename(int index) const override;
  ZEMDlgSelectorList* GetList() const { return _list.Get(); }

  void SelectCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  int _mode;
  ZEMWeakRef<ZEMFrmWindow> _current;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  std::vector<ZEMWeakRef<ZEMFrmWindow>> _windows;
  ZEMWeakRef<ZEMDlgSelectorList> _list;
  std::vector<ZEMWeakRef<ZEMFrmAuxWindow>> _auxWindows;
};
