#include "ZEMAfrToolbarStyleBit.h"

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "l_ZEMApplicationFrame.h"

ZEMDlgStyle ZEMAfrToolbarStyleBit() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = frame ? frame->GetCurrentWorkshop() : nullptr;
  ZEMCmdWorkbench* workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  return workbench && workbench->GetToolbarStyle() == ZEMCmdWorkbench::TextStyle ? 0x100000UL : 0UL;
}
