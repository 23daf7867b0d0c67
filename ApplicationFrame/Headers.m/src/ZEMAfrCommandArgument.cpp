/*
 * Ties the argument's life to its command by giving up one reference, either at once or when the
 * command is deleted.
 */
#include "ZEMAfrCommandArgument.h"

#include "ZEMCommand.h"

void ZEMAfrCommandArgument::KeepFor(ZEMCommand* command) {
  if (command && !command->IsDestroyed() &&
      AddCallback(command, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMAfrCommandArgument::CommandDeletedCB)))
    return;
  Release();
}

void ZEMAfrCommandArgument::CommandDeletedCB(const char*, void*, ZEMNotification*, void*, int) {
  // Unsubscribing comes first because Release may destroy this object.
  RemoveAllSubscriptions();
  Release();
}
