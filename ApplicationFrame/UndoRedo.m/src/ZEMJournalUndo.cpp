/*
 * Keeps a chain of numbered transactions, each holding the log articles noted while it was
 * current, and undoes or redoes them on request. The editor's logging notification appends an
 * article to the record at _current; the transaction methods move that cursor or reshape the chain
 * around it. Records up to the cursor are done, those after it undone. The recording switch and
 * the log are static, so SetUndo changes them for all instances at once.
 */
#include "ZEMJournalUndo.h"

#include "ZEMAfrUndoTrace.h"
#include "ZEMCommand.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmEditor.h"
#include "ZEMIExecLog.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMLoggingNotification.h"
#include "ZEMUndoRedoEngine.h"

ZEMImplementClass(ZEMJournalUndo, Component, ZEMEventSubscriber, "ApplicationFrame");
ZEMDeclareImplementation(ZEMJournalUndo, ZEMIUndoTransaction);

unsigned char ZEMJournalUndo::Isactif = 0;
ZEMIExecLog* ZEMJournalUndo::Obj = nullptr;

ZEMJournalUndo::ZEMJournalUndo() = default;

ZEMJournalUndo::ZEMJournalUndo(ZEMFrmEditor* editor) : _editor(editor) {
  if (!editor) return;
  _articleCallback =
      AddCallback(editor, ZEMLoggingNotification::ClassName(), ZEMSubscriberMethodCast(&ZEMJournalUndo::NewArticleSMCB));
  _deleteCallback =
      AddCallback(editor, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMJournalUndo::EditorDeletedSMCB));
}

ZEMJournalUndo::~ZEMJournalUndo() {
  // An editor already going has dropped these itself.
  if (ZEMFrmEditor* editor = _editor.Get()) {
    RemoveCallback(editor, _articleCallback);
    RemoveCallback(editor, _deleteCallback);
  }
  Clean();
}

HRESULT ZEMJournalUndo::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
  return ZEMEventSubscriber::QueryInterface(iid, out);
}

void ZEMJournalUndo::SetUndo(unsigned char on, ZEMIExecLog* log) {
  Isactif = on;
  Obj = log;
}

void ZEMJournalUndo::Clean() {
  _chain.clear();
  _current = _chain.end();
}

void ZEMJournalUndo::Undo(Record& record) {
  record.done = 0;
  // Articles were appended in the order they came, so undoing walks them backwards while Redo
  // walks them forwards.
  for (auto it = record.articles.rbegin(); it != record.articles.rend(); ++it)
    if (*it) (*it)->Undo();
}

void ZEMJournalUndo::Redo(Record& record) {
  record.done = 1;
  for (const ZEMHandle<ZEMIExecLogArticle>& article : record.articles)
    if (article) article->Redo();
}

void ZEMJournalUndo::NewArticleSMCB(const char*, void*, ZEMNotification*, void*, int) {
  // Articles that arrive while no transaction is current, as after Clean, are not kept.
  if (_current == _chain.end()) return;
  ZEMIExecLogArticle* article = nullptr;
  if (Obj && FAILED(Obj->GetLastArticle(&article))) article = nullptr;
  // With no log, or one that fails, a null entry is still appended; Undo and Redo skip it, but
  // Dump counts it.
  _current->articles.push_back(ZEMHandle<ZEMIExecLogArticle>::Take(article));
  Trace();
}

int ZEMJournalUndo::NewTransaction() {
  if (Isactif) {
    ++_lastTransaction;
    Record record{_lastTransaction, 1, {}};
    // The new record goes right after the cursor, not at the tail: 1* followed by an undone 2
    // becomes 1, 3*, 2.
    _current = _current == _chain.end() ? _chain.insert(_chain.end(), std::move(record))
                                        : _chain.insert(std::next(_current), std::move(record));
  } else {
    // With recording off the chain is dropped, yet the numbering goes on, so the caller still gets
    // a fresh number.
    Clean();
    ++_lastTransaction;
  }
  Trace();
  return _lastTransaction;
}

