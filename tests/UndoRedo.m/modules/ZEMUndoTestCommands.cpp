// Test module: the commands of a feature module over a test document (one
// number for each document of the current editor). A change ends as an
// undo step of its own; another command undoes through the exported
// function; a third shows the current document's number in the message
// log.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "UndoCounter.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMDocument.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommandHeader.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestFactories.h"
#include "ZEMUndoCommand.h"

namespace {
// Known by a weak reference: a later document may be made where a closed
// one was, and starts from 0.
UndoCounter& Document() {
  static std::vector<std::pair<ZEMSysWeakRef, ZEMHandle<UndoCounter>>> documents;
  static ZEMHandle<UndoCounter> noDocument;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMDocument* key = editor ? editor->GetDocument() : nullptr;
  std::erase_if(documents, [](const auto& entry) { return !entry.first.IsAlive(); });
  ZEMHandle<UndoCounter>* document = &noDocument;
  if (key) {
    auto it = std::find_if(documents.begin(), documents.end(), [key](const auto& entry) { return entry.first.Get() == key; });
    if (it == documents.end()) it = documents.insert(documents.end(), {ZEMSysWeakRef(key), ZEMHandle<UndoCounter>()});
    document = &it->second;
  }
  if (!*document) *document = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  return **document;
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

// Loaded by name at start (a module list), the module brings its change
// command to the sample workshop "Product" as an add-in with a toolbar, as a
// feature module does.
namespace {
constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};

class TstUndoAddin : public ZEMTestAddin<kProductAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override {
    new ZEMCommandHeader(ZEMString("TstChange"), ZEMString("ZEMUndoTestCommands"), ZEMString("TstUndoChangeCmd"),
                         nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override { return ZEMTestToolbar("TstUndoToolbar", "TstChange"); }
};
ZEMImplementExtension(TstUndoAddin, CodeExtension, ZEMExtension, TstUndoSteps, "Tests");
[[maybe_unused]] const int addinListed = ZEMInterfaceDictionary::Register(
    "TstUndoSteps", kProductAddin, "ZEMIProductAddin", &ZEMMakeExtension<TstUndoAddin>);
}  // namespace
