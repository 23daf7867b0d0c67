#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"

// The audit of state commands that gave their undo requests no title.
// Modules report such a command with a priority (1 most urgent); at the end
// of the run the frame envelope's destructor calls the audit, which prints
// every reported name on standard output and, when there was a report, ends
// the process with 20 plus the smallest priority, kept within 1..255.
ExportedByZEMApplicationFrame void ZEMAfrAddTraceForMissingCmdUndoTitle(ZEMString name, int priority);
// Does not return to normal work when a name was reported: it asks the exit
// service to end the process (a test's exit handler does return).
ExportedByZEMApplicationFrame void ZEMAfrAssertAndDumpMissingCmdUndoTitles();
