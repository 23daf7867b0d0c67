/*
 * Starts a workbench by identifier, by chosen name or from a picked command, and maps a displayed
 * title back to an identifier. The chosen variants set the Start command text first and then, like
 * the direct one, hand over to ZEMWorkbench::DoTransition.
 */
#include "ZEMAfrStartWorkbench.h"

#include "ZEMCommand.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMWorkbench.h"

HRESULT ZEMAfrStartWorkbench(const ZEMString& identifier) {
  if (!ZEMWorkbench::GetWorkbench(identifier)) return E_FAIL;
  ZEMWorkbench::DoTransition(identifier);
  return 0;
}

void ZEMAfrStartChosenWorkbench(const ZEMString& name) {
  const std::string key = name.str() + ".Title";
  ZEMUnicodeString title = ZEMGetCatalogMessage(name.ConvertToChar(), key.c_str());
  // Without a catalog title the name itself is used, so the text still tells which workbench is
  // starting.
  if (title.IsEmpty()) title = ZEMUnicodeString::FromUTF8(name.str());
  const ZEMUnicodeString start = ZEMGetCatalogMessage("ZEMFrmAbendInfo", "Start", ZEMUnicodeString(u"Start "));
  ZEMFrmAbendInfo::SetCommand(start + title, ZEMString(""), ZEMString(""), ZEMString(""));
  ZEMWorkbench::DoTransition(name);
}

void ZEMAfrStartChosenWorkbench(ZEMBaseUnknown* rep, ZEMCommand* chosen) {
  if (!chosen) return;
  ZEMKeepAlive hold(rep);
  // The name is taken before the transition, so no later step uses the command again.
  const ZEMString name = chosen->GetName();
  ZEMAfrStartChosenWorkbench(name);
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
