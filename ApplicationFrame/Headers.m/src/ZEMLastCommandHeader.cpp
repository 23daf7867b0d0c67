/*
 * Header that repeats the last command without being recorded as the last command itself. Both
 * constructors clear the last-command flag, and the start restores the recorded name and argument.
 */
#include "ZEMLastCommandHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMLastCommandHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMLastCommandHeader, ZEMCommandHeader, "ZEMLastCommandHeader")

// A repeat is no new last command: the command it repeats stays the last.
ZEMLastCommandHeader::ZEMLastCommandHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { SetLastCommandFlag(0); }

ZEMLastCommandHeader::ZEMLastCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {
  SetLastCommandFlag(0);
}

ZEMCommand* ZEMLastCommandHeader::StartCommand() {
  // Copies are taken first because the base start may overwrite both values.
  const ZEMString name = LastCommandName, argument = LastCommandArgument;
  ZEMCommand* command = ZEMCommandHeader::StartCommand();
  LastCommandName = name;
  LastCommandArgument = argument;
  // Stops this header after the start; the command is still returned.
  StopCommand();
  return command;
}
