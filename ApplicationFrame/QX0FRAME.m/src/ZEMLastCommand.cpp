/*
 * Starts the last command again with its last argument, from within the constructor, then asks for
 * its own destruction. Nothing starts if no name is recorded or its header is missing or
 * unavailable.
 */
#include "ZEMLastCommand.h"

#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMHandle.h"

ZEMImplementClass(ZEMLastCommand, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMLastCommand);

namespace {
// A last command that leads back here would start itself without end.
bool repeating = false;
}  // namespace

ZEMLastCommand::ZEMLastCommand() : ZEMCommand(ZEMString("LastCommand"), ZEMCommandModeBackground) {
  if (!repeating) {
    repeating = true;
    const ZEMString name = ZEMCommandHeader::LastCommandName;
    if (ZEMCommandHeader* header = name.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(name, 1);
        header && header->IsAvailable()) {
      // Keeps the header alive while the command it starts runs.
      ZEMHandle<ZEMCommandHeader> hold(header);
      header->SetArgument(ZEMCommandHeader::LastCommandArgument);
      header->StartCommand();
      // Cleared so that a later start of this header does not inherit the repeated argument.
      header->SetArgument(ZEMString(""));
    }
    repeating = false;
  }
  RequestDelayedDestruction();
}

ZEMLastCommand::~ZEMLastCommand() = default;
