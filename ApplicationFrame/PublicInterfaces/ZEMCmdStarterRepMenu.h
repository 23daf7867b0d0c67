#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"

// The menu item of a plain starter. A menu item is never shown pressed;
// choosing the item of a running command stops it (not while a session is
// captured or replayed).
class ExportedByZEMApplicationFrame ZEMCmdStarterRepMenu : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdStarterRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdStarterRepMenu() override;

  // No drag handling; the item's menu-activate notification is the press.
  void SetDialog(ZEMDialog* item) override;
  int Pressed() override;

  // Made by the plain header's maker: an item with its icon and shortcut.
  void MarkPlain() { _plain = 1; }
  // Whether the item can show header as an item made for it now would, in
  // the same widget: not for another kind of header or item, another icon
  // or shortcut, or a long help to take away.
  int CanFollow(ZEMCommandHeader* header);
  // Shows header so (CanFollow answered 1).
  void Follow(ZEMCommandHeader* header);

private:
  int _plain = 0;
};
