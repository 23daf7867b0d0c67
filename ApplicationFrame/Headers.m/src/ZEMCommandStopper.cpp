/*
 * Carries out a delayed cancellation through a notification the object sends to itself. The
 * constructor registers StopCB before sending, so the callback is in place when the notification
 * arrives. StopCB then cancels or hands over to a second stopper, and requests its own destruction
 * either way.
 */
#include "ZEMCommandStopper.h"

#include "ZEMCommandHeader.h"
#include "ZEMNotification.h"
#include "ZEMNotifyCancel.h"

ZEMCommandStopper::ZEMCommandStopper(const char* name, ZEMCommandHeader* header, ZEMCommand* sender,
                                     ZEMCommand* command)
    : ZEMCommand(ZEMString(name), ZEMCommandModeBackground), _header(header), _sender(sender), _command(command) {
  _cookie = AddAnalyseNotificationCB(nullptr, "ZEMNotification", ZEMCommandMethodCast(&ZEMCommandStopper::StopCB));
  // Sent to itself: it arrives one notification cycle later.
  SendNotification(this, new ZEMNotification(nullptr, ZEMNotification::DeleteAfterDispatch));
}

ZEMCommandStopper::~ZEMCommandStopper() = default;

void ZEMCommandStopper::StopCB(ZEMCommand*, ZEMNotification*, void*) {
  // A zero cookie means StopCB has already acted, so a further notification is ignored.
  if (!_cookie) return;
  RemoveAnalyseNotificationCB(_cookie);
  _cookie = 0;
  ZEMCommand* command = _command.Get();
  ZEMCommand* sender = _sender.Get();
  if (command && !command->IsDestroyed() && sender) {
    ZEMCommandHeader* header = _header.Get();
    // The second stopper gets a null header and so always takes the cancelling branch: the chain
    // ends after two.
    if (!header || header->GetCmdState() != 0)
      sender->SendNotification(command, new ZEMNotifyCancel());
    else
      new ZEMCommandStopper("CommandStopper2", nullptr, sender, command);
  }
  RequestDelayedDestruction();
}
