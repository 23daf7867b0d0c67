#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMCommand;

// A command of another module was activated (0), deactivated (1) or ended
// (2); the contextual options palette follows it. The command is not held.
class ExportedByZEMApplicationFrame ZEMAfrCommandActivateNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  using ActivationNotifType = int;
  ZEMAfrCommandActivateNotification(ActivationNotifType type, ZEMCommand* command);
  ~ZEMAfrCommandActivateNotification() override;

  ActivationNotifType GetActivationType() const { return _type; }
  ZEMCommand* GetActivatedCommand() const { return _command; }

private:
  ActivationNotifType _type;
  ZEMCommand* _command;
};
