#include "ZEMAfrStartWorkbench.h"

#include "ZEMWorkbench.h"

HRESULT ZEMAfrStartWorkbench(const ZEMString& identifier) {
  if (!ZEMWorkbench::GetWorkbench(identifier)) return E_FAIL;
  ZEMWorkbench::DoTransition(identifier);
  return 0;
}

HRESULT ZEMAfrGetWorkbenchIdentifierFromNLSName(const ZEMUnicodeString& title, ZEMString& identifier) {
  // The title is what is looked for: an empty one names nothing.
  if (title.IsEmpty()) return E_FAIL;
  const ZEMListPtrZEMWorkbench workbenches = ZEMWorkbench::GetWorkbenches();
  for (ZEMWorkbench* entry : workbenches) {
    if (!entry || !(entry->GetTitle() == title)) continue;
    identifier = entry->GetName();
    return 0;
  }
  return E_FAIL;
}
