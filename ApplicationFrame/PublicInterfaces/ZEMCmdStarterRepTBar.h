#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"

// The toolbar button of a plain starter: a drag check button, checked while
// the command runs. It outlives changes of the editing context
// (ForgetContext before, UpdateContext after).
class ExportedByZEMApplicationFrame ZEMCmdStarterRepTBar : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdStarterRepTBar(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdStarterRepTBar() override;

  void SetDialog(ZEMDialog* button) override;
  // Nothing while customising; in an icon box the shown command moves off
  // a disabled button.
  void Freeze() override;
  void Press() override;
  // Non-zero when the button is checked.
  int Pressed() override;
  void ReleaseButton() override;
  int ContextCanChange() override { return 1; }
  int ForgetContext() override;
  int UpdateContext() override;
};
