// Test module: the commands of a feature module over a test document (one
// number for each document of the current editor). A change ends as an
// undo step of its own; another command undoes through the exported
// function; a third shows the current document's number in the message
// log.
#include <map>
#include <string>

#include "UndoCounter.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMUndoCommand.h"

namespace {
UndoCounter& Document() {
  static std::map<const void*, ZEMHandle<UndoCounter>> documents;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  const void* key = editor ? static_cast<const void*>(editor->GetDocument()) : nullptr;
  ZEMHandle<UndoCounter>& document = documents[key];
  if (!document) document = ZEMHandle<UndoCounter>::Take(new UndoCounter());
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
    // Joins the current editor's steps once (1 when already there), then
    // makes its change in a transaction it takes part in.
    ZEMAfrAddIUndoTransaction(&Document(), 0);
    int number = 0;
    ZEMAfrNewTransaction(ZEMUnicodeString::FromUTF8("TstUndoChangeCmd"), 0, number);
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
