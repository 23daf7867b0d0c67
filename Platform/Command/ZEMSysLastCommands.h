#pragma once
#include "ZEMCommandExport.h"

class ZEMCommand;

// The command activated last, and the command stopped last (suspended by
// another one's activation, or cancelled): null when there is none or it is
// gone. Set by the command library as the notifications arrive.
ExportedByZEMCommand ZEMCommand* ZEMSysGetLastActiveCommand();
ExportedByZEMCommand ZEMCommand* ZEMSysGetLastStoppedCommand();

// For the command library.
void ZEMSysNoteActiveCommand(ZEMCommand* command);
void ZEMSysNoteStoppedCommand(ZEMCommand* command);
