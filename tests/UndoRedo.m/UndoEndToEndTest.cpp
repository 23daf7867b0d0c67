// As a user opens a document: "File > New" through the main window's menu
// gives an editor whose engine has its selection, then its journal, as
// participants; an engine transaction takes both back; "File > Close"
// ends them all. Two documents keep their own undo stacks, and the undo
// limit of the user's settings warns once when it is reached.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "UndoJournal.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCommandHeader.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMExecLog.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmTransaction.h"
#include "ZEMGlobalUndo.h"
#include "ZEMJournalUndo.h"
#include "ZEMSettingRepository.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUndoCommand.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

namespace {

class UndoEndToEndTest : public OrvixTest {
protected:
  ~UndoEndToEndTest() override { UndoJournal::End(); }
  void Choose(const char* path) {
    ZEMDialog* main = l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument();
    ZEMDialog* item = ZEMDialogDriver::Find(main, path);
    ASSERT_NE(item, nullptr) << ZEMDialogDump(main);
    HRESULT hr = E_FAIL;
    ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::ChooseMenuItem(item); });
    ASSERT_EQ(hr, S_OK);
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  // The test module's commands, started by name as "run" does.
  static void DeclareModuleCommands() {
    const char* const commands[][2] = {
        {"TstChange", "TstUndoChangeCmd"}, {"TstUndo", "TstUndoExecuteCmd"}, {"TstShow", "TstUndoShowCmd"}};
    for (const auto& command : commands)
      new ZEMCommandHeader(ZEMString(command[0]), ZEMString("ZEMUndoTestCommands"), ZEMString(command[1]), nullptr, 1);
  }
  static void Run(const char* identifier) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMCommandHeader::StartCommand(ZEMString(identifier)); });
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  // The message log but the lines of commands that end and the prompts
  // cleared on a change of window.
  static std::vector<std::string> Log() {
    std::vector<std::string> log;
    for (const auto& message : ZEMApplicationFrame::GetFrame()->GetMessages())
      if (const std::string text = message.text.ToUTF8(); !text.empty() && text.find(" canceled") == std::string::npos)
        log.push_back(text);
    ZEMApplicationFrame::GetFrame()->ClearMessages();
    return log;
  }
};

TEST_F(UndoEndToEndTest, FileNewGivesTheSelectionThenTheJournalAndCloseEndsThem) {
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);  // auto save, the start document, the selection
  Choose("MenuBar/FILE/NEW");
  ASSERT_EQ(WindowTitles(), (std::vector<std::string>{"Product1", "Product2"}));
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ASSERT_NE(engine, nullptr);
  ZEMListValZEMBaseUnknown_var* participants = engine->GetIUndoTransactionList();
  ASSERT_EQ(participants->Size(), 2);
  EXPECT_STREQ((*participants)[1]->IsA(), "ZEMCSOTransaction");
  EXPECT_EQ((*participants)[1]->GetImpl(), static_cast<ZEMBaseUnknown*>(static_cast<ZEMCallbackManager*>(editor->GetCSO())));
  EXPECT_STREQ((*participants)[2]->IsA(), "ZEMJournalUndo");
  EXPECT_EQ(engine->IsSelectionFirst(), 1);

  // One step over both: a selection and a journal article, taken back.
  ZEMHandle<ZEMExecLog> log = ZEMHandle<ZEMExecLog>::Take(new ZEMExecLog());
  UndoJournal::Begin(log.get());
  ZEMHandle<ZEMBaseUnknown> object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  {
    ZEMFrmTransaction step(engine, *participants, 1, ZEMUnicodeString::FromUTF8("step"));
    editor->GetCSO()->AddElement(object.get());
    log->Write("Pad.1");
    ZEMFrmTransaction next(engine, *participants, 2, ZEMUnicodeString::FromUTF8("next"));
    ASSERT_EQ(step.Abort(), 1);
    EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
    EXPECT_EQ(log->Operations(), (std::vector<std::string>{"undo Pad.1"}));
    ASSERT_EQ(step.Redo(), 1);
    EXPECT_EQ(editor->GetCSO()->GetSize(), 1);
    EXPECT_EQ(log->Operations(), (std::vector<std::string>{"undo Pad.1", "redo Pad.1"}));
  }

  ZEMWeakRef<ZEMDiaNoEngine> engineGone(engine);
  ZEMWeakRef<ZEMCSO> selectionGone(editor->GetCSO());
  ZEMSysWeakRef journalGone((*participants)[2].get());
  ZEMWeakRef<ZEMFrmEditor> editorGone(editor);
  Choose("MenuBar/FILE/FileClose");
  EXPECT_EQ(WindowTitles(), (std::vector<std::string>{"Product1"}));
  EXPECT_FALSE(editorGone.Get());
  EXPECT_FALSE(engineGone.Get());
  EXPECT_FALSE(selectionGone.Get());
  EXPECT_FALSE(journalGone.Get());
}

