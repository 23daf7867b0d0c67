#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"

class ZEMDlgCheckItem;

// The check item of a check header in a menu or contextual menu, named by
// the header identifier. Choosing it asks the header for the other state;
// the header sets the mark on every one of its items.
class ExportedByZEMApplicationFrame ZEMCmdCheckRepMenu : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  // Makes the item at once (with a header and an access).
  ZEMCmdCheckRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdCheckRepMenu() override;

  void SetChecked();
  void SetUnChecked();
  void ToggleCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

protected:
  int LogicalDeath() override;

private:
  void Make();
  void Unmake();
  ZEMDlgCheckItem* Item();
};
