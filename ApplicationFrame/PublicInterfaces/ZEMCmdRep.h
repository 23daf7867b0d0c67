#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMDialog;

// The widget side of one access node: a command of the command tree that
// owns one widget and keeps it in step with the model. It watches its
// access through a weak reference.
class ExportedByZEMApplicationFrame ZEMCmdRep : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMCmdRep(ZEMCmdAccess* access, ZEMDialog* parent);
  ~ZEMCmdRep() override;

  // The access, or null once it is gone.
  virtual ZEMCmdAccess* GetAccess();

private:
  ZEMWeakRef<ZEMCmdAccess> _access;
};
