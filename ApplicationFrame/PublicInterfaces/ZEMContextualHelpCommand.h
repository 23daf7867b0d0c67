#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"

// "ContextualHelpCmd": opens one page, when it is made, in the user's browser, then ends. Its
// argument is that of the header starting it: empty, the main window enters
// pick-a-control help; "%NONE%", the help topics page; else the page. A page
// that does not open shows the help error box (code 3).
class ExportedByZEMApplicationFrame ZEMContextualHelpCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMContextualHelpCommand(void* argument = nullptr);
  ~ZEMContextualHelpCommand() override;

  const ZEMString& GetArgument() const { return _argument; }

  // The opening step every help function shares: the header
  // "ZEMContextualHelpCommand" (workbenches may load) starts its command with
  // page as argument; nothing when there is no such header.
  static void OpenPage(const ZEMString& page);

private:
  void Open();

  ZEMString _argument;
};
