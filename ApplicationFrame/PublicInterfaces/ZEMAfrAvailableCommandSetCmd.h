#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMIID.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// A one-shot command that locks, under a lock named after an interface,
// every header of an editor's list (the frame's global list without an
// editor) outside the commands that stay available: the default set and the
// sets that the modules implementing ZEMIAfrAvailableCommandSet on the
// classes listed for that interface hand back. Uninstalling lifts only that
// named lock. The command runs at once and then destroys itself.
class ExportedByZEMApplicationFrame ZEMAfrAvailableCommandSetCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  enum Action : int { Install = 0, Uninstall = 1 };
  ZEMAfrAvailableCommandSetCmd(ZEMFrmEditor* editor, IID interfaceId, Action action);
  ~ZEMAfrAvailableCommandSetCmd() override;

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;
  const ZEMString& GetInterfaceName() const { return _interfaceName; }

private:
  void DoInstall();
  void DoUninstall();

  ZEMWeakRef<ZEMFrmEditor> _editor;
  // An editor was given: a closed one locks nothing.
  bool _hasEditor = false;
  int _action;
  ZEMString _interfaceName;
};
