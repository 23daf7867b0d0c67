/*
 * Opens a help target through the Windows shell, as a command that does its work in its
 * constructor and then asks for its own delayed destruction. OpenPage is the way in for other
 * code: it lends the page to the command header as argument and starts the command, whose
 * constructor reads the current argument.
 */
#include "ZEMContextualHelpCommand.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMHelpNotify.h"
#include "ZEMShellExecute.h"

ZEMImplementClass(ZEMContextualHelpCommand, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMContextualHelpCommand);

ZEMContextualHelpCommand::ZEMContextualHelpCommand(void*)
    : ZEMCommand(ZEMString("ContextualHelpCmd"), ZEMCommandModeShared),
      _argument(ZEMCommandHeader::GetCurrentArgument()) {
  Open();
  RequestDelayedDestruction();
}

ZEMContextualHelpCommand::~ZEMContextualHelpCommand() = default;

void ZEMContextualHelpCommand::Open() {
  std::string target = _argument.str();
  // Without an argument, the document is asked for help on the current context instead of opening
  // a page.
  if (target.empty()) {
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
      if (ZEMApplicationDocument* document = frame->GetApplicationDocument()) document->QueryHelpOnContext();
    return;
  }
  if (target == "%NONE%") {
    ZEMUnicodeString* page = nullptr;
    ZEMHelpIdToURL::GetURL(page, ZEMUStr("ZEMFrame.HelpTopics"), "DocumentMap.Name");
    if (!page) return;
    target = page->ToUTF8();
    delete page;
    if (target.empty()) return;
  }
  // Turns a leading "//" into a network path: "//server/doc" becomes "\\server/doc". Later slashes
  // stay.
  if (target.size() > 2 && target.compare(0, 2, "//") == 0) target.replace(0, 2, "\\\\");
  const std::u16string wide = ZEMUStr(target).u16();
  const HINSTANCE result = ShellExecuteW(nullptr, u"open", wide.c_str(), nullptr, nullptr, 1);
  // ShellExecuteW reports success with values above 32. Result 2 means file not found, but it is
  // let pass when ZEMFileAccess does find the target.
  if (result > 32 || (result == 2 && ZEMFileAccess(target, 0) == 0)) return;
  new ZEMHelpNotify(3);
}

void ZEMContextualHelpCommand::OpenPage(const ZEMString& page) {
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMContextualHelpCommand"), 1);
  if (!header) return;
  header->SetArgument(page);
  header->StartCommand();
  // The header outlives this call, so a leftover argument would make a later plain start reopen
  // this page.
  header->SetArgument(ZEMString(""));
}
