#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"

class ZEMDlgCheckButton;

// The check button of a check header in a toolbar, named "check" + the
// header identifier. A click reports the button's new state to the header
// (SetCheckFromRep, start 1), which decides and sets every rep. With the
// follows-context flag it survives changes of the editing context.
class ExportedByZEMApplicationFrame ZEMCmdCheckRepTBar : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdCheckRepTBar(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header,
                     unsigned char followsContext);
  ~ZEMCmdCheckRepTBar() override;

  void SetChecked();
  void SetUnChecked();
  // data 1 a click, 2 a double click.
  void ToggleCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

  int ContextCanChange() override { return _followsContext; }
  int ForgetContext() override;
  int UpdateContext() override;

  ZEMDlgCheckButton* GetButton();

protected:
  int LogicalDeath() override;

private:
  void Make();
  void Unmake();
  unsigned char _followsContext;
};
