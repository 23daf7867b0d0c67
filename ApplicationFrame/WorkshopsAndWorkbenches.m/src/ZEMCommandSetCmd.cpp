/*
 * Locks, for a topic, the command headers of the current workshop that a command set does not
 * name, and lifts those locks again. A command object is used once: it takes its sets at
 * construction, does the work in Activate and then asks for its own destruction. Install uses the
 * final set it was given, or else gathers one from what the workshop, the workbench and their
 * add-ins declare. The outcome is recorded with the workbench loader, which can call back through
 * Reinstall to apply it again. The result of the last gathering is state shared by the whole
 * program.
 */
#include "ZEMCommandSetCmd.h"

#include "ZEMAfrCommandSetServices.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMICommandSet.h"
#include "ZEMMetaClass.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMStackableCommandSet.h"

ZEMImplementClass(ZEMCommandSetCmd, Component, ZEMCommand, "ApplicationFrame");

namespace {
// Shared by all commands: FillCommandSet overwrites it on each call, so a caller that needs the
// workshop's result must copy it before filling from the workbench.
HRESULT lastFillResult = E_FAIL;

// Stacks on set the set that object declares for topic; answers its result.
HRESULT StackDeclared(ZEMICommandSet* object, ZEMStackableCommandSet& set, const ZEMString& topic) {
  ZEMStackableCommandSet* found = nullptr;
  const HRESULT hr = object->GetCommandSet(topic, &found);
  // The pointer is tested, not the result, so a set handed out with another code than S_OK is
  // still stacked and its reference still given back.
  if (found) {
    set.AddSet(*found);
    found->Release();
  }
  return hr;
}

// A new set holding the names of source (empty without one).
ZEMStackableCommandSet* CopyOf(ZEMStackableCommandSet* source) { return new ZEMStackableCommandSet(source); }

// The frame installs a recorded set again after a workbench declared its
// headers.
void Reinstall(ZEMFrmEditor* editor, const ZEMString& topic, ZEMBaseUnknown* defaultSet, ZEMBaseUnknown* finalSet) {
  // The pointer is not kept because the command requests its own destruction after activation. A
  // final set that is null or of another type becomes null here, and the command then gathers its
  // set afresh.
  new ZEMCommandSetCmd(editor, topic, ZEMCommandSetCmd::Install, dynamic_cast<ZEMStackableCommandSet*>(defaultSet),
                       dynamic_cast<ZEMStackableCommandSet*>(finalSet));
}
// The comma expression registers the installer while static objects are initialized; the constant
// itself is just 0.
[[maybe_unused]] const int reinstallAtLoad = (ZEMCmdWorkbenchLoader::SetDefaultCommandSetInstaller(&Reinstall), 0);
}  // namespace

ZEMCommandSetCmd::ZEMCommandSetCmd(ZEMFrmEditor* editor, ZEMString const& topic, Action action,
                                   ZEMStackableCommandSet* defaultSet)
    : ZEMCommandSetCmd(editor, topic, action, defaultSet, nullptr, "CommandSetCmd") {}

ZEMCommandSetCmd::ZEMCommandSetCmd(ZEMFrmEditor* editor, ZEMString const& topic, Action action,
                                   ZEMStackableCommandSet* defaultSet, ZEMStackableCommandSet* finalSet)
    : ZEMCommandSetCmd(editor, topic, action, defaultSet, finalSet, "DirecttCommandSetCmd") {}

ZEMCommandSetCmd::ZEMCommandSetCmd(ZEMFrmEditor* editor, ZEMString const& topic, Action action,
                                   ZEMStackableCommandSet* defaultSet, ZEMStackableCommandSet* finalSet,
                                   const char* name)
    : ZEMCommand(ZEMString(name), ZEMCommandModeBackground),
      _editor(editor),
      _action(action),
      _topic(topic.IsNull() ? ZEMString("") : topic),
      _defaultSet(defaultSet),
      _finalSet(finalSet) {
  // The command may run after its creator has let go of the sets, so it holds its own references
  // until the destructor.
  if (_defaultSet) _defaultSet->AddRef();
  if (_finalSet) _finalSet->AddRef();
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
}

ZEMCommandSetCmd::~ZEMCommandSetCmd() {
  if (_defaultSet) _defaultSet->Release();
  if (_finalSet) _finalSet->Release();
}

int ZEMCommandSetCmd::Activate(ZEMCommand*, ZEMNotification*) {
  if (_action == Install) DoInstall();
  else if (_action == Uninstall) DoUninstall();
  // Requested on every path, also when the installation gave up early or the action was neither of
  // the two.
  RequestDelayedDestruction();
  return 0;
}

HRESULT ZEMCommandSetCmd::GetLastFillResult() { return lastFillResult; }

