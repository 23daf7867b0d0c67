#pragma once
// Services that let other modules extend and inspect the running set of
// workbenches.
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMCmdWorkbench;

// Adds a workbench name to the workshop named *workshop (the current
// workshop when null) and to the catalogue: a placeholder loaded through the
// factory registered for name when factory is given, else an empty user
// workbench. Null without frame, for a workshop the catalogue or the chain
// does not know, or for a name the catalogue knows already.
ExportedByZEMApplicationFrame ZEMCmdWorkbench* CreateDeployedWorkbench(const ZEMString& name,
                                                                       const ZEMUnicodeString& title,
                                                                       const ZEMString* workshop, const char* factory);
// The same, with a user catalogue entry.
ExportedByZEMApplicationFrame ZEMCmdWorkbench* CreateUserWorkbench(const ZEMString& name,
                                                                   const ZEMUnicodeString& title,
                                                                   const ZEMString* workshop, const char* factory);

// The toolbar windows now displayed: the global workshop's, then the
// current workshop's, then its current workbench's (not owned).
ExportedByZEMApplicationFrame ZEMListPtrZEMBaseUnknown CurrentToolbarList();

// The name of the workshop, workbench or add-in whose commands are being
// declared or entered; empty until one was.
ExportedByZEMApplicationFrame ZEMString GetCommandEnvironment();
ExportedByZEMApplicationFrame void SetCommandEnvironment(const ZEMString& name);
