#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMCommand;

// Switches to the catalogue's workbench of that identifier: 0, or E_FAIL
// (nothing changes) when the catalogue has none.
ExportedByZEMApplicationFrame HRESULT ZEMAfrStartWorkbench(const ZEMString& identifier);
// The user chose the workbench of that name in a menu or on a toolbar: the
// crash-context record gets "Start" followed by its title, then the
// transition to it runs.
ExportedByZEMApplicationFrame void ZEMAfrStartChosenWorkbench(const ZEMString& name);
// The same for the widget chosen, named by its workbench, on behalf of
// rep, which is held while the switch runs (it may take the menu away).
ExportedByZEMApplicationFrame void ZEMAfrStartChosenWorkbench(ZEMBaseUnknown* rep, ZEMCommand* chosen);
// The identifier of the first selectable workbench with that title: 0, or
// E_FAIL (identifier untouched) for an empty or unknown title.
ExportedByZEMApplicationFrame HRESULT ZEMAfrGetWorkbenchIdentifierFromNLSName(const ZEMUnicodeString& title,
                                                                              ZEMString& identifier);
