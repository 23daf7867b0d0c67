#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A menu of items (in a menu bar, another menu or a contextual menu).
class ExportedByZEMDialog ZEMDlgSubMenu : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgSubMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgSubMenu() override;
};
