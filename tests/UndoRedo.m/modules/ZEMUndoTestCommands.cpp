// Test module: the commands of a feature module over a test document (one
// number). A change ends as an undo step of its own; another command
// undoes through the exported function; a third shows the number in the
// message log.
#include <string>

#include "UndoCounter.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMHandle.h"
#include "ZEMUndoCommand.h"

namespace {
UndoCounter& Document() {
  static ZEMHandle<UndoCounter> document = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  return *document;
}

void Show(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}
}  // namespace

// Adds one to the document; the change is the command's undo step.
class TstUndoChangeCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit TstUndoChangeCmd(void*) : ZEMCommand(ZEMString("TstUndoChangeCmd")) {
    // Joins the current editor's steps once (1 when already there).
    ZEMAfrAddIUndoTransaction(&Document(), 0);
    Document().Add(1);
    const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("Add " + std::to_string(Document().value));
    new ZEMUndoCommand(static_cast<ZEMCommandGlobalUndo*>(nullptr), title, title, nullptr);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(TstUndoChangeCmd, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(TstUndoChangeCmd);

class TstUndoExecuteCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit TstUndoExecuteCmd(void*) : ZEMCommand(ZEMString("TstUndoExecuteCmd")) {
    ZEMAfrExecuteUndo(1, 1);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(TstUndoExecuteCmd, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(TstUndoExecuteCmd);

class TstUndoShowCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit TstUndoShowCmd(void*) : ZEMCommand(ZEMString("TstUndoShowCmd")) {
    Show("value " + std::to_string(Document().value));
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(TstUndoShowCmd, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(TstUndoShowCmd);
