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
  _helpId = text && !text->IsEmpty() ? *text : ZEMCommandHeader::GetCurrentArgument();
  if (!ZEMHelpIdToURL::GetZEMDocViewPath().IsEmpty()) {
    OpenHelp();
    return;
  }
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMUnicodeString application;
  if (frame) frame->GetApplicationName(application);
  ZEMCommand* query = nullptr;
  if (frame && application.ToUTF8() != "ZEMUTIL" && frame->GetMainWindow())
    query = new ZEMDocViewQuery(frame->GetMainWindow());
  else if (auto* main = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    query = new ZEMDocViewQuery(main);
  if (!query) {
    RequestDelayedDestruction();
    return;
  }
  // The query tells its father when its box closes: that is this command.
  query->SetFather(this);
  AddAnalyseNotificationCB(nullptr, "ZEMHelpNotification", ZEMCommandMethodCast(&ZEMHtmlHelpCommand::DocPathChosenCB));
}

ZEMHtmlHelpCommand::~ZEMHtmlHelpCommand() = default;

void ZEMHtmlHelpCommand::DocPathChosenCB(ZEMCommand*, ZEMNotification*, void*) {
  RemoveAnalyseNotificationCB(nullptr, "ZEMHelpNotification");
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
  delete page;
  RequestDelayedDestruction();
}
