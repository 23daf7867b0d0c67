#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"

// "HtmlHelpCommand" of the header "HelpTopics": opens the documentation page
// of the help identifier it is given. Without a documentation path it first
// asks for one (ZEMDocViewQuery) and opens the page once the path is known;
// after a Cancel it ends without opening anything.
class ExportedByZEMApplicationFrame ZEMHtmlHelpCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  // argument: a ZEMString* (the header's argument).
  explicit ZEMHtmlHelpCommand(void* argument);
  ~ZEMHtmlHelpCommand() override;

  const ZEMString& GetHelpId() const { return _helpId; }
  void OpenHelp();

private:
  void DocPathChosenCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMString _helpId;
};
