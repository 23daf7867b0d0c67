// Undo commands (the steps of finished commands, with their undo records)
// and the exported undo functions on the current editor's engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UndoCounter.h"
#include "UndoTestSupport.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMCommand.h"
#include "ZEMCommandGlobalUndo.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMTestMainFrame.h"
#include "ZEMUndoCommand.h"

namespace {

using Lines = std::vector<std::string>;

// An undo record that logs its calls.
class Record : public ZEMCommandGlobalUndo {
public:
  // A nonzero redoObject gives the record an object to hand out from GetRedoObject; otherwise the
  // handle stays empty and null is returned.
  Record(std::string name, Lines* log, int redoObject = 0) : name(std::move(name)), log(log) {
    if (redoObject) redo = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  }
  HRESULT BeforeUndo() override { return Log("BeforeUndo"); }
  HRESULT AfterUndo() override { return Log("AfterUndo"); }
  HRESULT BeforeRedo() override { return Log("BeforeRedo"); }
  HRESULT AfterRedo() override { return Log("AfterRedo"); }
  // Lends the pointer without adding a reference, while Finished::GetGlobalUndo adds one before it
  // returns.
  ZEMBaseUnknown* GetRedoObject() override { return redo.get(); }
  // Lines read "name call", such as "new BeforeUndo", so one shared log shows the order in which
  // several records were called.
  HRESULT Log(const char* call) {
    log->push_back(name + " " + call);
    return S_OK;
  }
  std::string name;
  // Borrowed, so the vector must outlive each record that writes to it.
  Lines* log;
  ZEMHandle<ZEMBaseUnknown> redo;
};

// A finished command that kept an undo record.
class Finished : public ZEMCommand {
public:
  explicit Finished(ZEMCommandGlobalUndo* record) : record(record) {}
  ZEMCommandGlobalUndo* GetGlobalUndo() override {
    record->AddRef();
    return record;
  }
  // Held without a reference of its own, so the test's handle has to keep the record alive while
  // this command is in use.
  ZEMCommandGlobalUndo* record;
};

class UndoCommandTest : public ZEMIsolatedTest {
protected:
  // The static engine state and the active state are cleared first, because both outlast a single
  // test. A transaction is then opened before any command is made, since the counter files each
  // change under its latest local transaction.
  UndoCommandTest() {
    ZEMDiaNoEngine::ResetForTests();
    ZEMAfrActiveStateCommand = 0;
    engine->AddIUndoTransaction(counter.get(), 0, 0);
    engine->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
  }
  ~UndoCommandTest() override {
    engine->End();
    ZEMAfrActiveStateCommand = 0;
    ZEMDiaNoEngine::ResetForTests();
  }
  // The delta is added before the command is built, so the change already exists when the command
  // is made. A delta of 0 leaves the counter alone and gives a step without data changes. The
  // title is also the record's name, which is how log lines are matched to commands.
  ZEMUndoCommand* Command(const char* title, int delta, int redoObject = 0) {
    if (delta) counter->Add(delta);
    return new ZEMUndoCommand(new Record(title, &log, redoObject), ZEMUnicodeString::FromUTF8(title),
                              ZEMUnicodeString::FromUTF8(title), engine.get());
  }
  // Declared first and therefore destroyed last: the records write through a pointer to it, and it
  // outlives both the counter and the engine.
  Lines log;
  ZEMHandle<UndoCounter> counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  ZEMHandle<ZEMDiaNoEngine> engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
};

TEST_F(UndoCommandTest, ExclusiveOnlyWhileNoActiveStateCommandIsSet) {
  // The 7 shows that the state is taken as zero or nonzero, not compared with 1.
  for (unsigned char state : {0, 1, 7}) {
    SCOPED_TRACE(static_cast<int>(state));
    ZEMAfrActiveStateCommand = state;
    ZEMUndoCommand* command = Command("c", 1);
    EXPECT_EQ(command->IsExclusive(), state == 0 ? 1 : 0);
    EXPECT_STREQ(command->IsA(), "ZEMUndoCommand");
  }
}

TEST_F(UndoCommandTest, TheRecordRunsAroundTheAbsorbedSteps) {
  // An older command inside the span of a newer one is absorbed by it.
  Command("old", 1);
  // Read before the next NewTransaction moves the current number on; the number just below it is
  // used as a transaction of the old command.
  const int oldTransaction = engine->GetCurrentTransaction() - 1;
  engine->NewTransaction(ZEMUnicodeString::FromUTF8("more"), 1);
  ZEMUndoCommand* newer = Command("new", 2);
  // Reaching back to that transaction puts the old command inside the newer one's span, so the
  // undo list holds one entry. Without that entry the orders checked below would mean nothing,
  // hence the ASSERT.
  newer->AddTransaction(oldTransaction);
  ASSERT_EQ(newer->GetUndoList()->Size(), 1);
  struct Case {
    const char* name;
    // A pointer to member lets one loop drive all four hooks through the same object.
    void (ZEMUndoRequest::*hook)();
    Lines expected;
  };
  const Case cases[] = {
      {"before undo", &ZEMUndoRequest::BeforeUndoCommand, {"new BeforeUndo", "old BeforeUndo"}},
      {"after undo", &ZEMUndoRequest::AfterUndoCommand, {"new AfterUndo", "old AfterUndo"}},
      {"before redo", &ZEMUndoRequest::BeforeRedoCommand, {"old BeforeRedo", "new BeforeRedo"}},
      {"after redo", &ZEMUndoRequest::AfterRedoCommand, {"old AfterRedo", "new AfterRedo"}},
  };
  // Undo calls go from the newer record to the absorbed one and redo calls the other way, so steps
  // are taken back newest first and brought again oldest first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    (newer->*c.hook)();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(UndoCommandTest, ARedoObjectMakesTheStepRedoableEvenWithoutChanges) {
  struct Case {
    const char* name;
    int delta;
    int redoObject;
    int registered;
  };
  // Either reason is enough alone: a redo object with delta 0 registers, and so does a delta of 3
  // without one. Only the row with neither gives 0.
  const Case cases[] = {{"nothing", 0, 0, 0}, {"redo object", 0, 1, 1}, {"changes", 3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.name, c.delta, c.redoObject)->RedoRegistered(), c.registered);
  }
  // From a command, or none.
  ZEMHandle<Record> record = ZEMHandle<Record>::Take(new Record("cmd", &log));
  // The cast to ZEMCommand* on the next line picks the constructor that takes its undo record from
  // a command.
  auto* finished = new Finished(record.get());
  ZEMUndoCommand* fromCommand = new ZEMUndoCommand(static_cast<ZEMCommand*>(finished));
  EXPECT_EQ(fromCommand->GetGlobalUndo(), record.get());
  ZEMCommandDeletion(finished);
  // A null command is accepted and leaves the step without a record, so its hooks have nothing to
  // call and the log stays empty.
  ZEMUndoCommand* fromNone = new ZEMUndoCommand(static_cast<ZEMCommand*>(nullptr));
  EXPECT_EQ(fromNone->GetGlobalUndo(), nullptr);
  log.clear();
  fromNone->BeforeUndoCommand();
  EXPECT_EQ(log, Lines{});
  // Undone through the engine: the record's calls around the data's undo.
  ZEMAfrActiveStateCommand = 1;
  Command("last", 4);
  log.clear();
  // The log is not cleared between this undo and the redo below, so the last check sees all four
  // calls in sequence.
  engine->HandleNo(1, 1);
  EXPECT_EQ(log, (Lines{"last BeforeUndo", "last AfterUndo"}));
  engine->HandleRedo();
  EXPECT_EQ(log, (Lines{"last BeforeUndo", "last AfterUndo", "last BeforeRedo", "last AfterRedo"}));
}

