#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgSubMenu.h"

// A submenu made for a container; representations recognise a frame submenu by its class.
class ExportedByZEMApplicationFrame ZEMFrmSubMenu : public ZEMDlgSubMenu {
  ZEMDeclareClass;

public:
  ZEMFrmSubMenu(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMFrmSubMenu() override;
};
