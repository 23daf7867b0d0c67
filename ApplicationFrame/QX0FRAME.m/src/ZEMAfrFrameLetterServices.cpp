/*
 * Answers the command model's questions about one frame letter by passing each call to the
 * l_ZEMApplicationFrame held by reference, so that frame must outlive this object. Nothing is
 * cached here: two calls can differ if the frame changed in between. The toolbar style bit is the
 * one answer worked out here, from the frame's current workshop and its workbench.
 */
#include "ZEMAfrFrameLetterServices.h"

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "l_ZEMApplicationFrame.h"

ZEMCmdContainer* ZEMAfrFrameLetterServices::GetCurrentWorkshop() { return _frame.GetCurrentWorkshop(); }

ZEMCmdContainer* ZEMAfrFrameLetterServices::GetWorkshopBeingReloaded() { return _frame.GetWorkshopBeingReloaded(); }

// The result is the address of the frame's own string, so it is never null; callers must not
// delete it.
const ZEMString* ZEMAfrFrameLetterServices::GetAccessUnderConstruction() { return &_frame.GetAccessUnderConstruction(); }

ZEMBaseUnknown* ZEMAfrFrameLetterServices::GetAddinBeingLoaded() { return _frame.GetAddinBeingLoaded(); }

bool ZEMAfrFrameLetterServices::IsDestroying() { return _frame.IsDestroying() != 0; }

int ZEMAfrFrameLetterServices::IsAdvanced() { return _frame.IsAdvanced(); }

HRESULT ZEMAfrFrameLetterServices::GetNameId(const ZEMString& name, ZEMString& out) {
  return _frame.GetNameId(name, out);
}

HRESULT ZEMAfrFrameLetterServices::GetAliasId(const ZEMString& name, ZEMString& out) {
  return _frame.GetAliasId(name, out);
}

void ZEMAfrFrameLetterServices::UpdateTables(const ZEMString& name) { _frame.UpdateTables(name); }

ZEMHeaderAttributes* ZEMAfrFrameLetterServices::GetUserHeaders() { return _frame.GetUserHeaders(); }

bool ZEMAfrFrameLetterServices::IsMessageLogVisible() { return _frame.IsMessageLogVisible() != 0; }

void ZEMAfrFrameLetterServices::ToggleMessageLog() { _frame.ToggleMessageLog(); }

// Without a current workshop or workbench the answer is 0, the same as for a workbench whose style
// is not TextStyle. Only TextStyle gives 0x100000.
unsigned long ZEMAfrFrameLetterServices::GetToolbarStyleBit() {
  ZEMCmdWorkshop* workshop = _frame.GetCurrentWorkshop();
  ZEMCmdWorkbench* workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  return workbench && workbench->GetToolbarStyle() == ZEMCmdWorkbench::TextStyle ? 0x100000UL : 0UL;
}