void ZEMJournalUndo::AbortTransaction(int n) {
  if (!Isactif || _current == _chain.end()) return;
  // A number the chain never recorded undoes nothing.
  Chain::iterator target = _current;
  while (target->number != n && target != _chain.begin()) --target;
  if (target->number != n) return;
  for (Chain::iterator record = _current; record != target; --record) Undo(*record);
  Undo(*target);
  // The cursor has to rest on a done record. If the oldest was undone, an empty base numbered 0
  // goes in front of it: aborting 1 in 1, 2* gives 0*, 1, 2, and RedoTransaction(2) can then step
  // from 0 through 1 to 2.
  _current = target == _chain.begin() ? _chain.insert(target, Record{0, 1, {}}) : std::prev(target);
  Trace();
}

void ZEMJournalUndo::RedoTransaction(int n) {
  if (!Isactif) return;
  while (_current != _chain.end() && _current->number < n && std::next(_current) != _chain.end()) {
    ++_current;
    Redo(*_current);
    // A record numbered past the request takes the requested number, which also ends the loop:
    // with 3* and an undone 6, RedoTransaction(5) redoes 6 and renumbers it 5.
    if (_current->number > n) _current->number = n;
  }
  Trace();
}

void ZEMJournalUndo::CommitTransaction(int n) {
  if (!Isactif || _current == _chain.end()) return;
  Chain::iterator record = _chain.end();
  // The search runs from the cursor back to the oldest record, then forward over the undone ones;
  // an unknown number changes nothing.
  for (Chain::iterator it = _current;; --it) {
    if (it->number == n) {
      record = it;
      break;
    }
    if (it == _chain.begin()) break;
  }
  if (record == _chain.end())
    for (Chain::iterator it = std::next(_current); it != _chain.end(); ++it)
      if (it->number == n) {
        record = it;
        break;
      }
  if (record == _chain.end()) return;
  const bool current = record == _current;
  if (!record->done) {
    // Undone for good: its articles are never redone, nor undone again.
    _chain.erase(record);
  } else if (record != _chain.begin()) {
    // Folded into the older record, whose undo then takes both back.
    Chain::iterator older = std::prev(record);
    older->articles.insert(older->articles.end(), record->articles.begin(), record->articles.end());
    _chain.erase(record);
    // The cursor's record has just been erased, so the cursor moves to the one that took in its
    // articles.
    if (current) _current = older;
  } else if (std::next(record) == _chain.end()) {
    Clean();
  } else if (current) {
    // The oldest, committed for good: what follows it redoes from a base.
    record->number = 0;
    record->articles.clear();
  } else {
    // This is the oldest record with the cursor further on: dropping it makes its changes final
    // and leaves the cursor where it is.
    _chain.erase(record);
  }
  Trace();
}

int ZEMJournalUndo::IsEmptyTransaction(int) { return 1; }

void ZEMJournalUndo::EditorDeletedSMCB(const char*, void*, ZEMNotification*, void*, int) {
  if (!ZEMUndoRedoEngine::IsActive()) return;
  // The global engine outlives the editor; its own engine ends with it.
  if (ZEMIUndoTransaction_var participant(static_cast<ZEMEventSubscriber*>(this)); participant)
    ZEMUndoRedoEngine::RemoveIUndoTransaction(participant.get());
}

// Gives one entry per record, with a star at the cursor and the article count last, as in "#1 Done
// 2, #2* Done 0, #3 Undone 1".
std::string ZEMJournalUndo::Dump() const {
  std::string text;
  for (Chain::const_iterator it = _chain.begin(); it != _chain.end(); ++it) {
    if (!text.empty()) text += ", ";
    text += "#" + std::to_string(it->number) + (it == Chain::const_iterator(_current) ? "*" : "") +
            (it->done ? " Done " : " Undone ") + std::to_string(it->articles.size());
  }
  return text;
}

void ZEMJournalUndo::Trace() const {
  if (ZEMDevelopmentStage() && AfrUndoTrace().IsActive())
    AfrUndoTrace().Trace(" JournalUndo Pile %s\n", Dump().c_str());
}
