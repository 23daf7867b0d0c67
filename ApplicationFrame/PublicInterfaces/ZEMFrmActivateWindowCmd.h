#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMDialog;

// Makes a document window current (or activates an auxiliary window), but
// not inside the menu callback that
// asks for it: the command sends a notification to itself, acts when it
// comes back and then ends. A window gone meanwhile is left alone.
class ExportedByZEMApplicationFrame ZEMFrmActivateWindowCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMFrmActivateWindowCmd(ZEMDialog* window);
  ~ZEMFrmActivateWindowCmd() override;

  void ActivateCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  ZEMWeakRef<ZEMDialog> _window;
};
