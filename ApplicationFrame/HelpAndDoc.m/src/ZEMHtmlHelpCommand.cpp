/*
 * Opens the help page of one identifier and then requests its own destruction. If no documentation
 * path is usable, the user is asked for one first and DocPathChosenCB carries on.
 */
#include "ZEMHtmlHelpCommand.h"

#include "ZEMApplication.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMDocViewQuery.h"
#include "ZEMExternalObject.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMHelpNotification.h"
#include "ZEMInteractiveApplication.h"

ZEMImplementClass(ZEMHtmlHelpCommand, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMHtmlHelpCommand);

ZEMHtmlHelpCommand::ZEMHtmlHelpCommand(void* argument)
    : ZEMCommand(ZEMString("HtmlHelpCommand"), ZEMCommandModeShared) {
  const auto* text = static_cast<const ZEMString*>(argument);
  // A null or empty argument falls back to the current argument of the command header.
  _helpId = text && !text->IsEmpty() ? *text : ZEMCommandHeader::GetCurrentArgument();
  if (!ZEMHelpIdToURL::GetZEMDocViewPath().IsEmpty()) {
    OpenHelp();
    return;
  }
  if (!ZEMDocViewQuery::AskFor(this, ZEMCommandMethodCast(&ZEMHtmlHelpCommand::DocPathChosenCB)))
    RequestDelayedDestruction();
}

ZEMHtmlHelpCommand::~ZEMHtmlHelpCommand() = default;

void ZEMHtmlHelpCommand::DocPathChosenCB(ZEMCommand*, ZEMNotification*, void*) {
  RemoveAnalyseNotificationCB(nullptr, "ZEMHelpNotification");
  // Read again, since the user may not have given a usable path.
  if (ZEMHelpIdToURL::GetZEMDocViewPath().IsEmpty()) {
    RequestDelayedDestruction();
    return;
  }
  OpenHelp();
}

void ZEMHtmlHelpCommand::OpenHelp() {
  ZEMUnicodeString* page = nullptr;
  ZEMHelpIdToURL::GetURL(page, ZEMUStr(_helpId.str()), "DocumentMap.Name");
  if (page && !page->IsEmpty()) ZEMContextualHelpCommand::OpenPage(page->ConvertToChar());
  // GetURL passes ownership of page to its caller; if it set none, deleting null does nothing.
  delete page;
  RequestDelayedDestruction();
}
