#pragma once
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCommandHeader;

// Stops a command that was created but not activated yet: one notification
// cycle after it is made it cancels the command, or, when the header still
// shows no activity, leaves the work to a second stopper one cycle later.
// Header and command are watched through weak references: a command gone
// meanwhile is never touched. It destroys itself once it has acted.
class ZEMCommandStopper : public ZEMCommand {
public:
  // sender sends the cancellation; header may be null (then the command is
  // cancelled unconditionally).
  ZEMCommandStopper(const char* name, ZEMCommandHeader* header, ZEMCommand* sender, ZEMCommand* command);
  ~ZEMCommandStopper() override;

private:
  void StopCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMWeakRef<ZEMCommand> _sender;
  ZEMWeakRef<ZEMCommand> _command;
  int _cookie = 0;
};