int ZEMCommandSetCmd::GetRecordCount(const ZEMString& topic) {
  return ZEMCmdWorkbenchLoader::GetPendingCommandSetCount(topic);
}

void ZEMCommandSetCmd::FillCommandSet(ZEMStackableCommandSet& set, ZEMString const& componentName) {
  // Reset first, so that an empty name reports E_FAIL and not the result of an earlier call.
  lastFillResult = E_FAIL;
  if (componentName.IsEmpty()) return;
  // The declaring object is found by name: a component "Part" is asked for as "Part_init".
  ZEMICommandSet* object = ZEMAfrQueryLateType<ZEMICommandSet>(componentName.str() + "_init");
  if (!object) {
    lastFillResult = E_NOINTERFACE;
    return;
  }
  lastFillResult = StackDeclared(object, set, _topic);
  object->Release();
}

// Results of add-ins are dropped and lastFillResult stays as it was, so one add-in that declares
// nothing neither stops the others nor changes what DoInstall decides.
void ZEMCommandSetCmd::FillAddinCommandSet(ZEMStackableCommandSet& set, char const* interfaceName, ZEMString topic) {
  if (!interfaceName || !*interfaceName) return;
  for (const ZEMString& type : ZEMMetaClass::ListOfSupportedClass(interfaceName)) {
    ZEMICommandSet* object = ZEMAfrQueryLateType<ZEMICommandSet>(type.str() + "_init");
    if (!object) continue;
    StackDeclared(object, set, topic);
    object->Release();
  }
}

void ZEMCommandSetCmd::DoInstall() {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  if (!context) return;
  const ZEMString workshop = context->GetWorkshopName();
  const ZEMString workbench = context->GetWorkbenchName();
  // Stacking happens on a copy, which leaves the default set held by the command as it was given.
  ZEMHandle<ZEMStackableCommandSet> working = ZEMHandle<ZEMStackableCommandSet>::Take(CopyOf(_defaultSet));
  if (_finalSet) {
    working->AddSet(*_finalSet);
  } else {
    FillCommandSet(*working, workshop);
    const HRESULT workshopResult = lastFillResult;
    // Workshop add-ins count only when the workshop itself answered exactly S_OK; another success
    // code is not enough.
    if (workshopResult == S_OK)
      FillAddinCommandSet(*working, ZEMAfrWorkshopAddinInterface(workshop).c_str(), _topic);
    FillCommandSet(*working, workbench);
    // One declaration suffices: E_NOINTERFACE from the workshop and S_OK from the workbench goes
    // on. With neither, the set would hold little more than the default, and locking by it would
    // shut off nearly everything.
    if (lastFillResult != S_OK && workshopResult != S_OK) return;
    FillAddinCommandSet(*working, ZEMAfrWorkbenchAddinInterface(workbench).c_str(), _topic);
  }
  ZEMFrmEditor* editor = _editor.Get();
  ZEMCommandHeaderList* list = editor ? editor->GetHeaderList(workshop) : nullptr;
  if (!list) return;
  const ZEMString empty("");
  for (const ZEMHandle<ZEMCommandHeader>& header : ZEMAfrHeadersOf(list)) {
    if (header->IsAKindOf(ZEMRuntimeHeader::ClassName())) continue;
    const ZEMString& alias = header->GetAlias();
    // Either name keeps a header available. Locks are only added here; DoUninstall clears them
    // under the same topic.
    if (!working->Contains(header->GetID()) && !working->Contains(alias.IsNull() ? empty : alias))
      header->SetLockUnavailable(_topic.ConvertToChar(), 1);
  }
  // The record: the sets as given, or what this installation gathered.
  ZEMStackableCommandSet* recordedDefault = _finalSet ? CopyOf(_defaultSet) : nullptr;
  // A final set is recorded in both cases, so a later reinstall takes the branch that asks no
  // component. A gathered set already contains the default one, which is why the default is then
  // recorded as null.
  ZEMStackableCommandSet* recordedFinal = CopyOf(_finalSet ? _finalSet : working.get());
  ZEMCmdWorkbenchLoader::AddPendingCommandSet(_topic, editor, workshop, recordedDefault, recordedFinal);
  if (recordedDefault) recordedDefault->Release();
  recordedFinal->Release();
}

void ZEMCommandSetCmd::DoUninstall() {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  ZEMFrmEditor* editor = _editor.Get();
  if (!context || !editor) return;
  ZEMCommandHeaderList* list = editor->GetHeaderList(context->GetWorkshopName());
  if (!list) return;
  // Unlocking needs no set: every header in the list is released for this topic, including those
  // that were never locked.
  for (const ZEMHandle<ZEMCommandHeader>& header : ZEMAfrHeadersOf(list))
    header->SetLockUnavailable(_topic.ConvertToChar(), 0);
  ZEMCmdWorkbenchLoader::RemovePendingCommandSets(_topic);
}
