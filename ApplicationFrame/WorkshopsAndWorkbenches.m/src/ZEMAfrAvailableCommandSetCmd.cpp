/*
 * Locks or frees command headers according to the modules that support one interface. DoInstall
 * merges the sets those modules give into a working set, then locks the listed headers that the
 * set knows neither by identifier nor by alias; DoUninstall lifts the lock kept under the same
 * interface name. Activate runs one of the two and then asks for the command's own destruction, so
 * an instance serves a single action.
 */
#include "ZEMAfrAvailableCommandSetCmd.h"

#include "ZEMAfrCommandSetServices.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAfrAvailableCommandSet.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMetaClass.h"
#include "ZEMStackableCommandSet.h"

ZEMImplementClass(ZEMAfrAvailableCommandSetCmd, Component, ZEMCommand, "ApplicationFrame");

namespace {
// The editor's list for the current workshop, else the frame's own.
ZEMCommandHeaderList* ListOf(ZEMFrmContext* context, ZEMFrmEditor* editor, bool hasEditor) {
  // When an editor was given but can no longer be reached the answer is null, not the frame's
  // list, so the frame's headers are left alone.
  if (hasEditor) return editor ? editor->GetHeaderList(context->GetWorkshopName()) : nullptr;
  return ZEMFrmHeaderList;
}
}  // namespace

ZEMAfrAvailableCommandSetCmd::ZEMAfrAvailableCommandSetCmd(ZEMFrmEditor* editor, IID interfaceId, Action action)
    : ZEMCommand(ZEMString("ZEMAfrAvailableCommandSetCmd"), ZEMCommandModeBackground),
      _editor(editor),
      _action(action) {
  const char* name = ZEMInterfaceDictionary::GetInterfaceName(interfaceId);
  _interfaceName = ZEMString(name ? name : "");
  // Kept beside _editor so that a command made without an editor can be told from one whose editor
  // Get() no longer yields.
  _hasEditor = editor != nullptr;
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
}

ZEMAfrAvailableCommandSetCmd::~ZEMAfrAvailableCommandSetCmd() = default;

int ZEMAfrAvailableCommandSetCmd::Activate(ZEMCommand*, ZEMNotification*) {
  if (_action == Install) DoInstall();
  else if (_action == Uninstall) DoUninstall();
  RequestDelayedDestruction();
  return 0;
}

void ZEMAfrAvailableCommandSetCmd::DoInstall() {
  ZEMHandle<ZEMStackableCommandSet> working = ZEMHandle<ZEMStackableCommandSet>::Take(new ZEMStackableCommandSet());
  for (const ZEMString& type : ZEMMetaClass::ListOfSupportedClass(_interfaceName.ConvertToChar())) {
    ZEMIAfrAvailableCommandSet* module = ZEMAfrQueryLateType<ZEMIAfrAvailableCommandSet>(type.str());
    if (!module) continue;
    ZEMStackableCommandSet* found = nullptr;
    if (module->GetAvailableCommandSet(&found) == S_OK && found) working->AddSet(*found);
    // Released whenever a set was handed back, even with a failed result.
    if (found) found->Release();
    module->Release();
  }
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  if (!context) return;
  const ZEMString empty("");
  for (const ZEMHandle<ZEMCommandHeader>& header : ZEMAfrHeadersOf(ListOf(context, _editor.Get(), _hasEditor))) {
    const ZEMString& alias = header->GetAlias();
    // One match is enough: a header with ID "A" and alias "B" stays free when the working set
    // contains just "B".
    if (!working->Contains(header->GetID()) && !working->Contains(alias.IsNull() ? empty : alias))
      header->SetLockUnavailable(_interfaceName.ConvertToChar(), 1);
  }
}

void ZEMAfrAvailableCommandSetCmd::DoUninstall() {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  if (!context) return;
  for (const ZEMHandle<ZEMCommandHeader>& header : ZEMAfrHeadersOf(ListOf(context, _editor.Get(), _hasEditor)))
    header->SetLockUnavailable(_interfaceName.ConvertToChar(), 0);
}
