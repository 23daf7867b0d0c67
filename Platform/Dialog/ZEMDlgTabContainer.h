#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgTabPage;

// Tabs over pages (its ZEMDlgTabPage children, in the order they were made).
// One page is selected: the first one made until another is selected; the
// selected page is shown, the others are hidden. The user selects a page by
// its tab (ZEMDialogDriver::SelectTabPage), which sends the tab-select
// notification.
class ExportedByZEMDialog ZEMDlgTabContainer : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgTabContainer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgTabContainer() override;

  // Null when the container has no page. A page that is not one of this
  // container's is ignored; with notify non-zero the tab-select
  // notification is sent.
  ZEMDlgTabPage* GetSelectedPage() const { return _selected.Get(); }
  void SetSelectedPage(ZEMDlgTabPage* page, int notify);
  // The pages in tab order (1-based); null outside.
  int GetPageCount() const;
  ZEMDlgTabPage* GetPage(int number) const;

  ZEMNotification* GetTabSelectNotification();

  // " page=<name>"
  void DumpState(std::string& line) const override;

protected:
  // The page at 0-based position in tab order.
  int UserSelect(int position) override;

private:
  friend class ZEMDlgTabPage;
  void PageAdded(ZEMDlgTabPage* page);

  ZEMWeakRef<ZEMDlgTabPage> _selected;
  ZEMNotification* _select = nullptr;
};