TEST_F(UndoEndToEndTest, TwoDocumentsKeepTheirOwnStacksAndTheLimitWarnsOnce) {
  ZEMDiaNoEngine::ResetForTests();
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("GeneralPCS");
  settings->WriteSetting("StackFullWarning", 1);
  settings->WriteSetting("UndoMax", 2);
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);
  ZEMFrmEditor* first = ZEMFrmEditor::GetCurrentEditor();
  ASSERT_NE(first, nullptr);
  Choose("MenuBar/FILE/NEW");
  ZEMFrmEditor* second = ZEMFrmEditor::GetCurrentEditor();
  ASSERT_NE(second, first);
  ZEMInteractiveApplication::ClearMessageBoxRecords();

  // Steps of the current editor go on its own stack.
  const auto step = [](const char* title) {
    return new ZEMUndoRequest(ZEMUnicodeString::FromUTF8(title), ZEMUnicodeString::FromUTF8(title), nullptr, 1);
  };
  for (const char* title : {"s1", "s2", "s3", "s4"}) step(title);
  first->ActivateByWindow();
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), first);
  ZEMHandle<ZEMUndoRequest> kept(step("f1"));
  EXPECT_EQ(second->GetNoEngine()->GetUndoNumber(), 2);
  EXPECT_EQ(second->GetNoEngine()->GetLastUndoRequest()->GetUndoTitle().ToUTF8(), "s4");
  EXPECT_EQ(first->GetNoEngine()->GetUndoNumber(), 1);
  EXPECT_EQ(first->GetNoEngine()->GetUndoNumber(kept.get()), 0);
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u) << "at the second step only";
  EXPECT_EQ(boxes[0].name.str(), "warnStackFullNfy");
  EXPECT_EQ(boxes[0].title.ToUTF8(), "Undo/Redo Warning");

  // Closing an editor ends its engine; a step held elsewhere outlives it.
  ZEMWeakRef<ZEMDiaNoEngine> engineGone(first->GetNoEngine());
  Choose("MenuBar/FILE/FileClose");
  EXPECT_FALSE(engineGone.Get());
  EXPECT_EQ(kept->GetNoEngine(), nullptr);
  EXPECT_EQ(kept->GetNumInStack(), -1);
  kept = nullptr;
  EXPECT_EQ(second->GetNoEngine()->GetUndoNumber(), 2);
  ZEMDiaNoEngine::ResetForTests();
}

// A feature module's commands, started by name as "run" does: each change
// ends as an undo command, and the exported undo takes back the last one.
TEST_F(UndoEndToEndTest, AModulesChangesAreUndoneThroughTheExportedUndo) {
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);
  ASSERT_NE(ZEMFrmEditor::GetCurrentEditor(), nullptr);
  const char* const commands[][2] = {
      {"TstChange", "TstUndoChangeCmd"}, {"TstUndo", "TstUndoExecuteCmd"}, {"TstShow", "TstUndoShowCmd"}};
  for (const auto& command : commands)
    new ZEMCommandHeader(ZEMString(command[0]), ZEMString("ZEMUndoTestCommands"), ZEMString(command[1]), nullptr, 1);
  const auto run = [](const char* identifier) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMCommandHeader::StartCommand(ZEMString(identifier)); });
    ZEMEventLoop::Get().RunUntilIdle(200);
  };
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  struct Case {
    unsigned char activeState;
    const char* shown;  // in the message log when the step is undone
    const char* value;
  };
  // The document's number goes on from one case to the next.
  for (const Case& c : {Case{0, "Undo", "value 1"}, Case{1, "Add 3", "value 2"}}) {
    SCOPED_TRACE(c.shown);
    ZEMAfrActiveStateCommand = c.activeState;
    frame->ClearMessages();
    for (const char* identifier : {"TstChange", "TstChange", "TstUndo", "TstShow"}) run(identifier);
    std::vector<std::string> log;
    // The log also tells of each command that ends ("... canceled").
    for (const auto& message : frame->GetMessages())
      if (const std::string text = message.text.ToUTF8(); text.find(" canceled") == std::string::npos)
        log.push_back(text);
    EXPECT_EQ(log, (std::vector<std::string>{c.shown, c.value})) << "two changes and one undo leave the first";
  }
  ZEMAfrActiveStateCommand = 0;
}

// With the object modeler's global undo on, one history runs over both
// documents: the latest change goes first wherever it was made, and the
// undo of the first document's change brings its window back.
TEST_F(UndoEndToEndTest, GlobalUndoTakesBackTheLatestChangeInTheWindowItWasMadeIn) {
  ZEMUndoRedoEngine::ResetForTests();
  ZEMGlobalUndo = 1;
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);
  ZEMFrmEditor* first = ZEMFrmEditor::GetCurrentEditor();
  ASSERT_NE(first, nullptr);
  DeclareModuleCommands();
  Run("TstChange");
  Choose("MenuBar/FILE/NEW");
  ZEMFrmEditor* second = ZEMFrmEditor::GetCurrentEditor();
  ASSERT_NE(second, first);
  DeclareModuleCommands();  // in this editor's headers too
  Run("TstChange");
  EXPECT_EQ(first->GetNoEngine()->GetUndoNumber(), 2) << "one stack for both";
  EXPECT_EQ(ZEMUndoRedoEngine::_TransCSO, 2);
  Log();

  Run("TstUndo");
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), second);
  Run("TstShow");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Undo", "value 0"})) << "the second document's change first";
  Run("TstUndo");
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), first) << "in the window where it was made";
  Run("TstShow");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Undo", "value 0"}));
  EXPECT_EQ(WindowTitles().size(), 2u);
  End();
  ZEMUndoRedoEngine::ResetForTests();
  ZEMGlobalUndo = 0;
}

}  // namespace
