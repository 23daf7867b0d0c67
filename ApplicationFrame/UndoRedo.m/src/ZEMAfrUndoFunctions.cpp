/*
 * Routes undo and redo requests to one of two engines: the global ZEMUndoRedoEngine while it is
 * active, otherwise the one ZEMDiaNoEngine::GetNoEngine returns. Most functions go through
 * OnEngine, which answers 0 even when no engine was found, so 0 does not prove that anything ran.
 * Adding a participant and locking have answers of their own for a refusal. Showing or hiding the
 * stack and enabling or disabling new transactions go to the current editor's engine even while
 * the global one is active.
 */
#include "ZEMAfrUndoFunctions.h"

#include "ZEMDiaNoEngine.h"
#include "ZEMFrmEditor.h"
#include "ZEMResult.h"
#include "ZEMUndoRedoEngine.h"

namespace {

// Runs action on the current editor's engine when there is one; answers 0.
template <class Action>
long OnCurrent(Action action) {
  // The action runs before this returns, so callers may capture their arguments by reference.
  if (ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine()) action(*engine);
  return 0;
}

// The global engine's action while it is in use, else the current
// editor's engine's; answers 0.
template <class Global, class Action>
long OnEngine(Global global, Action action) {
  if (ZEMUndoRedoEngine::IsActive()) {
    global();
    return 0;
  }
  return OnCurrent(action);
}

}  // namespace

long ZEMAfrNewTransaction(const ZEMUnicodeString& name, unsigned char forced, int& number) {
  // number is written only when an engine runs; with none, the caller's value stays and the answer
  // is still 0.
  return OnEngine([&] { number = ZEMUndoRedoEngine::NewTransaction(name, forced); },
                  [&](ZEMDiaNoEngine& engine) { number = engine.NewTransaction(name, forced); });
}

long ZEMAfrNewTransaction(ZEMFrmEditor* editor, const ZEMUnicodeString& name, unsigned char forced, int& number) {
  // The engine comes from the given editor, whether or not the global one is active. A null editor
  // fails, while an editor without an engine answers 0 and leaves number as it was.
  if (!editor) return E_FAIL;
  if (ZEMDiaNoEngine* engine = editor->GetNoEngine()) number = engine->NewTransaction(name, forced);
  return 0;
}

long ZEMAfrExecuteUndo(unsigned char clean, unsigned char keepRedo) {
  return OnEngine([&] { ZEMUndoRedoEngine::ExecuteUndo(clean, keepRedo); },
                  [&](ZEMDiaNoEngine& engine) { engine.HandleNo(clean != 0, keepRedo != 0); });
}

long ZEMAfrEmptyUndoRedoStacks() {
  return OnEngine([] { ZEMUndoRedoEngine::Empty(); }, [](ZEMDiaNoEngine& engine) { engine.Empty(); });
}

long ZEMAfrEmptyRedoStack() {
  return OnEngine([] { ZEMUndoRedoEngine::DeleteAllRedo(); }, [](ZEMDiaNoEngine& engine) { engine.DeleteAllRedo(); });
}

long ZEMAfrAddIUndoTransaction(ZEMIUndoTransaction* participant, unsigned char selection) {
  if (ZEMUndoRedoEngine::IsActive()) {
    ZEMUndoRedoEngine::AddIUndoTransaction(participant, selection != 0, nullptr);
    return 0;
  }
  ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine();
  if (!engine) return E_FAIL;
  // Three outcomes on this path: E_FAIL without an engine, 1 when the engine refuses the
  // participant, 0 when it takes it.
  return engine->AddIUndoTransaction(participant, 0, selection != 0) ? 0 : 1;
}

long ZEMAfrRemoveIUndoTransaction(ZEMIUndoTransaction* participant) {
  return OnEngine([&] { ZEMUndoRedoEngine::RemoveIUndoTransaction(participant); },
                  [&](ZEMDiaNoEngine& engine) { engine.RemoveIUndoTransaction(participant); });
}

long ZEMAfrLockUndoRedoTransactions(unsigned char ask) {
  // A refused lock is told as such, not as a success.
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::LockTransactions(ask) ? 0 : 1;
  ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine();
  // Having no engine counts as success: only an engine that refuses the lock gives 1.
  return engine && !engine->LockTransactions(ask) ? 1 : 0;
}

long ZEMAfrUnlockUndoRedoTransactions() {
  return OnEngine([] { ZEMUndoRedoEngine::UnlockTransactions(); },
                  [](ZEMDiaNoEngine& engine) { engine.UnlockTransactions(); });
}

long ZEMAfrGetUndoRedoMode(ZEMAfrUndoRedoMode& mode) {
  // The casts rely on both engines' mode values matching the numbers of ZEMAfrUndoRedoMode.
  // Without an engine, mode is left unchanged.
  return OnEngine([&] { mode = static_cast<ZEMAfrUndoRedoMode>(ZEMUndoRedoEngine::GetUndoRedoMode()); },
                  [&](ZEMDiaNoEngine& engine) { mode = static_cast<ZEMAfrUndoRedoMode>(engine.GetUndoRedoMode()); });
}

long ZEMAfrIsUndoRedoLocked(unsigned char& locked) {
  ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine();
  // With no current engine the answer is locked.
  locked = engine ? engine->IsLocked() : 1;
  return 0;
}

long ZEMAfrShowUndoStack() {
  return OnCurrent([](ZEMDiaNoEngine& engine) { engine.ShowUndoStack(); });
}

long ZEMAfrHideUndoStack() {
  return OnCurrent([](ZEMDiaNoEngine& engine) { engine.HideUndoStack(); });
}

long ZEMAfrDisableNewTransaction() {
  return OnCurrent([](ZEMDiaNoEngine& engine) { engine.DisableNewTransaction(); });
}

long ZEMAfrEnableNewTransaction() {
  return OnCurrent([](ZEMDiaNoEngine& engine) { engine.EnableNewTransaction(); });
}
