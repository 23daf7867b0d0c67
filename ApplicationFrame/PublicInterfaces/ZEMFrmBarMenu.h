#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgBarMenu.h"

// The menu bar of the main window: "MenuBar", style 0x80000000.
class ExportedByZEMApplicationFrame ZEMFrmBarMenu : public ZEMDlgBarMenu {
  ZEMDeclareClass;

public:
  explicit ZEMFrmBarMenu(ZEMDialog* parent);
  ~ZEMFrmBarMenu() override;
};
