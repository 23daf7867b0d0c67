#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// One page of a tab container (ZEMDlgTabContainer), made as its child; its
// title is the text of its tab. Only the selected page is on screen.
class ExportedByZEMDialog ZEMDlgTabPage : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgTabPage(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgTabPage() override;
};
