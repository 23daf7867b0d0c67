/*
 * Finds the identifier under which a workshop's selection filter is asked, and queries an object
 * for it. The lookup is done anew for each query, so a change of current workbench counts from the
 * next call on.
 */
#include "ZEMCCPFilterIID.h"

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMICSOFilter.h"

const IID& ZEMCCPFilterIID(const ZEMString& workshopName) {
  for (ZEMCmdAccess* access = ZEMCmdWorkshop::GetGlobal(); access; access = access->GetNext()) {
    auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access);
    if (!workshop) break;
    if (workshop->GetName() != workshopName) continue;
    if (ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench()) return workbench->GetCustomIID(IID_ZEMICSOFilter);
    // The named workshop has no current workbench, so the standard identifier applies.
    break;
  }
  return IID_ZEMICSOFilter;
}

ZEMICSOFilter* ZEMCCPQueryFilter(ZEMBaseUnknown* object, const ZEMString& workshopName) {
  if (!object) return nullptr;
  void* found = nullptr;
  if (object->QueryInterface(ZEMCCPFilterIID(workshopName), &found) != 0 || !found) return nullptr;
  return static_cast<ZEMICSOFilter*>(found);
}