// The exported functions, with and without a current editor.
class UndoFunctionsTest : public ZEMIsolatedTest {
protected:
  UndoFunctionsTest() { ZEMDiaNoEngine::ResetForTests(); }
  ~UndoFunctionsTest() override {
    frame.End();
    ZEMDiaNoEngine::ResetForTests();
  }
  ZEMTestMainFrame frame;
};

TEST_F(UndoFunctionsTest, EachFunctionActsOnTheCurrentEditorsEngine) {
  ZEMHandle<UndoCounter> counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  ZEMHandle<UndoCounter> other = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  // These three start with values the calls are not expected to leave by chance, so an output that
  // was written can be told from one left untouched.
  ZEMAfrUndoRedoMode mode = ZEMAfrRedoRunning;
  unsigned char locked = 7;
  int number = 42;
  // Without a current editor: nothing, all 0 but the two exceptions.
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(ZEMAfrNewTransaction(ZEMUnicodeString::FromUTF8("t"), 1, number), 0);
  EXPECT_EQ(number, 42);
  // The overload that names its editor reports E_FAIL for a null one, while the overload without
  // an editor returns 0. Neither touches the number.
  EXPECT_EQ(ZEMAfrNewTransaction(nullptr, ZEMUnicodeString::FromUTF8("t"), 1, number), static_cast<long>(E_FAIL));
  EXPECT_EQ(number, 42);
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(counter.get(), 0), static_cast<long>(E_FAIL));
  EXPECT_EQ(ZEMAfrIsUndoRedoLocked(locked), 0);
  // The lock state is written even without an editor: 7 becomes 1, so undo counts as locked.
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(ZEMAfrGetUndoRedoMode(mode), 0);
  EXPECT_EQ(mode, ZEMAfrRedoRunning);
  for (long (*function)() : {&ZEMAfrEmptyUndoRedoStacks, &ZEMAfrEmptyRedoStack, &ZEMAfrUnlockUndoRedoTransactions,
                             &ZEMAfrShowUndoStack, &ZEMAfrHideUndoStack, &ZEMAfrDisableNewTransaction,
                             &ZEMAfrEnableNewTransaction})
    EXPECT_EQ(function(), 0);
  EXPECT_EQ(ZEMAfrExecuteUndo(1, 1), 0);
  EXPECT_EQ(ZEMAfrLockUndoRedoTransactions(0), 0);
  EXPECT_EQ(ZEMAfrRemoveIUndoTransaction(counter.get()), 0);

  ZEMFrmEditor* editor = frame.NewDocumentEditor("e");
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ASSERT_EQ(ZEMDiaNoEngine::GetNoEngine(), engine);
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(counter.get(), 0), 0);
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(counter.get(), 0), 1) << "already there";
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(other.get(), 2), 0);
  EXPECT_EQ(engine->IsSelectionFirst(), 1);
  EXPECT_EQ(ZEMAfrRemoveIUndoTransaction(other.get()), 0);
  EXPECT_EQ(ZEMAfrNewTransaction(ZEMUnicodeString::FromUTF8("t"), 1, number), 0);
  EXPECT_EQ(number, engine->GetCurrentTransaction());
  // Put back to 42 so that the second overload must write the number itself.
  number = 42;
  EXPECT_EQ(ZEMAfrNewTransaction(editor, ZEMUnicodeString::FromUTF8("t"), 1, number), 0);
  EXPECT_EQ(number, engine->GetCurrentTransaction());

  // The counter goes from 0 to 5 here, and the exported undo further down must bring it back to 0.
  counter->Add(5);
  ZEMAfrActiveStateCommand = 1;
  new ZEMUndoCommand(static_cast<ZEMCommand*>(nullptr));
  ZEMAfrActiveStateCommand = 0;
  EXPECT_EQ(ZEMAfrHideUndoStack(), 0);
  EXPECT_NE(engine->GetFirstHiddenUndo(), nullptr);
  EXPECT_EQ(ZEMAfrShowUndoStack(), 0);
  EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr);
  EXPECT_EQ(ZEMAfrExecuteUndo(2, 3), 0) << "flags taken as 0 or 1";
  EXPECT_EQ(counter->value, 0);
  EXPECT_NE(engine->GetLastRedoRequest(), nullptr);
  EXPECT_EQ(ZEMAfrEmptyRedoStack(), 0);
  EXPECT_EQ(engine->GetLastRedoRequest(), nullptr);
  EXPECT_EQ(ZEMAfrGetUndoRedoMode(mode), 0);
  EXPECT_EQ(mode, ZEMAfrNoUndoRedo);

  // While new transactions are disabled, asking the engine for one returns the current number
  // instead of a higher one.
  EXPECT_EQ(ZEMAfrDisableNewTransaction(), 0);
  const int current = engine->GetCurrentTransaction();
  EXPECT_EQ(engine->NewTransaction(1), current);
  EXPECT_EQ(ZEMAfrEnableNewTransaction(), 0);

  // A refused lock is told as refused.
  engine->SetUndoRedoMode(ZEMDiaNoEngine::UndoRunning);
  // The lock is refused with 1 while an undo is running and granted with 0 once the mode is back
  // to none.
  EXPECT_EQ(ZEMAfrLockUndoRedoTransactions(0), 1);
  engine->SetUndoRedoMode(ZEMDiaNoEngine::NoUndoRedo);
  EXPECT_EQ(ZEMAfrLockUndoRedoTransactions(0), 0);
  EXPECT_EQ(ZEMAfrIsUndoRedoLocked(locked), 0);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(ZEMAfrUnlockUndoRedoTransactions(), 0);
  EXPECT_EQ(ZEMAfrIsUndoRedoLocked(locked), 0);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(ZEMAfrEmptyUndoRedoStacks(), 0);
  EXPECT_EQ(engine->GetLastUndoRequest(), nullptr);
}

}  // namespace
