/*
 * Opens help for what the user is doing now. If no documentation path is usable, the user is asked
 * for one and HelpCB resumes. work then takes the first source that applies: the control just
 * picked, the general topics when there is neither an editor nor a command name, the last
 * registered identifier, or the running command, which is sent a notification.
 */
#include "ZEMHelpOnCurrentCommand.h"

#include "ZEMApplication.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMCurrentCommandHelpNotification.h"
#include "ZEMDocViewQuery.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysLastCommands.h"

ZEMImplementClass(ZEMHelpOnCurrentCommand, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMHelpOnCurrentCommand);

namespace {
std::string ApplicationName(ZEMApplicationFrame* frame) {
  ZEMUnicodeString name;
  if (frame) frame->GetApplicationName(name);
  return name.ToUTF8();
}

// GetURL can report an error and still hand over a page, so the pointer is tested and not the
// return value. The page belongs to this function afterwards.
void OpenHelpOf(const ZEMUnicodeString& helpId) {
  ZEMUnicodeString* page = nullptr;
  ZEMHelpIdToURL::GetURL(page, helpId, "DocumentMap.Name");
  if (page && !page->IsEmpty()) ZEMContextualHelpCommand::OpenPage(page->ConvertToChar());
  delete page;
}
}  // namespace

ZEMHelpOnCurrentCommand::ZEMHelpOnCurrentCommand(void*)
    : ZEMCommand(ZEMString("CurrentCommandHelpCmd"), ZEMCommandModeShared) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (ApplicationName(frame) == "ZEMUTIL") {
    RequestDelayedDestruction();
    return;
  }
  if (!ZEMHelpIdToURL::GetZEMDocViewPath().IsEmpty()) {
    work();
    return;
  }
  if (!ZEMDocViewQuery::AskFor(this, ZEMCommandMethodCast(&ZEMHelpOnCurrentCommand::HelpCB)))
    RequestDelayedDestruction();
}

ZEMHelpOnCurrentCommand::~ZEMHelpOnCurrentCommand() = default;

void ZEMHelpOnCurrentCommand::HelpCB(ZEMCommand*, ZEMNotification*, void*) {
  RemoveAnalyseNotificationCB(nullptr, "ZEMHelpNotification");
  // The path is read again, as the dialog may have ended without a usable one.
  if (ZEMHelpIdToURL::GetZEMDocViewPath().IsEmpty()) {
    RequestDelayedDestruction();
    return;
  }
  work();
}

void ZEMHelpOnCurrentCommand::work() {
  // Requested first so that each return below leaves the command due for destruction; being
  // delayed, it still lets the rest of the method run.
  RequestDelayedDestruction();
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  ZEMCheckReturnVoid(application);
  // The control the user picked: its page, once.
  const ZEMString picked = application->GetCurrentLongHelpId();
  if (!picked.IsEmpty()) {
    application->SetCurrentLongHelpId(ZEMString(""));
    OpenHelpOf(ZEMUnicodeString::FromUTF8(picked.view()));
    return;
  }
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCommand* command = ZEMSysGetLastActiveCommand();
  // This command may itself be the last active one, and help about help isn't wanted, so the last
  // stopped command is tried.
  if (command == this) command = ZEMSysGetLastStoppedCommand();
  if (command == this) command = nullptr;
  const ZEMString name = command ? command->GetName() : ZEMString("");
  if (!editor && name.IsEmpty()) {
    OpenHelpOf(ZEMUnicodeString::FromUTF8("ZEMFrame.HelpTopics"));
    return;
  }
  const ZEMUnicodeString registered = ZEMHelpIdToURL::GetRegisteredHelpId();
  if (!registered.IsEmpty()) {
    OpenHelpOf(registered);
    return;
  }
  // The running command answers for itself: help goes under it and asks.
  if (command && !command->IsDestroyed()) SetFather(command);
  // If no live command was found above, a father set earlier is still asked.
  if (ZEMCommand* father = GetFather()) {
    auto* request = new ZEMCurrentCommandHelpNotification();
    request->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
    SendNotification(father, request);
  }
}
