#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmLayout;
class ZEMFrmWindow;

// The command behind the window menu's entries: it performs one action on
// the current layout and its current window, then destroys itself. The
// actions: "CascadeWin", "TileWinH", "TileWinV", "ArrangeIcon",
// "DeleteWin", "NewWindow" (a duplicate of the current window becomes
// current), "MaximizeWin", "MinimizeWin", "RestoreWin"; any other name does
// nothing. Made by the factory fctCreateZEMFrmWindowCmd of the library.
class ExportedByZEMApplicationFrame ZEMFrmWindowCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  // action: the argument of the header starting the command, else the
  // creation argument. The command asks for its activation at once.
  explicit ZEMFrmWindowCmd(const ZEMString& action);
  ~ZEMFrmWindowCmd() override;

  const ZEMString& GetAction() const { return _action; }

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

private:
  ZEMString _action;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmWindow> _window;
};
