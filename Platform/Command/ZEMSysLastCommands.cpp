/*
 * Keeps one weak reference to the last active command and one to the last stopped; noting a
 * command replaces the earlier one, and reading answers null for a command already marked
 * destroyed.
 */
#include "ZEMSysLastCommands.h"

#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

namespace {
ZEMWeakRef<ZEMCommand>& LastActive() {
  static ZEMWeakRef<ZEMCommand> last;
  return last;
}
ZEMWeakRef<ZEMCommand>& LastStopped() {
  static ZEMWeakRef<ZEMCommand> last;
  return last;
}

// A command being destroyed (others may still hold its memory) is gone.
ZEMCommand* Alive(ZEMCommand* command) { return command && !command->IsDestroyed() ? command : nullptr; }
}  // namespace

ZEMCommand* ZEMSysGetLastActiveCommand() { return Alive(LastActive().Get()); }

ZEMCommand* ZEMSysGetLastStoppedCommand() { return Alive(LastStopped().Get()); }

void ZEMSysNoteActiveCommand(ZEMCommand* command) { LastActive() = command; }

void ZEMSysNoteStoppedCommand(ZEMCommand* command) { LastStopped() = command; }
