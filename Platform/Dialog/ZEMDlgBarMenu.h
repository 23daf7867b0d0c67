#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// The menu bar of a window.
class ExportedByZEMDialog ZEMDlgBarMenu : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgBarMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgBarMenu() override;
};
