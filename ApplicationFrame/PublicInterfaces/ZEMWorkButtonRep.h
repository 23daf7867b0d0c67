#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRepTBar.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The button showing the current workbench: its title, helps and icons
// come from the workbench catalogue, else from the catalogues named after
// the workbench (or the workshop without workbench), and, without a
// workshop, from "General". Refreshed at every change of context; a click
// starts the header's command as any toolbar button does. Beyond the
// desktop user-interface class the button carries the contextual menu
// "WorkbenchMenu" (ZEMWorkbenchCtx) as its child.
class ExportedByZEMApplicationFrame ZEMWorkButtonRep : public ZEMCmdStarterRepTBar {
  ZEMDeclareClass;

public:
  ZEMWorkButtonRep(ZEMCmdStarter* starter, ZEMDialog* parentToolbar, ZEMCommandHeader* header);
  ~ZEMWorkButtonRep() override;

  int UpdateContext() override;

private:
  void Refresh();

  ZEMString _normalIcon{""};
  ZEMString _pressedIcon{""};
  ZEMString _focusIcon{""};
  ZEMUnicodeString _title;
  ZEMUnicodeString _help;
  ZEMUnicodeString _shortHelp;
};
