/*
 * Keeps the undo and redo history of one editor. Participants are grouped into numbered
 * transactions, and requests on two stacks each name the first transaction they stand for; an undo
 * aborts that transaction and moves the request to the redo stack, and a redo goes the other way.
 * Before a step, the unbound transaction on top is settled, that is, committed into the one below
 * or for good. While ZEMUndoRedoEngine is active, the public calls for steps, stacks and
 * transactions go to it instead. Participants and listeners may call back, empty or even end the
 * engine, so state is checked again after such calls.
 */
#include "ZEMDiaNoEngine.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "ZEMAfrDropRedoSteps.h"
#include "ZEMAfrParseUndoLimit.h"
#include "ZEMAfrRunUndoStep.h"
#include "ZEMAfrTransactionList.h"
#include "ZEMAfrUndoTop.h"
#include "ZEMAfrUndoErrorText.h"
#include "ZEMAfterRedoNotif.h"
#include "ZEMAfterUndoNotif.h"
#include "ZEMBeforeRedoNotif.h"
#include "ZEMBeforeUndoNotif.h"
#include "ZEMCSO.h"
#include "ZEMUndoTempCommand.h"
#include "ZEMAfrGetEditorFromDocument.h"
#include "ZEMAfrUndoTrace.h"
#include "ZEMApplicationFrame.h"
#include "ZEMChangeDoAvailabilityNotif.h"
#include "ZEMChangeDoTitleNotif.h"
#include "ZEMChangeStackStatusNotif.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCommand.h"
#include "ZEMCommandSelector.h"
#include "ZEMDeleteAllRedoNotif.h"
#include "ZEMDeleteAllUndoNotif.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgNotify.h"
#include "ZEMTrace.h"
#include "ZEMDocument.h"
#include "ZEMError.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmTransaction.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMNewTransactionNotif.h"
#include "ZEMOmbUndoRedoManagementPH1.h"
#include "ZEMRecord.h"
#include "ZEMSession.h"
#include "ZEMSettingRepository.h"
#include "ZEMStackRedoNotif.h"
#include "ZEMStackUndoNotif.h"
#include "ZEMUIActiveUndoManager.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"
#include "ZEMUndoSlotsView.h"
#include "ZEMUnstackRedoNotif.h"
#include "ZEMUnstackUndoNotif.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMDiaNoEngine, Component, ZEMEventSubscriber, "ApplicationFrame");

// Raised by IsEmptyLocalTransaction while it asks the participants. ZEMCSOTransaction reads it and
// reports its transactions as empty unless this flag or the one of the global engine is set.
int ZEMDiaNoEngine::_EmptyLocalTrans = 0;
// Shared by all engines. A limit of 0 does not turn undo off: StackUndo then keeps just the newest
// request, and the status reads 4.
int ZEMDiaNoEngine::_cmdUndoMax = 10;
// With 0 no warning is shown; 1 and the other values choose between two dialog styles in
// ShowStackFullWarning.
int ZEMDiaNoEngine::_stackFullWarningRequestedByUser = 0;
// While this is nonzero, StackUndo skips its limit handling and the stack may grow past
// _cmdUndoMax.
int ZEMDiaNoEngine::_macroMode = 0;

namespace {

// Both stacks must start with slots: StackUndo and StackRedo refuse a stack whose vector is empty,
// which is the state End leaves behind.
constexpr int kInitialSlots = 100;

// What is read once per process.
struct ProcessOnce {
  // Each "read" or "set" flag guards one piece of work done by the first engine or call that needs
  // it. Later ones reuse the result, so changing the environment afterwards has no effect until
  // ResetForTests.
  bool recordLevelSet = false;
  bool limitRead = false;
  bool warningSwitchesRead = false;
  bool noWarning = false;
  bool warnEveryTime = false;
  bool undoBoxSwitchRead = false;
  bool undoBoxBack = false;
  // Integrity errors already shown, by identifier.
  std::set<int> shown;
};

ProcessOnce& Once() {
  // A local static is built at the first call, so code that runs while other statics are still
  // being built finds it ready.
  static ProcessOnce once;
  return once;
}

ZEMUnicodeString Message(const char* key, const char* fallback) { return ZEMAfrUndoMessage("UndoRedo", key, fallback); }

// Kept out of line so that Send, which is inlined at its call sites, adds little more than a test
// when nobody listens. The handle owns the new notification and lets it go once the dispatch
// returns.
template <class N, class... A>
[[gnu::noinline]] void Dispatch(ZEMDiaNoEngine* engine, A... arguments) {
  ZEMHandle<N> notification = ZEMHandle<N>::Take(new N(arguments...));
  engine->DispatchNotification(notification.get());
}

// Nobody listens: the notification is not even made (asked where it is
// sent, without a call).
template <class N, class... A>
[[gnu::always_inline]] inline void Send(ZEMDiaNoEngine* engine, A... arguments) {
  if (ZEMAfrUndoHeard(engine)) Dispatch<N>(engine, arguments...);
}

int Notify(const char* name, unsigned long long style, const ZEMUnicodeString& text, const ZEMUnicodeString& title) {
  return ZEMAfrUndoNotify(name, style, text, title);
}

const ZEMUnicodeString& UnnamedTransaction() {
  static const ZEMUnicodeString name = ZEMUnicodeString::FromUTF8("?");
  return name;
}

// The engine's own transactions, on the paths where the global engine is
// not in use (asked at each step: without the global engine's check).
ZEMFrmTransaction* At(const ZEMAfrTransactionList* list, int n) { return list ? list->At(n) : nullptr; }
int Count(const ZEMAfrTransactionList* list) { return list ? list->Count() : 0; }
// Out of it, InRange traces why.
bool Within(const ZEMAfrTransactionList* list, int n) { return n >= 1 && n <= Count(list); }

// Shows text in the frame's message area.
void ShowMessage(const ZEMUnicodeString& text) {
  // Without a frame the text is dropped and the step goes on.
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(4, text);
}

}  // namespace

// The view refers to the engine's own fields, so Push or TakeTop on a temporary view changes the
// real stack. The const_cast lets const queries share it, and those must only read. Slots are
// logical numbers: a slot lives in the vector at its number minus the base, so with size 130 and
// base 20 the top request is slot 129 at index 109.
ZEMDiaNoEngine::SlotsView ZEMDiaNoEngine::UndoSlots() const {
  auto* self = const_cast<ZEMDiaNoEngine*>(this);
  return {self->_stackUndoInteractions, self->_stackUndoSize, self->_stackUndoMax, self->_stackUndoBase,
          self->_stackUndoLow};
}

ZEMDiaNoEngine::SlotsView ZEMDiaNoEngine::RedoSlots() const {
  auto* self = const_cast<ZEMDiaNoEngine*>(this);
  return {self->_stackRedoInteractions, self->_stackRedoSize, self->_stackRedoMax, self->_stackRedoBase,
          self->_stackRedoLow};
}

// Makes the next engine built read its settings and the environment again. Engines that already
// exist keep their stacks and their status.
void ZEMDiaNoEngine::ResetForTests() {
  ProcessOnce& once = Once();
  once = ProcessOnce();
  _cmdUndoMax = 10;
  _stackFullWarningRequestedByUser = 0;
  _macroMode = 0;
}

ZEMDiaNoEngine::ZEMDiaNoEngine(ZEMFrmEditor* editor)
    : _editor(editor),
      _stackUndoInteractions(kInitialSlots, nullptr),
      _stackRedoInteractions(kInitialSlots, nullptr),
      _transactionList(new ZEMAfrTransactionList()),
      _IUndoTransactionCustomerList(new ZEMListValZEMBaseUnknown_var()) {
  ProcessOnce& once = Once();
  if (!once.recordLevelSet) {
    once.recordLevelSet = true;
    if (ZEMRecord* record = ZEMRecord::GetMain(); record && record->IsCapture())
      record->SetSoftwareRecordLevel("ZEMAfrUndoRedoRecordLevel", 1);
  }
  // Read again for each new engine, unlike the limit below, so a changed preference reaches the
  // next editor opened. A failed read keeps the value already in force.
  ZEMSettingRepository* settings = ZEMSettingRepository::FindRepository("GeneralPCS");
  if (settings) {
    int requested = 0;
    if (SUCCEEDED(settings->ReadSetting("StackFullWarning", requested))) _stackFullWarningRequestedByUser = requested;
  }
  // The environment wins over the stored setting: UndoMax 20 with ZEMUndoMax 50 gives 50, while
  // UndoMax -3 alone gives 10. Being read once per process, the limit set later through
  // SetCmdUndoMax is not overwritten when another editor opens.
  if (!once.limitRead) {
    once.limitRead = true;
    int limit = 10;
    // A negative stored limit means nothing: the default stays.
    if (settings && SUCCEEDED(settings->ReadSetting("UndoMax", limit)) && limit < 0) limit = 10;
    if (settings) _cmdUndoMax = limit;
    // Only a whole decimal number counts; junk sets no limit.
    if (int fromEnvironment = 0; ZEMAfrParseUndoLimit(std::getenv("ZEMUndoMax"), fromEnvironment)) _cmdUndoMax = fromEnvironment;
  }
  if (_cmdUndoMax == 0) _stackStatus = 4;
  if (std::getenv("ZEMNoTrans")) _locked = 1;
  // The manager gets this engine before the constructor has finished, and End releases it.
  _uiActiveUndoManager = new ZEMUIActiveUndoManager(editor, this);
  if (ZEMUndoRedoEngine::IsActive()) ZEMUndoRedoEngine::AddDiaNoEngine(this);
  // The start of a save is only noted here. The next EmptyOwn uses the note up and then does not
  // report the flush as one without a save. The callback holds a bare pointer to the engine, so
  // the destructor has to remove it.
  if (ZEMSession* session = ZEMSession::GetPtrSession())
    _saveCookie = AddCallback(session, ZEMSession::StartSaveEvent(),
                              [this](const char*, void*, ZEMNotification*, void*, int) {
                                _saveStarted = 1;
                                _stepRemoved = 0;
                              });
}

ZEMDiaNoEngine::~ZEMDiaNoEngine() {
  // Teardown comes first, while the editor is still set, because emptying the stacks calls
  // participants and listeners. When the owner called End before, this call returns at once.
  End();
  // The participants that came through this engine go with it.
  if (ZEMUndoRedoEngine::IsActive()) ZEMUndoRedoEngine::RemoveDiaNoEngine(this);
  _editor.Reset();
  _firstHiddenUndo = nullptr;
  // Left in place, the callback would run on a destroyed engine at the next save. The cookie is
  // zeroed in the same step.
  if (_saveCookie) RemoveCallback(ZEMSession::GetPtrSession(), std::exchange(_saveCookie, 0));
}

// Gives the engine of the current editor, which need not be the one a caller is working with; null
// when no editor is current.
ZEMDiaNoEngine* ZEMDiaNoEngine::GetNoEngine() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? editor->GetNoEngine() : nullptr;
}

void ZEMDiaNoEngine::End() {
  if (_ended) return;
  // Keeps the engine alive to the end of the teardown, since the participants and requests
  // released below may hold the last other references.
  ZEMHandle<ZEMDiaNoEngine> hold(this);
  // The lock is lifted for the emptying, because EmptyOwn does nothing in an engine that refuses
  // work, and put back afterwards. For the same reason _ended is set only after EmptyOwn.
  const unsigned char locked = std::exchange(_locked, 0);
  // Its own stacks only: the global history lives on for the other editors.
  EmptyOwn();
  _locked = locked;
  _ended = 1;
  // The member is null before the deletion starts, so a callback asking for a transaction finds
  // none. What is still filled here, such as a transaction opened by a listener during the
  // emptying, is deleted without a commit.
  if (ZEMAfrTransactionList* transactions = std::exchange(_transactionList, nullptr)) {
    for (int n = transactions->FilledAbove(0); n; n = transactions->FilledAbove(n)) delete transactions->At(n);
    delete transactions;
  }
  // The participants may call back while they go: the list is gone first.
  if (ZEMListValZEMBaseUnknown_var* participants = std::exchange(_IUndoTransactionCustomerList, nullptr)) {
    // Taken from the end one by one. The local reference outlives the removal, so a participant
    // that goes away does so when the list no longer names it.
    while (!participants->IsEmpty()) {
      ZEMBaseUnknown_var last = (*participants)[participants->Size()];
      participants->RemovePosition(participants->Size());
    }
    delete participants;
  }
  _selectionFirst = 0;
  // Swapping with an empty vector frees the storage, which clear would not have to do. The empty
  // vectors also make later pushes fail.
  std::vector<ZEMUndoRequest*>().swap(_stackUndoInteractions);
  std::vector<ZEMUndoRequest*>().swap(_stackRedoInteractions);
  _stackUndoSize = _stackRedoSize = 0;
  _stackUndoMax = _stackRedoMax = 0;
  _stackUndoBase = _stackUndoLow = _stackRedoBase = _stackRedoLow = 0;
  _firstHiddenUndo = nullptr;
  if (ZEMUIActiveUndoManager* manager = std::exchange(_uiActiveUndoManager, nullptr)) manager->Release();
}

// --- participants -------------------------------------------------------

int ZEMDiaNoEngine::LocateParticipant(ZEMBaseUnknown* participant) const {
  // Positions count from 1, so 0 can mean absent. Identity is decided by IsEqual and not by
  // comparing pointers, and empty entries are passed over.
  if (!participant || !_IUndoTransactionCustomerList) return 0;
  for (int position = 1; position <= _IUndoTransactionCustomerList->Size(); ++position)
    if (ZEMBaseUnknown* other = (*_IUndoTransactionCustomerList)[position].get(); other && other->IsEqual(participant))
      return position;
  return 0;
}

// Returns 1 when the participant was added and 0 when the engine refuses, the participant is null
// or it is already listed. A participant added now joins the transactions opened from here on, not
// those already open, since these copied the list.
int ZEMDiaNoEngine::AddIUndoTransaction(ZEMIUndoTransaction* participant, int isDocument, int isSelection) {
  if (ZEMUndoRedoEngine::IsActive()) {
    if (isDocument) _documentPending = 0;
    return ZEMUndoRedoEngine::AddIUndoTransaction(participant, isSelection, this);
  }
  if (Refuses() || !_IUndoTransactionCustomerList || !participant) return 0;
  // The document is joining now, so OpenTransaction no longer has to add it at the first opening.
  if (isDocument) _documentPending = 0;
  ZEMBaseUnknown_var unknown(static_cast<ZEMBaseUnknown*>(participant));
  if (LocateParticipant(unknown.get())) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  Already in list\n");
    return 0;
  }
  // The straight steps see it in the list's changes.
  if (_transactionList) _transactionList->Touch();
  // A selection goes in front of the others, and _selectionFirst remembers that position 1 is
  // taken by one.
  if (isSelection) {
    _IUndoTransactionCustomerList->InsertAt(1, unknown);
    _selectionFirst = 1;
  } else {
    _IUndoTransactionCustomerList->Append(unknown);
  }
  if (ZEMBaseUnknown* impl = participant->GetImpl(); impl && impl->IsAKindOf("ZEMDocument"))
    OmbUndoManagementPH1()->RegisterDocumentAddEditor(dynamic_cast<ZEMDocument*>(impl));
  return 1;
}

int ZEMDiaNoEngine::RemoveIUndoTransaction(ZEMIUndoTransaction* participant) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::RemoveIUndoTransaction(participant);
  if (Refuses() || !_IUndoTransactionCustomerList || !participant) return 0;
  const int position = LocateParticipant(static_cast<ZEMBaseUnknown*>(participant));
  if (!position) return 0;
  // Held until the list and the transactions no longer name it.
  ZEMBaseUnknown_var removed = (*_IUndoTransactionCustomerList)[position];
  _IUndoTransactionCustomerList->RemovePosition(position);
  if (_transactionList) _transactionList->Touch();
  // Transactions keep their own copies of the participant list, so each one still held has to
  // forget the participant too. The walk looks up the next filled slot anew at each turn and skips
  // cleared ones.
  if (_transactionList)
    for (int n = FilledAbove(0); n; n = FilledAbove(n)) _transactionList->At(n)->RemoveParticipant(removed.get());
  if (ZEMBaseUnknown* impl = participant->GetImpl(); impl && impl->IsAKindOf("ZEMDocument"))
    OmbUndoManagementPH1()->RegisterDocumentRemoveEditor(dynamic_cast<ZEMDocument*>(impl));
  // Position 1 is where a selection is inserted; with its holder gone, the list no longer starts
  // with one.
  if (position == 1) _selectionFirst = 0;
  return 1;
}

// --- transactions -------------------------------------------------------

ZEMFrmTransaction* ZEMDiaNoEngine::GetTransaction(int n) const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetTransaction(n);
  return _transactionList ? _transactionList->At(n) : nullptr;
}

int ZEMDiaNoEngine::GetTransactionCount() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetTransactionCount();
  return _transactionList ? _transactionList->Count() : 0;
}

void ZEMDiaNoEngine::ClearSlot(int n) {
  if (_transactionList) _transactionList->Clear(n);
}

void ZEMDiaNoEngine::Drop(ZEMFrmTransaction* transaction) {
  // Closing may call participants, and they may end the engine: the list
  // is asked for only afterwards.
  transaction->Close();
  if (_transactionList) _transactionList->Recycle(transaction);
  else delete transaction;
}

void ZEMDiaNoEngine::DropCommitted(int n, ZEMFrmTransaction* transaction) {
  // A participant that emptied the engine from within the commit let it go
  // already (a transaction made since is not committed).
  if (!_transactionList || _transactionList->At(n) != transaction || !transaction->_committed) return;
  ClearSlot(n);
  Drop(transaction);
}

// The list keeps its own record of which transactions are open, which OpenAtOrBelow and OpenAbove
// answer from. A change to _busy or _aborted made outside the list must therefore be followed by
// this call, or later searches work on stale answers.
void ZEMDiaNoEngine::NoteSlot(int n) {
  if (_transactionList) _transactionList->Noted(n);
}

// Cleared slots are skipped and 0 means none left. With 1, 4 and 7 filled, FilledAtOrBelow(6)
// gives 4 and FilledAbove(4) gives 7, while FilledAbove(7) gives 0 and ends a loop.
inline int ZEMDiaNoEngine::FilledAtOrBelow(int n) const { return _transactionList ? _transactionList->FilledAtOrBelow(n) : 0; }

int ZEMDiaNoEngine::FilledAbove(int n) const { return _transactionList ? _transactionList->FilledAbove(n) : 0; }

int ZEMDiaNoEngine::GetTransactionSlotCount() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetTransactionSlotCount();
  return _transactionList ? _transactionList->SlotCount() : 0;
}

// A number in range says nothing about its slot, which may have been cleared by a commit, so
// callers still test the pointer they get. With a count of 5, both 0 and 6 are turned away.
bool ZEMDiaNoEngine::InRange(int n, const char* operation) const {
  if (n < 1) {
    if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace("  !!! ZEMDiaNoEngine::%s : trans must be upper than 0\n", operation);
    return false;
  }
  if (n > Count(_transactionList)) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace(" !!! ZEMDiaNoEngine::%s : trans upper than size\n", operation);
    return false;
  }
  return true;
}

int ZEMDiaNoEngine::NewTransaction(const ZEMUnicodeString& name, unsigned char forced) {
  return OpenTransaction(nullptr, name, forced);
}

// The int is reduced to 0 or 1 before it becomes an unsigned char; passed on as it is, 256 would
// narrow to 0 and lose the request to force.
int ZEMDiaNoEngine::NewTransaction(int forced) {
  return OpenTransaction(nullptr, UnnamedTransaction(), forced ? 1 : 0);
}

int ZEMDiaNoEngine::NewTransaction(ZEMListValZEMBaseUnknown_var& participants, const ZEMUnicodeString& name,
                                   unsigned char forced) {
  return OpenTransaction(&participants, name, forced);
}

int ZEMDiaNoEngine::NewTransaction(ZEMListValZEMBaseUnknown_var& participants, int forced) {
  return OpenTransaction(&participants, UnnamedTransaction(), forced ? 1 : 0);
}

// The four NewTransaction overloads end here. The result is the number of the transaction to work
// in, which may be the current one when it can be reused or when opening is disabled, and 0 when
// the engine refuses or nobody takes part. A caller must not take the number as proof that a new
// transaction was made.
int ZEMDiaNoEngine::OpenTransaction(ZEMListValZEMBaseUnknown_var* given, const ZEMUnicodeString& name,
                                    unsigned char forced) {
  const bool global = ZEMUndoRedoEngine::IsActive();
  if (!global) {
    if (Refuses()) return 0;
    ZEMCheckReturn(_transactionList, 0);
    if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace(" **************************** NEW TRANSACTION %s%s\n", name.ToUTF8().c_str(),
                           forced ? ", forced if empty" : "");
  }
  // The editor's document joins late, at the first opening that brings no list of its own. The
  // flag goes down first, so the attempt is made once even when the document turns out not to take
  // part.
  if (!given && _documentPending) {
    _documentPending = 0;
    if (ZEMFrmEditor* editor = _editor.Get())
      if (ZEMIUndoTransaction_var document = ZEMIUndoTransaction_var(editor->GetDocument()))
        AddIUndoTransaction(document.get(), 0, 0);
  }
  if (global)
    return given ? ZEMUndoRedoEngine::NewTransaction(*given, name, forced) : ZEMUndoRedoEngine::NewTransaction(name, forced);
  ZEMListValZEMBaseUnknown_var& participants = given ? *given : *_IUndoTransactionCustomerList;
  if (participants.IsEmpty()) return 0;
  const int n = _transactionList->Count();
  // The highest number is handed back so that the caller carries on in the existing transaction,
  // without a notification.
  if (_newTransactionDisabled) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  NewTransaction disabled, no new transaction created\n");
    return n;
  }
  if (!forced)
    if (ZEMFrmTransaction* current = At(_transactionList, n); current && current->IsReusable(*_IUndoTransactionCustomerList)) {
      if (AfrUndoTrace().IsActive())
        AfrUndoTrace().Trace("  current transaction #%d is usable, no new transaction needed\n", n);
      return n;
    }
  // The transaction copies the list before its opening may take
  // participants out of the engine's.
  _transactionList->Append(_transactionList->Make(this, participants, n + 1, name));
  return Opened(given != nullptr, name, forced, n + 1);
}

// Shared end of OpenTransaction and ReopenAfterStep. If a reported integrity error caused this
// engine to be emptied, the transaction just opened went with the others, so another is made and
// its number replaces the one passed in. The notification goes out last and thus carries the final
// number.
int ZEMDiaNoEngine::Opened(bool given, const ZEMUnicodeString& name, unsigned char forced, int number) {
  // Asked at every opening: nearly always without an error to handle.
  static ZEMOmbUndoRedoManagementPH1* const management = OmbUndoManagementPH1();
  if (const ZEMOmbUndoErrorId identifier = management->GetCurrentError(); identifier && CheckIntegrity(identifier, !given)) {
    ZEMCheckReturn(_transactionList && _IUndoTransactionCustomerList, 0);
    // A copy, because opening the transaction may take participants out of the engine's own list
    // while it is being read.
    const ZEMListValZEMBaseUnknown_var own = *_IUndoTransactionCustomerList;
    number = _transactionList->Append(_transactionList->Make(this, own, _transactionList->Count() + 1, name));
  }
  Send<ZEMNewTransactionNotif>(this, forced, number);
  if (AfrUndoTrace().IsActive()) {
    DumpTransactions();
    DumpUndoRequests();
  }
  return number;
}

int ZEMDiaNoEngine::ReopenAfterStep(const ZEMUnicodeString& name) {
  // The top transaction the step's settle parked, opened again in place
  // over the one participant as NewTransaction (name, 0) would open it.
  ZEMAfrTransactionList* const list = _transactionList;
  // Each condition names something the shortcut would skip: adding the pending document, serving
  // several participants, tracing, the lock or the global engine. With no parked transaction there
  // is nothing to reopen. The general opening handles all of these.
  if (!list || _ended || _locked || _documentPending || _newTransactionDisabled || !list->HoldsParked() ||
      !_IUndoTransactionCustomerList || _IUndoTransactionCustomerList->Size() != 1 || AfrUndoTrace().IsActive() ||
      ZEMUndoRedoEngine::IsActive())
    return NewTransaction(name, 0);
  const int n = list->Count();
  // One that could be reused would be asked first.
  if (const ZEMFrmTransaction* current = list->At(n);
      current && !current->_committed && !current->_busy && !current->_participantRemoved)
    return NewTransaction(name, 0);
  ZEMFrmTransaction* const parked = list->TakeParked();
  // A refusal puts the transaction back in its parked place, where the end of the step lets it go,
  // and the general opening makes a fresh one.
  if (!parked->ReopenKeptOne(this, _IUndoTransactionCustomerList->begin()->get(), n + 1, name)) {
    list->Park(parked);
    return NewTransaction(name, 0);
  }
  list->Append(parked);
  return Opened(false, name, 0, n + 1);
}

// Empties the engine of every document the error names, after an optional warning. Returns 1 when
// this very engine was among them and has no transaction left, which tells Opened to make its
// transaction again; the other engines are emptied without changing the result.
int ZEMDiaNoEngine::CheckIntegrity(int identifier, int warn) {
  ZEMOmbUndoRedoManagementPH1* management = OmbUndoManagementPH1();
  if (warn) {
    ProcessOnce& once = Once();
    // The two switches are looked up at the first warning. ZEMAfrNoUndoWarning silences the dialog
    // altogether and wins over ZEMUndoWarning, which shows it for each occurrence instead of once
    // for each identifier.
    if (!once.warningSwitchesRead) {
      once.warningSwitchesRead = true;
      once.noWarning = std::getenv("ZEMAfrNoUndoWarning") != nullptr;
      once.warnEveryTime = std::getenv("ZEMUndoWarning") != nullptr;
    }
    // One set of identifiers: distinct errors never hide each other.
    if (!once.noWarning && (once.warnEveryTime || once.shown.insert(identifier).second))
      WarnIntegrity(identifier, once.warnEveryTime);
  }
  ZEMHandle<ZEMDiaNoEngine> hold(this);
  int restarted = 0;
  for (const ZEMBaseUnknown_var& participant : management->GetListOfUndoClientWithError(identifier)) {
    ZEMBaseUnknown* impl = participant ? participant->GetImpl() : nullptr;
    ZEMFrmEditor* editor = nullptr;
    // A participant that does not lead to an editor is passed over, and the remaining ones are
    // still handled.
    if (ZEMAfrGetEditorFromDocument(dynamic_cast<ZEMDocument*>(impl), editor) < 0 || !editor) continue;
    ZEMDiaNoEngine* engine = editor->GetNoEngine();
    if (!engine) continue;
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  flush stacks because error reported by model during NewTransaction\n");
    engine->Empty();
    // Emptying restarts the numbering, so a count of 0 shows that the new transaction is gone as
    // well. If the engine refused to be emptied, the count stays above 0 and nothing is made
    // again.
    if (engine == this && Count(_transactionList) == 0) restarted = 1;
  }
  return restarted;
}

// Shows the error's own message, or a text built from the error when that one is empty. Without an
// error object or a frame no dialog appears, but CheckIntegrity still empties the stacks.
void ZEMDiaNoEngine::WarnIntegrity(int identifier, int everyTime) {
  ZEMHandle<ZEMError> error = ZEMHandle<ZEMError>::Take(OmbUndoManagementPH1()->FillZEMErrorFrom(identifier));
  if (!error || !ZEMApplicationFrame::GetFrame()) return;
  ZEMUnicodeString text = error->GetNLSMessage();
  if (text.IsEmpty()) text = ZEMAfrUndoErrorText(*error, "UndoRedo");
  if (everyTime)
    text += ZEMUnicodeString::FromUTF8("\n\n") + Message("undoIntegrityActionTxt", "Click OK to continue.");
  Notify("flushLogNfy", everyTime ? 0x10100000 : 0x10004000, text,
         Message("undoIntegrityTitle", "Undo/Redo Integrity"));
}

// Finds the highest transaction that is not undone, whether bound to a request or not. With 1 to 5
// present and 4 and 5 undone, the answer is 3; with none alive it is 0.
int ZEMDiaNoEngine::GetCurrentTransaction() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetCurrentTransaction();
  if (Refuses()) return 0;
  // Those undone and bound (the redo stack's) are passed over at once.
  for (int n = _transactionList ? _transactionList->OpenAtOrBelow(Count(_transactionList)) : 0; n >= 1;
       n = _transactionList->OpenAtOrBelow(n - 1))
    if (IsAliveTransaction(n)) return n;
  return 0;
}

// Translates the engine's current number into the participant's own numbering. The two can differ,
// for example when a participant joined later than the others. A null participant or no current
// transaction gives 0.
int ZEMDiaNoEngine::GetCurrentTransaction(ZEMIUndoTransaction* participant) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetCurrentTransaction(participant);
  ZEMFrmTransaction* current = At(_transactionList, GetCurrentTransaction());
  return current && participant ? current->GetLocalNumber(static_cast<ZEMBaseUnknown*>(participant)) : 0;
}

// Alive means present and not undone. A refused call, a number out of range and a cleared slot all
// answer 0, just like an undone transaction.
int ZEMDiaNoEngine::IsAliveTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::IsAliveTransaction(n);
  if (Refuses() || !(Within(_transactionList, n) || InRange(n, "IsAliveTransaction"))) return 0;
  ZEMFrmTransaction* transaction = At(_transactionList, n);
  return transaction && !transaction->_aborted ? 1 : 0;
}

// Stricter than IsAliveTransaction: a transaction bound to a request on a stack is alive but not
// available.
int ZEMDiaNoEngine::IsAvailableTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::IsAvailableTransaction(n);
  if (Refuses() || !(Within(_transactionList, n) || InRange(n, "IsAvailableTransaction"))) return 0;
  ZEMFrmTransaction* transaction = At(_transactionList, n);
  return transaction && !transaction->_aborted && !transaction->_busy ? 1 : 0;
}

int ZEMDiaNoEngine::IsEmptyTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::IsEmptyTransaction(n);
  // What does not exist counts as empty, so a caller that drops empty transactions needs no
  // separate test for a cleared slot.
  if (Refuses() || !(Within(_transactionList, n) || InRange(n, "IsEmptyTransaction"))) return 1;
  ZEMFrmTransaction* transaction = _transactionList->At(n);
  // One participant, untraced: asked straight.
  if (ZEMIUndoTransaction* one = transaction ? transaction->Single() : nullptr; one && !AfrUndoTrace().IsActive())
    return one->IsEmptyTransaction(transaction->_localNumbers.begin()[0]) ? 1 : 0;
  return transaction ? transaction->IsEmpty(1, 1) : 1;
}

int ZEMDiaNoEngine::IsEmptyLocalTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::IsEmptyLocalTransaction(n);
  if (Refuses() || !(Within(_transactionList, n) || InRange(n, "IsEmptyLocalTransaction"))) return 1;
  ZEMFrmTransaction* transaction = At(_transactionList, n);
  if (!transaction) return 1;
  // The old value is put back rather than 0, so that a nested question leaves the outer one with
  // its flag still raised. While it is up, ZEMCSOTransaction reports a changed ZEMCSO as a change.
  const int previous = std::exchange(_EmptyLocalTrans, 1);
  const int empty = transaction->IsEmpty(1, 1);
  _EmptyLocalTrans = previous;
  return empty;
}

// _busy counts holders and is not a plain flag: after two calls here, two calls of
// UnsetBusyTransaction are needed before CommitUpTo may commit the transaction.
void ZEMDiaNoEngine::SetBusyTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::SetBusyTransaction(n);
  if (ZEMFrmTransaction* transaction = At(_transactionList, n)) {
    ++transaction->_busy;
    NoteSlot(n);
  }
}

void ZEMDiaNoEngine::UnsetBusyTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::UnsetBusyTransaction(n);
  // The count stops at 0, so a surplus call cannot make it negative, which would read as bound.
  if (ZEMFrmTransaction* transaction = At(_transactionList, n); transaction && transaction->_busy > 0) {
    --transaction->_busy;
    NoteSlot(n);
  }
}

// Undoes transaction n after folding the unbound ones above it into it, so that later work is
// taken back too. Take n = 3 with 4 and 5 alive and unbound and 6 alive and bound: 5 is merged
// into 4, 4 into 3, then 3 is aborted, and 6 stays as it is. An absent or already undone
// transaction gives 0.
int ZEMDiaNoEngine::AbortTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::AbortTransaction(n);
  if (Refuses() || !(Within(_transactionList, n) || InRange(n, "AbortTransaction"))) return 0;
  ZEMFrmTransaction* transaction = At(_transactionList, n);
  if (!transaction) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  !!! ZEMDiaNoEngine::AbortTransaction : NULL transaction\n");
    return 0;
  }
  if (transaction->_aborted) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  !!! transaction already aborted\n");
    return 0;
  }
  if (_transactionList->TopNumber() == n) {
    // Nothing lies above it: the fold of those above finds nothing.
    if (Count(_transactionList) > n && n + 1 == _oldestTransaction) _oldestTransaction = Count(_transactionList) + 1;
    const int aborted = transaction->Abort();
    NoteSlot(n);
    return aborted;
  }
  // Nothing above it but the redo stack's run under an undone top: the
  // fold of those above would stop at once (only a trace would tell).
  if (_transactionList->OpenAbove(n) == 0 && !AfrUndoTrace().IsActive())
    if (const ZEMFrmTransaction* highest = _transactionList->Top();
        highest && highest != transaction && highest->_aborted && highest->_busy) {
      const int aborted = transaction->Abort();
      NoteSlot(n);
      return aborted;
    }
  // Starts one past the highest number, so that with no bound, alive transaction above n the range
  // to fold reaches the top.
  int bound = Count(_transactionList) + 1;
  for (int above = _transactionList->OpenAbove(n); above >= 1; above = _transactionList->OpenAbove(above))
    if (const ZEMFrmTransaction* t = At(_transactionList, above); t && t->_busy && !t->_aborted) {
      bound = above;
      break;
    }
  // The commit would stop at once on the highest one when it is undone and
  // bound (the redo stack's), as in an undo after an undo: only its trace
  // line would tell.
  const ZEMFrmTransaction* highest = At(_transactionList, FilledAtOrBelow(bound - 1));
  const bool stopsAtOnce =
      highest && highest != transaction && highest->_aborted && highest->_busy && !AfrUndoTrace().IsActive();
  if (bound - 1 > n && !stopsAtOnce) CommitTransaction(n + 1, bound - 1, 0);
  // Looked up again, because a participant called by the commit may have emptied the engine and
  // the earlier pointer would then dangle.
  transaction = At(_transactionList, n);
  const int aborted = transaction ? transaction->Abort() : 0;
  NoteSlot(n);
  return aborted;
}

int ZEMDiaNoEngine::RedoTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::RedoTransaction(n);
  if (Refuses() || !(Within(_transactionList, n) || InRange(n, "RedoTransaction"))) return 0;
  ZEMFrmTransaction* transaction = _transactionList->At(n);
  if (!transaction) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  !!! ZEMDiaNoEngine::RedoTransaction : NULL transaction\n");
    return 0;
  }
  // An alive transaction is left alone and gives 0. Unlike an abort, a redo does not fold what
  // lies above n first.
  const int redone = transaction->_aborted ? transaction->Redo() : 0;
  // Redoing may end the engine.
  if (_transactionList) _transactionList->Noted(n);
  return redone;
}

// Walks down from "to" and merges each alive transaction into the nearest alive one below, which
// may lie under "from"; without one it is committed for good. With 1 to 4 alive and unbound, the
// range 2 to 4 merges 4 into 3, 3 into 2 and 2 into 1. With keepBusy set, a bound transaction that
// holds changes stays as it is. An invalid range does nothing.
void ZEMDiaNoEngine::CommitTransaction(int from, int to, unsigned char keepBusy) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::CommitTransaction(from, to);
  if (Refuses() || !_transactionList) return;
  if (from < 1 || from > to || to > Count(_transactionList)) return;
  // Commits a died transaction for good and clears its slot.
  const auto dropDied = [this](int n) {
    ZEMFrmTransaction* died = At(_transactionList, n);
    if (died->Commit(nullptr)) DropCommitted(n, died);
  };
  // One alive transaction over an alive one, or over one undone and bound
  // or none: merged into it, or committed for good.
  if (from == to)
    if (ZEMFrmTransaction* transaction = At(_transactionList, to); transaction && !transaction->_aborted) {
      ZEMFrmTransaction* below = At(_transactionList, FilledAtOrBelow(to - 1));
      if (!below || !below->_aborted || below->_busy) {
        ZEMFrmTransaction* previous = below && !below->_aborted ? below : nullptr;
        // IsEmpty is asked last, because it calls the participants; it is skipped when the other
        // conditions already settle the answer.
        const bool keep = previous && keepBusy && transaction->_busy && !transaction->IsEmpty(0, 0);
        if (!keep && transaction->Commit(previous)) DropCommitted(to, transaction);
        if (from == _oldestTransaction) _oldestTransaction = to + 1;
        return;
      }
    }
  int k = to;
  while ((k = FilledAtOrBelow(k)) >= from) {
    ZEMFrmTransaction* transaction = At(_transactionList, k);
    if (transaction->_aborted) {
      // Undone and bound means that a request on the redo stack still needs it. Merging across it
      // would mix states that the redo relies on, so the commit ends here and what lies below is
      // not touched.
      if (transaction->_busy) {
        if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  aborted => stop committing\n");
        return;
      }
      dropDied(k);
      --k;
      continue;
    }
    int previous = 0;
    // Looks for the alive transaction to merge into. Undone ones without a holder are cleared on
    // the way, since nothing can redo them, while a bound one ends the search with no target.
    for (int p = FilledAtOrBelow(k - 1); p >= 1; p = FilledAtOrBelow(p - 1)) {
      ZEMFrmTransaction* below = At(_transactionList, p);
      if (!below->_aborted) {
        previous = p;
        break;
      }
      if (below->_busy) break;
      dropDied(p);
    }
    // With no target the changes are made final and the walk ends: below lies either nothing or a
    // transaction the redo stack still holds.
    if (!previous) {
      if (transaction->Commit(nullptr)) DropCommitted(k, transaction);
      break;
    }
    const bool keep = keepBusy && transaction->_busy && !transaction->IsEmpty(0, 0);
    if (!keep && transaction->Commit(At(_transactionList, previous))) DropCommitted(k, transaction);
    // A participant that emptied the engine meanwhile ended the commit.
    if (Refuses() || !_transactionList || previous > Count(_transactionList)) return;
    k = previous;
  }
  // The mark moves only when the range began at it. With the mark at 2, committing 2 to 4 sets it
  // to 5; with the mark at 1 it stays, as 1 is still in use.
  if (from == _oldestTransaction) _oldestTransaction = to + 1;
}

void ZEMDiaNoEngine::DeleteTransaction(int n) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::DeleteTransaction(n);
  if (ZEMFrmTransaction* transaction = At(_transactionList, n)) {
    // The slot is cleared before Drop, whose Close may call participants: these must not find a
    // transaction that is on its way out.
    ClearSlot(n);
    Drop(transaction);
  }
}

void ZEMDiaNoEngine::EmptyTransaction() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::EmptyTransactions();
  EmptyOwnTransactions();
}

// Makes everything final, lowest number first, whether bound to a request or not. The numbering
// then starts again at 1, so a transaction number kept from before would name a different
// transaction.
void ZEMDiaNoEngine::EmptyOwnTransactions() {
  if (!_transactionList) return;
  for (int n = FilledAbove(0); n; n = FilledAbove(n)) {
    ZEMFrmTransaction* transaction = _transactionList->At(n);
    transaction->Commit(nullptr);
    // Deleted even when still undone and bound: the list forgets it.
    _transactionList->Clear(n);
    Drop(transaction);
  }
  _transactionList->RemoveAll();
  _oldestTransaction = 1;
}

// --- stacks -------------------------------------------------------------

int ZEMDiaNoEngine::CountPurgeable() const {
  // Requests that may not be purged are passed over, not a wall: the limit
  // holds around them.
  int count = 0;
  const SlotsView undo = UndoSlots();
  for (int slot = undo.low; slot < _stackUndoSize; ++slot)
    if (ZEMUndoRequest* request = undo.At(slot); request && request->IsPurgeable()) ++count;
  return count;
}

void ZEMDiaNoEngine::SendStackStatus() {
  Send<ZEMChangeStackStatusNotif>(this, static_cast<int>(_stackStatus), _stepRemoved, _stackFlushedWithoutSave);
}

// The first time the limit is met gives status 2 and, if the user wants it, a warning; the next
// time gives 3 without one. Statuses 3 and 4 stay as they are. CheckStackSize falls back to 0 or 1
// below the limit, and after that the warning can come again.
void ZEMDiaNoEngine::LimitReached() {
  if (_stackStatus < 2) _stackStatus = 2;
  else if (_stackStatus == 2) _stackStatus = 3;
  if (_stackStatus == 2 && _stackFullWarningRequestedByUser && ZEMApplicationFrame::GetFrame()) ShowStackFullWarning();
}

void ZEMDiaNoEngine::ShowStackFullWarning() {
  // Undoing everything since the last save is possible only while no step was dropped and no flush
  // went without a save. Once either happened, the text that promises it must not be shown.
  const bool lastChance = !_stackFlushedWithoutSave && !_stepRemoved;
  const ZEMUnicodeString text =
      lastChance ? Message("undoStackFullWarning1",
                           "Undo limit reached.\nLast chance to withdraw the entire modifications since the last save "
                           "for this window!\nTo avoid losing Undo possibilities, either save the data or increase "
                           "the Undo limit.")
                 : Message("undoStackFullWarning2",
                           "Undo limit reached.\nTo avoid losing Undo possibilities, either save the data or increase "
                           "the Undo limit.");
  Notify("warnStackFullNfy", _stackFullWarningRequestedByUser == 1 ? 0x2004000 : 0x8000000, text,
         Message("UndoRedoWarningTitle", "Undo/Redo Warning"));
}

void ZEMDiaNoEngine::CommitUpTo(int t) {
  // A transaction still held by a request on a stack stays: that request
  // can still be undone.
  // From the lowest one in use: a purge at every push of a long session
  // does not walk the slots earlier purges emptied.
  for (int n = FilledAbove(0); n >= 1 && n <= t; n = FilledAbove(n))
    if (ZEMFrmTransaction* transaction = At(_transactionList, n); transaction && !transaction->_busy && transaction->Commit(nullptr))
      DropCommitted(n, transaction);
  _oldestTransaction = t + 1;
}

// Drops purgeable requests from the oldest up until count is down to the limit: with a limit of 10
// and a count of 12 the two oldest go. The result is the highest first transaction among the
// dropped ones, 0 for none, which the caller passes to CommitUpTo. keepTop spares the newest
// request, and commitEach commits after each drop instead of at the end.
int ZEMDiaNoEngine::Purge(int& count, int keepTop, int commitEach) {
  const int used = _stackUndoSize - (keepTop ? 1 : 0);
  int highest = 0;
  SlotsView undo = UndoSlots();
  for (int slot = undo.low; slot < used && count > _cmdUndoMax; ++slot) {
    ZEMUndoRequest* request = undo.At(slot);
    if (!request || !request->IsPurgeable()) continue;
    highest = std::max(highest, request->GetFirstTransaction());
    // The slot is cleared before the listeners hear of it, and the request is released after them,
    // so they get a live request that is no longer on the stack.
    undo.Clear(slot);
    request->ResetNumInStack();
    --_undoNumber;
    --count;
    Send<ZEMUnstackUndoNotif>(this, request);
    // It can no longer be undone: its transaction is let go below.
    request->SetTransactionNumber(0);
    request->Release();
    if (commitEach && highest) CommitUpTo(highest);
  }
  return highest;
}

// Pushes the request, applies the limit and returns its slot, or -1 when nothing was pushed. On
// success the stack takes over the caller's reference; on -1 the caller still owns it, as
// RedoShown shows. Telling the request its slot through InStack is also left to the caller.
int ZEMDiaNoEngine::StackUndo(ZEMUndoRequest* request) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::StackUndo(request);
  if (!request || Refuses()) return -1;
  ZEMCheckReturn(!_stackUndoInteractions.empty(), -1);
  SlotsView undo = UndoSlots();
  int position = undo.Push(request);
  ++_undoNumber;
  // A cheap test first: purgeable requests are counted only once the stack holds enough of them
  // for the limit to matter.
  if (!_infiniteStack && _undoNumber >= _cmdUndoMax && !_macroMode) {
    int count = CountPurgeable();
    // Worked with a limit of 10 and purgeable requests: the 10th push brings status 2, the 11th
    // drops the oldest, sets status 3 and marks a step as removed. Asking for at least 1 keeps a
    // limit of 0 out of this branch.
    if (count == _cmdUndoMax && count >= 1) {
      LimitReached();
      SendStackStatus();
    }
    if (_undoNumber > _cmdUndoMax) {
      if (count > _cmdUndoMax) {
        const int before = _undoNumber;
        int highest = Purge(count, _cmdUndoMax == 0, 0);
        if (_cmdUndoMax == 0) {
          // Only the new request stays: every other one is let go as a
          // purged one is, so none keeps a stale place.
          for (int slot = undo.low; slot < position; ++slot) {
            ZEMUndoRequest* other = undo.At(slot);
            if (!other) continue;
            undo.Clear(slot);
            highest = std::max(highest, other->GetFirstTransaction());
            other->ResetNumInStack();
            --_undoNumber;
            Send<ZEMUnstackUndoNotif>(this, other);
            other->SetTransactionNumber(0);
            other->Release();
          }
          // The view refers to the engine's fields, so zeroing size, low and base rewinds the
          // stack itself. The request leaves the slot it first got and is pushed again into slot
          // 0, which is also the position returned.
          undo.Clear(position);
          undo.size = undo.low = undo.base = 0;
          undo.Push(request);
          _undoNumber = 1;
          position = 0;
        }
        _stackStatus = _cmdUndoMax == 0 ? 4 : 3;
        // Only a step really dropped is one the user can no longer undo.
        if (_undoNumber < before) _stepRemoved = 1;
        // Runs after the dropped requests were released. Transactions still held by a remaining
        // request are busy, and CommitUpTo passes them over.
        if (highest) CommitUpTo(highest);
      }
      SendStackStatus();
    }
  }
  Send<ZEMStackUndoNotif>(this, request);
  return position;
}

// Works the status out again from the purgeable requests: 0 for none, 1 below the limit,
// LimitReached exactly at it, and a purge above it. The status is sent even when it has not
// changed.
void ZEMDiaNoEngine::CheckStackSize() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::CheckStackSize();
  if (_ended) return;
  // Below the limit only whether one may be purged tells the status: the
  // top is the likeliest, so a deep stack is not counted at every step.
  int count = 0;
  // With fewer requests than the limit the purgeable ones cannot reach it either, so a count of 1
  // merely stands for "some" and ends the search.
  if (_undoNumber < _cmdUndoMax) {
    const SlotsView undo = UndoSlots();
    for (int slot = _stackUndoSize - 1; slot >= undo.low && !count; --slot)
      if (ZEMUndoRequest* request = undo.At(slot)) {
        // Nothing hidden: a request of this engine is purgeable as it says.
        if (!_firstHiddenUndo && request->_UndoList && request->_NoEngine.Get() == this) count = request->_purgeable ? 1 : 0;
        else if (request->IsPurgeable()) count = 1;
      }
  } else {
    count = CountPurgeable();
  }
  if (count == 0) {
    _stackStatus = 0;
  } else if (count < _cmdUndoMax) {
    _stackStatus = 1;
  } else if (count == _cmdUndoMax) {
    LimitReached();
  } else {
    const int before = _undoNumber;
    // The last argument commits after each drop, so no CommitUpTo is needed here afterwards.
    Purge(count, 0, 1);
    _stackStatus = _cmdUndoMax == 0 ? 4 : 3;
    if (_undoNumber < before) _stepRemoved = 1;
  }
  SendStackStatus();
}

// The limit belongs to all engines, but just the current editor's engine is rechecked here. The
// others meet the new limit at their own next push or check. Negative values are ignored.
void ZEMDiaNoEngine::SetCmdUndoMax(int max, unsigned char recheck) {
  if (ZEMUndoRedoEngine::IsActive()) {
    ZEMUndoRedoEngine::SetCmdUndoMax(max);
    if (recheck) ZEMUndoRedoEngine::CheckStackSize();
    return;
  }
  if (max < 0) return;
  _cmdUndoMax = max;
  if (recheck)
    if (ZEMDiaNoEngine* engine = GetNoEngine()) engine->CheckStackSize();
}

// Sets the limit to 0 for a moment, so that CheckStackSize drops each purgeable request, then puts
// the old limit back. Requests that may not be purged stay on the stack.
void ZEMDiaNoEngine::FlushPurgeableUndoRequests() {
  if (ZEMUndoRedoEngine::IsActive()) {
    const int limit = ZEMUndoRedoEngine::GetCmdUndoMax();
    ZEMUndoRedoEngine::SetCmdUndoMax(0);
    ZEMUndoRedoEngine::CheckStackSize();
    ZEMUndoRedoEngine::SetCmdUndoMax(limit);
    return;
  }
  const int limit = _cmdUndoMax;
  _cmdUndoMax = 0;
  ZEMDiaNoEngine* current = GetNoEngine();
  if (current) current->CheckStackSize();
  // The current editor's engine may be another one or null, so this engine is purged as well
  // unless that has just been done.
  if (current != this) CheckStackSize();
  // The recheck replaces the status left by the limit of 0 with the one that fits the restored
  // limit, in the current editor's engine.
  SetCmdUndoMax(limit, 1);
}

// Returns the slot or -1, and takes the caller's reference on success as StackUndo does. Here the
// request is told its slot at once, so callers must not repeat that. The redo stack has no limit
// of its own.
int ZEMDiaNoEngine::StackRedo(ZEMUndoRequest* request) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::StackRedo(request);
  if (!request || Refuses()) return -1;
  ZEMCheckReturn(!_stackRedoInteractions.empty(), -1);
  const int position = RedoSlots().Push(request);
  request->InRedoStack(position);
  Send<ZEMStackRedoNotif>(this);
  return position;
}

// Hands the stack's reference to the caller, who must stack the request again or release it. An
// empty stack is traced and gives null, and no notification goes out.
ZEMUndoRequest* ZEMDiaNoEngine::UnstackUndo() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::UnstackUndo();
  if (Refuses()) return nullptr;
  ZEMUndoRequest* request = UndoSlots().TakeTop();
  if (!request) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  no undo to unstack\n");
    return nullptr;
  }
  request->ResetNumInStack();
  --_undoNumber;
  Send<ZEMUnstackUndoNotif>(this, request);
  return request;
}

ZEMUndoRequest* ZEMDiaNoEngine::UnstackRedo() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::UnstackRedo();
  if (Refuses()) return nullptr;
  ZEMUndoRequest* request = RedoSlots().TakeTop();
  if (!request) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  no redo to unstack\n");
    return nullptr;
  }
  request->ResetNumInRedoStack();
  Send<ZEMUnstackRedoNotif>(this);
  return request;
}

// Takes a request out of any slot and hands over its reference. Unlike UnstackUndo it leaves the
// request's own record of its slot alone, so a caller that keeps the request resets it, as
// DeleteAllUndoCommand does.
ZEMUndoRequest* ZEMDiaNoEngine::RemoveUndo(int position) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::RemoveUndo(position);
  if (Refuses()) return nullptr;
  ZEMUndoRequest* request = UndoSlots().TakeAt(position);
  if (!request) return nullptr;
  --_undoNumber;
  Send<ZEMUnstackUndoNotif>(this, request);
  return request;
}

// The cleanup after a step uses this for a request that has already been destroyed. That is why no
// method of the request may be called here: just its pointer leaves the stack.
ZEMUndoRequest* ZEMDiaNoEngine::RemoveRedo(int position) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::RemoveRedo(position);
  if (Refuses()) return nullptr;
  ZEMUndoRequest* request = RedoSlots().TakeAt(position);
  if (request) Send<ZEMUnstackRedoNotif>(this);
  return request;
}

ZEMUndoRequest* ZEMDiaNoEngine::GetUndoByNum(int position) const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetUndoByNum(position);
  return UndoSlots().At(position);
}

ZEMUndoRequest* ZEMDiaNoEngine::GetRedoByNum(int position) const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetRedoByNum(position);
  return RedoSlots().At(position);
}

int ZEMDiaNoEngine::GetUndoNumber(ZEMUndoRequest* request) const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetUndoNumber(request);
  return !request || Refuses() ? -1 : UndoSlots().Find(request);
}

int ZEMDiaNoEngine::GetRedoNumber(ZEMUndoRequest* request) const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetRedoNumber(request);
  return !request || Refuses() ? -1 : RedoSlots().Find(request);
}

ZEMUndoRequest* ZEMDiaNoEngine::GetLastUndoRequest() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetLastUndoRequest();
  return UndoSlots().Top();
}

ZEMUndoRequest* ZEMDiaNoEngine::GetLastRedoRequest() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetLastRedoRequest();
  return RedoSlots().Top();
}

// Searches down from the top and passes over requests of other kinds, so the result need not be
// the top request.
ZEMUndoRequest* ZEMDiaNoEngine::GetLastUndoCommand() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetLastUndoCommand();
  const SlotsView undo = UndoSlots();
  for (int slot = _stackUndoSize - 1; slot >= undo.low; --slot)
    if (ZEMUndoRequest* request = undo.At(slot); request && request->IsAKindOf("ZEMUndoCommand"))
      return request;
  return nullptr;
}

// Counts requests and not slots, because a removal can leave holes: with requests in slots 2 and
// 5, slot 5 is the top and the one in slot 2 is returned. With fewer than two requests the answer
// is null.
ZEMUndoRequest* ZEMDiaNoEngine::GetPenultimateUndoRequest() const {
  bool topSeen = false;
  if (ZEMUndoRedoEngine::IsActive()) {
    for (int slot = ZEMUndoRedoEngine::GetUndoStackSize() - 1; slot >= 0; --slot)
      if (ZEMUndoRequest* request = ZEMUndoRedoEngine::GetUndoByNum(slot)) {
        if (topSeen) return request;
        topSeen = true;
      }
    return nullptr;
  }
  const SlotsView undo = UndoSlots();
  for (int slot = _stackUndoSize - 1; slot >= undo.low; --slot)
    if (ZEMUndoRequest* request = undo.At(slot)) {
      if (topSeen) return request;
      topSeen = true;
    }
  return nullptr;
}

void ZEMDiaNoEngine::DeleteAllRedo() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::DeleteAllRedo();
  if (Refuses()) return;
  // During an undo the request being undone may already sit on the redo stack, and dropping it
  // would pull it away from under the step. The wish is noted, and the step carries it out when it
  // ends.
  if (_undoRedoMode == UndoRunning) {
    _postponeDeleteAllRedo = 1;
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace(" DeleteAllRedo postponed.\n");
    return;
  }
  // Lowered before the drop: DeleteTransaction calls participants, and a flag left up would also
  // bring a second drop at the end of the next undo.
  _postponeDeleteAllRedo = 0;
  ZEMHandle<ZEMDiaNoEngine> hold(this);
  // The helper gets two actions: one takes the top request off the redo stack, the other deletes a
  // transaction by number.
  ZEMAfrDropRedoSteps([this] { return UnstackRedo(); }, [this](int n) { DeleteTransaction(n); });
  Send<ZEMDeleteAllRedoNotif>(this);
}

void ZEMDiaNoEngine::DeleteAllUndoCommand() {
  // With the global engine in use, the calls below reach its stack.
  while (ZEMUndoRequest* command = GetLastUndoCommand()) {
    ZEMUndoRequest* removed = RemoveUndo(GetUndoNumber(command));
    // When the removal is refused the same command would be found again and again, so this exit is
    // what ends the loop.
    if (!removed) return;
    removed->ResetNumInStack();
    removed->Release();
  }
}

void ZEMDiaNoEngine::Empty() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::Empty();
  EmptyOwn();
}

// Empties both stacks and all transactions of this engine, even while the global engine is in use;
// Empty is the call that forwards to it. _emptying turns away a second call made by a participant
// or listener while the first is still at work.
void ZEMDiaNoEngine::EmptyOwn() {
  if (Refuses() || _emptying) return;
  if (AfrUndoTrace().IsActive()) {
    ZEMCommandSelector* selector = ZEMCommandSelector::GetDefaultCommandSelectorInstance();
    ZEMCommand* running = selector ? selector->GetActivatedCommand() : nullptr;
    AfrUndoTrace().Trace("****************** Request to empty Undo and Redo stacks while current command is %s\n",
                         running ? running->GetName().str().c_str() : "**unknown**");
  }
  ZEMHandle<ZEMDiaNoEngine> hold(this);
  _emptying = 1;
  // A flush after the start of a save loses nothing unsaved, so the warning marks are cleared. The
  // note is used up here, and another flush before the next save counts as one without a save.
  if (_saveStarted) {
    _saveStarted = 0;
    _stepRemoved = 0;
    _stackFlushedWithoutSave = 0;
  } else {
    _stackFlushedWithoutSave = 1;
  }
  _stackStatus = _cmdUndoMax == 0 ? 4 : 0;
  // Sent before the stacks are emptied, so listeners that look at the stacks now still see the old
  // requests.
  SendStackStatus();
  // Nothing stays to hide: the steps going do not each hand the marker on.
  _firstHiddenUndo = nullptr;
  // The top is read anew at each turn, so a request pushed by a callback goes as well. No
  // notification is sent for a single request; the two at the end cover them all.
  while (ZEMUndoRequest* request = UndoSlots().TakeTop()) {
    request->ResetNumInStack();
    request->Release();
  }
  _undoNumber = 0;
  while (ZEMUndoRequest* request = RedoSlots().TakeTop()) {
    request->ResetNumInRedoStack();
    request->Release();
  }
  // The requests go first, and afterwards the transactions are committed for good whatever their
  // bound state.
  EmptyOwnTransactions();
  Send<ZEMDeleteAllUndoNotif>(this);
  Send<ZEMDeleteAllRedoNotif>(this);
  // Numbers repeat after each emptying; this counter lets a dump tell one set of transactions from
  // the next.
  ++_transactionSet;
  _emptying = 0;
}

// --- hidden stack and titles --------------------------------------------

void ZEMDiaNoEngine::HideUndoStack() {
  // Remembers the top request as a marker and leaves the stack as it is. While the marker is set,
  // CheckStackSize no longer reads a request's own flag but asks IsPurgeable. On an empty stack
  // the marker is null and nothing counts as hidden.
  _firstHiddenUndo = GetLastUndoRequest();
  Send<ZEMChangeDoAvailabilityNotif>(this);
}

void ZEMDiaNoEngine::ShowUndoStack() {
  _firstHiddenUndo = nullptr;
  Send<ZEMChangeDoAvailabilityNotif>(this);
  ProcessOnce& once = Once();
  if (!once.undoBoxSwitchRead) {
    once.undoBoxSwitchRead = true;
    once.undoBoxBack = std::getenv("UNDO_AND_SCAN_PROTO_TMC") != nullptr;
  }
  // Without the environment switch, showing the stack ends with the notification. With it, each
  // link from the frame down to the icon box may be null, and then the toolbar is left alone.
  if (!once.undoBoxBack) return;
  // The undo flyout of the standard toolbar shows "Undo" again.
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdContainer* standard = frame ? frame->GetContainer(ZEMString("Standard")) : nullptr;
  auto* undo = standard ? dynamic_cast<ZEMCmdContainer*>(standard->GetChild(ZEMString("UndoCont"))) : nullptr;
  ZEMCmdRep* rep = undo ? undo->GetRep() : nullptr;
  if (auto* box = rep ? dynamic_cast<ZEMDlgIconBox*>(rep->GetDialog()) : nullptr) box->SetSelect(0, 0);
}

void ZEMDiaNoEngine::ChangeUndoRedoTitle() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::ChangeUndoRedoTitle();
  if (!Refuses()) Send<ZEMChangeDoTitleNotif>(this);
}

// --- notifications and dumps --------------------------------------------

void ZEMDiaNoEngine::DispatchNotification(ZEMNotification* notification) {
  if (!notification) return;
  // An engine without a callback manager has no subscribers, so the notification ends here.
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(nullptr, notification);
}

void ZEMDiaNoEngine::DumpTransactions() {
  if (!AfrUndoTrace().IsActive()) return;
  AfrUndoTrace().Trace(" Dump Transactions : %d\n", static_cast<int>(_transactionSet));
  for (int n = std::max(1, static_cast<int>(_oldestTransaction)); n <= GetTransactionCount(); ++n) {
    ZEMFrmTransaction* transaction = GetTransaction(n);
    if (!transaction) continue;
    AfrUndoTrace().Trace("%3d%s %s\n", n, ZEMAfrTransactionState(*transaction), transaction->_name.ToUTF8().c_str());
    // Asked for the lines the participants trace while they answer; the answer itself is not
    // needed.
    transaction->IsEmpty(1, 1);
  }
}

void ZEMDiaNoEngine::DumpUndoRequests() {
  if (!AfrUndoTrace().IsActive()) return;
  AfrUndoTrace().Trace(" Dump UndoRequests :\n      Undo Stack\n");
  const SlotsView undo = UndoSlots();
  for (int slot = undo.low; slot < _stackUndoSize; ++slot)
    if (ZEMUndoRequest* request = undo.At(slot)) ZEMAfrDumpUndoRequest(slot, *request, true);
  AfrUndoTrace().Trace("      Redo Stack\n");
  const SlotsView redo = RedoSlots();
  for (int slot = redo.low; slot < _stackRedoSize; ++slot)
    if (ZEMUndoRequest* request = redo.At(slot)) ZEMAfrDumpUndoRequest(slot, *request, false);
}

// --- undo and redo ------------------------------------------------------

// What the shared undo and redo of the top request ask of this engine.
struct ZEMDiaNoEngine::TopSteps {
  // Made when the library loads: a step asks them without a guard.
  static inline const ZEMUnicodeString undoName = ZEMUnicodeString::FromUTF8("ZEMDiaNoEngine::HandleNo");
  static inline const ZEMUnicodeString redoName = ZEMUnicodeString::FromUTF8("ZEMDiaNoEngine::HandleRedo");
  static const ZEMUnicodeString& UndoName() { return undoName; }
  static const ZEMUnicodeString& RedoName() { return redoName; }
  // The handle keeps the engine alive for the whole step, as the participants called on the way
  // may let go of it.
  explicit TopSteps(ZEMDiaNoEngine& engine) : engine(engine), hold(&engine) {}
  // A settled transaction no opening took is let go with the step.
  ~TopSteps() {
    if (engine._transactionList) engine._transactionList->Unpark();
  }
  TopSteps(const TopSteps&) = delete;
  TopSteps& operator=(const TopSteps&) = delete;
  // A step is also refused while another is running, so an undo started from within an undo does
  // nothing.
  bool Refuses() const { return engine.Refuses() || engine._undoRedoMode != NoUndoRedo; }
  void Dump() {
    if (!AfrUndoTrace().IsActive()) return;
    engine.DumpTransactions();
    engine.DumpUndoRequests();
  }
  ZEMUndoRequest* GetLastUndoRequest() const { return engine.GetLastUndoRequest(); }
  ZEMUndoRequest* GetLastRedoRequest() const { return engine.GetLastRedoRequest(); }
  ZEMUndoRequest* UnstackUndo() { return engine.UnstackUndo(); }
  ZEMUndoRequest* UnstackRedo() { return engine.UnstackRedo(); }
  // The checks of CleanCurrentTransaction are done: the top request was found.
  void Settle(int redo) { engine.SettleUnbound(redo, true); }
  void UndoStep(ZEMUndoRequest* request, int keepRedo) {
    engine.UndoStep(request, keepRedo, request->GetUndoTitle(), false);
  }
  void RedoStep(ZEMUndoRequest* request) { engine.RedoStep(request, request->GetRedoTitle(), false); }
  ZEMDiaNoEngine* CommandEngine() { return &engine; }
  void SetUndoTempCommand(ZEMUndoTempCommand* command) { engine.SetUndoTempCommand(command); }
  bool RedoDropPostponed() const { return engine._postponeDeleteAllRedo; }
  void DeleteAllRedo() { engine.DeleteAllRedo(); }
  void NewTransaction(const ZEMUnicodeString& name) { engine.NewTransaction(name, 0); }
  // The stack status follows every undo.
  void AfterUndo() { engine.CheckStackSize(); }

  ZEMDiaNoEngine& engine;
  ZEMHandle<ZEMDiaNoEngine> hold;
};

void ZEMDiaNoEngine::HandleNo(int clean, int keepRedo) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::ExecuteUndo(clean ? 1 : 0, keepRedo ? 1 : 0);
  // Made before the straight path is tried, so that its handle and the unparking at its end cover
  // both paths.
  TopSteps steps(*this);
  if (StraightUndo(clean, keepRedo)) return;
  ZEMAfrUndoTop(steps, clean, keepRedo);
}

// Asked after each call that leaves the engine. The list counts its changes, so an equal count on
// the same list means that no participant or listener opened, closed or altered a transaction
// meanwhile. Tracing counts as a disturbance, because only the general path writes the trace
// lines.
[[gnu::always_inline]] inline bool ZEMDiaNoEngine::Intact(const ZEMAfrTransactionList* list, unsigned changes) const {
  return !_ended && !_locked && _transactionList == list && list->Changes() == changes && !AfrUndoTrace().IsActive();
}

// The type must match exactly, since a derived request may override the undo and redo that the
// straight path replaces. A request holding others in its list, or belonging to another engine, is
// turned away too.
[[gnu::always_inline]] inline bool ZEMDiaNoEngine::IsPlain(const ZEMUndoRequest& request) const {
  return typeid(request) == typeid(ZEMUndoRequest) && request._UndoList && request._UndoList->IsEmpty() &&
         request._NoEngine.Get() == this;
}

// Returns the top transaction when it is alive, unbound, not the request's own and has the
// engine's one participant; otherwise null. The caller has already made sure that the engine has
// exactly one participant. "one" may be set even when null is returned, so the result has to be
// tested first.
[[gnu::always_inline]] inline ZEMFrmTransaction* ZEMDiaNoEngine::OpenTopOfOne(const ZEMAfrTransactionList& list,
                                                                             const ZEMFrmTransaction* bound,
                                                                             ZEMIUndoTransaction*& one) const {
  ZEMFrmTransaction* const top = list.Top();
  one = top ? top->Single() : nullptr;
  return one && top != bound && !top->_busy && !top->_aborted && !top->_participantRemoved &&
                 top->_participants.begin()->get() == _IUndoTransactionCustomerList->begin()->get()
             ? top
             : nullptr;
}

// The usual undo: one participant, nothing traced or locked, the open top
// transaction over the top request's (bound and alive, or under the redo
// stack's run), a plain request on top. The participant calls,
// notifications, numbers and positions are those of the general path,
// without its searches and checks; after each call out of the engine what
// the path relies on is checked again (the list tells of any change), and
// the general path takes over from there. false, with nothing done, for
// any other shape.
bool ZEMDiaNoEngine::StraightUndo(int clean, int keepRedo) {
  ZEMAfrTransactionList* const list = _transactionList;
  const ZEMListValZEMBaseUnknown_var* const participants = _IUndoTransactionCustomerList;
  if (_ended || _locked || _undoRedoMode != NoUndoRedo || !keepRedo || _postponeDeleteAllRedo || !list ||
      !participants || participants->Size() != 1 || list->HoldsParked() || AfrUndoTrace().IsActive() ||
      _stackUndoSize <= _stackUndoLow)
    return false;
  ZEMUndoRequest* const request = _stackUndoInteractions[static_cast<std::size_t>(_stackUndoSize - 1 - _stackUndoBase)];
  if (!request || (clean && request->_exclusive) || !IsPlain(*request)) return false;
  // The text looked for is 9 characters long, so shorter titles skip the search. Requests titled
  // this way are left to the general path, here as in AskRedoRegistered.
  if (const std::u16string& title = request->_UndoTitle.u16(); title.size() >= 9 && title.find(u"VB Macro ") != std::u16string::npos)
    return false;
  const int t = request->_firstTransaction;
  ZEMFrmTransaction* const bound = t > 0 && t <= list->Count() ? list->At(t) : nullptr;
  ZEMIUndoTransaction* const boundOne = bound ? bound->Single() : nullptr;
  // The request's transaction must be alive, or there is nothing to abort, and bound, or the
  // settle could merge it away.
  if (!boundOne || bound->_aborted || !bound->_busy) return false;
  ZEMIUndoTransaction* topOne = nullptr;
  ZEMFrmTransaction* const top = OpenTopOfOne(*list, bound, topOne);
  if (!top) return false;
  const int k = list->TopNumber();
  const int b = list->BelowTop();
  ZEMFrmTransaction* const below = list->At(b);
  // Merged into the request's transaction, or committed for good over the
  // redo stack's run, at the end of which the settle's scan stops.
  const bool merge = below == bound;
  // Take t = 3. Right after a normal step, the top 4 lies directly over 3 and is merged into it.
  // After two more undos, 4 and 5 are undone and bound and 6 is on top; then 5 must lead down to 3
  // as the first open one, and 6 is committed for good.
  if (merge ? bound->_participants.begin()->get() != top->_participants.begin()->get()
            : !below || !below->_busy || !below->_aborted ||
                  (list->RunBelow(b) == t ? false : list->OpenAtOrBelow(b - 1) != t))
    return false;

  // The settle of the top transaction.
  unsigned changes = list->Changes();
  const int empty = topOne->IsEmptyTransaction(top->_localNumbers.begin()[0]);
  // Not empty means work was done since the last step. The redo steps no longer fit that state and
  // go, and the top is committed into what is left below, so the undo takes that work back as
  // well. When it is empty but something else changed, the commit goes through CommitTop, which
  // checks again.
  if (!empty || !Intact(list, changes) || top->_aborted || !below->_busy) {
    if (empty) {
      CommitTop(k, top, below, true);
    } else {
      DeleteAllRedo();
      CommitTransaction(k, k, 0);
    }
    SettleAfterTop(0, k, below);
    UndoAfterSettle(keepRedo);
    return true;
  }
  if (top->Commit(merge ? below : nullptr, true)) {
    if (!Intact(list, changes)) {
      LetSettledGo(k, top, true);
      if (k == _oldestTransaction) _oldestTransaction = k + 1;
      SettleAfterTop(0, k, below);
      UndoAfterSettle(keepRedo);
      return true;
    }
    // A committed transaction that reports itself as kept is parked, and ReopenAfterStep can then
    // reuse it instead of making a new one. The slot is cleared in both cases, before the
    // transaction is parked or dropped.
    list->Clear(k);
    if (top->IsKept()) list->Park(top);
    else Drop(top);
  }
  if (k == _oldestTransaction) _oldestTransaction = k + 1;
  if (!merge) list->NoneOpenAbove(t);

  // The request off the undo stack, unless the participant moved it.
  if (_stackUndoSize <= _stackUndoLow ||
      _stackUndoInteractions[static_cast<std::size_t>(_stackUndoSize - 1 - _stackUndoBase)] != request) {
    UndoAfterSettle(keepRedo);
    return true;
  }
  UndoSlots().TakeTop();
  request->ResetNumInStack();
  --_undoNumber;
  Send<ZEMUnstackUndoNotif>(this, request);
  ShowMessage(request->GetUndoTitle());
  changes = list->Changes();
  // The listeners and the message display above are calls out of the engine. If they ended or
  // locked it, or gave the request another transaction, the general step takes over with the
  // request already off the stack.
  if (!Intact(list, changes) || request->_firstTransaction != t) {
    UndoRegistered(request, keepRedo, AskRedoRegistered(*request), false);
    UndoAfterStep();
    return true;
  }
  // What RedoRegistered asks of a plain request's transaction.
  const int registered = boundOne->IsEmptyTransaction(bound->_localNumbers.begin()[0]) ? 0 : 1;
  // An empty transaction leaves nothing to redo; the general step then undoes the request without
  // stacking it and deletes its transaction.
  if (!registered || !Intact(list, changes) || _stackRedoInteractions.empty()) {
    UndoRegistered(request, keepRedo, registered, false);
    UndoAfterStep();
    return true;
  }
  const int redoPosition = RedoSlots().Push(request);
  request->InRedoStack(redoPosition);
  Send<ZEMStackRedoNotif>(this);
  // Read before the step, because the request may be destroyed while it runs and its fields can no
  // longer be asked.
  const int transaction = request->_firstTransaction;
  std::exception_ptr failure;
  {
    ZEMAfrStepWatch alive(request);
    _undoRedoMode = UndoRunning;
    Send<ZEMBeforeUndoNotif>(this, request);
    // Keeps the request alive while its own undo runs, even if a participant clears the redo
    // stack. The matching Release comes after the step.
    request->AddRef();
    try {
      // A plain request's undo is the abort of its transaction, with nothing
      // above it but the redo stack's run (or nothing at all).
      if (Intact(list, changes) && transaction == t && request->_UndoList->IsEmpty() && !bound->_aborted &&
          list->At(t) == bound) {
        if (list->TopNumber() == t && list->Count() > t && t + 1 == _oldestTransaction)
          _oldestTransaction = list->Count() + 1;
        bound->Abort();
        if (_transactionList) _transactionList->Noted(t);
        if (alive.Get() && request->_UndoList && !request->_UndoList->IsEmpty()) request->AfterUndoCommand();
      } else {
        request->Undo();
      }
    } catch (ZEMError* error) {
      // An error of this type is handled and the step ends normally. Anything else is kept and
      // passed on once the mode is back and the after notification was sent.
      ZEMUndoRedoEngine::ManageUndoErrorCaught(error);
    } catch (...) {
      failure = std::current_exception();
    }
    if (alive.Get()) request->Release();
    // Asked a second time because the Release above may have been the last one. Then the
    // transaction and the redo slot are cleaned with the number and position saved earlier; the
    // pointer is compared but not used to reach the object.
    if (!alive.Get()) {
      if (transaction) DeleteTransaction(transaction);
      if (GetRedoByNum(redoPosition) == request) RemoveRedo(redoPosition);
    }
    _undoRedoMode = NoUndoRedo;
    Send<ZEMAfterUndoNotif>(this);
  }
  if (failure) std::rethrow_exception(failure);
  UndoAfterStep();
  return true;
}

// Takes over when the straight undo leaves its path after the settle. The request is read from the
// stack again, because the callbacks may have changed the top or emptied the stack.
void ZEMDiaNoEngine::UndoAfterSettle(int keepRedo) {
  if (ZEMUndoRequest* request = UnstackUndo()) UndoStep(request, keepRedo, request->GetUndoTitle(), false);
  else ZEMAfrUndoWarn("  !!! Undo is not allowed");
  UndoAfterStep();
}

void ZEMDiaNoEngine::UndoAfterStep() {
  // A drop postponed during the undo comes first, so that the transaction opened next is numbered
  // after those that are left. The stack status comes last and reflects the shorter undo stack.
  if (_postponeDeleteAllRedo) DeleteAllRedo();
  ReopenAfterStep(TopSteps::UndoName());
  CheckStackSize();
}

int ZEMDiaNoEngine::AskRedoRegistered(ZEMUndoRequest& request) {
  // A plain request's answer is its transaction's emptiness: a transaction
  // of one participant asks it straight, as the request would.
  if (typeid(request) == typeid(ZEMUndoRequest) && request._firstTransaction > 0 && !Refuses() && _transactionList &&
      request._firstTransaction <= _transactionList->Count() && !AfrUndoTrace().IsActive() &&
      !ZEMUndoRedoEngine::IsActive() && request._NoEngine.Get() == this)
    if (const std::u16string& title = request._UndoTitle.u16(); title.size() < 9 || title.find(u"VB Macro ") == std::u16string::npos)
      if (const ZEMFrmTransaction* transaction = _transactionList->At(request._firstTransaction))
        if (ZEMIUndoTransaction* one = transaction->Single())
          return one->IsEmptyTransaction(transaction->_localNumbers.begin()[0]) ? 0 : 1;
  return request.RedoRegistered();
}

void ZEMDiaNoEngine::UndoStep(ZEMUndoRequest* request, int keepRedo, const ZEMUnicodeString& message, bool temporary) {
  ShowMessage(message);
  UndoRegistered(request, keepRedo, AskRedoRegistered(*request), temporary);
}

// Runs one undo and passes the request's reference on: to the redo stack when it is registered and
// redo is kept, otherwise it is released after the step. The request goes on the redo stack before
// the undo runs, so a listener sees it there and its position is known if it dies meanwhile.
void ZEMDiaNoEngine::UndoRegistered(ZEMUndoRequest* request, int keepRedo, int registered, bool temporary) {
  const int redoPosition = registered && keepRedo ? StackRedo(request) : -1;
  if (temporary)
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
      if (ZEMCSO* selection = editor->GetCSO()) selection->Empty(1);
  // Read while the request surely exists; the branches below need it after a step that may have
  // destroyed the request.
  const int transaction = request->GetFirstTransaction();
  ZEMAfrStepWatch alive(request);
  _undoRedoMode = UndoRunning;
  Send<ZEMBeforeUndoNotif>(this, request);
  // Whatever leaves the undo, the mode comes back and the after
  // notification goes out before it passes on.
  const std::exception_ptr failure = ZEMAfrRunUndoStep(*request, false, alive);
  bool dropRedo = false;
  // Without a redo slot, nothing can bring this step back, so its transaction is deleted and the
  // reference that came from the undo stack is given up.
  if (redoPosition < 0) {
    if (transaction) DeleteTransaction(transaction);
    if (alive.Get()) request->Release();
    // Kept redo steps were made after this one: without it they would
    // replay on a state they were not made on.
    dropRedo = temporary || (registered && GetLastRedoRequest());
  } else if (!alive.Get()) {
    if (transaction) DeleteTransaction(transaction);
    if (GetRedoByNum(redoPosition) == request) RemoveRedo(redoPosition);
  }
  // The mode is still UndoRunning here, so this call merely notes the drop and the end of the step
  // carries it out. A temporary undo waits until the mode is back and drops at once.
  if (dropRedo && !temporary) DeleteAllRedo();
  _undoRedoMode = NoUndoRedo;
  if (dropRedo && temporary) DeleteAllRedo();
  Send<ZEMAfterUndoNotif>(this);
  if (failure) std::rethrow_exception(failure);
}

void ZEMDiaNoEngine::HandleRedo() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::ExecuteRedo();
  TopSteps steps(*this);
  if (StraightRedo()) return;
  ZEMAfrRedoTop(steps);
}

// The usual redo, as StraightUndo goes: one participant, nothing traced or
// locked, the open top transaction over the last step's, a plain request
// on top of the redo stack bound to an undone transaction.
bool ZEMDiaNoEngine::StraightRedo() {
  ZEMAfrTransactionList* const list = _transactionList;
  const ZEMListValZEMBaseUnknown_var* const participants = _IUndoTransactionCustomerList;
  if (_ended || _locked || _undoRedoMode != NoUndoRedo || !list || !participants || participants->Size() != 1 ||
      list->HoldsParked() || AfrUndoTrace().IsActive() || _stackRedoSize <= _stackRedoLow)
    return false;
  ZEMUndoRequest* const request = _stackRedoInteractions[static_cast<std::size_t>(_stackRedoSize - 1 - _stackRedoBase)];
  // An exclusive request always takes the general path here, whereas the straight undo turns it
  // away only when a clean is asked for.
  if (!request || request->_exclusive || !IsPlain(*request)) return false;
  const int t = request->_firstTransaction;
  ZEMFrmTransaction* const bound = t > 0 && t <= list->Count() ? list->At(t) : nullptr;
  if (!bound || !bound->_aborted || !bound->Single()) return false;
  ZEMIUndoTransaction* topOne = nullptr;
  ZEMFrmTransaction* const top = OpenTopOfOne(*list, bound, topOne);
  if (!top) return false;
  const int k = list->TopNumber();
  ZEMFrmTransaction* const below = list->At(list->BelowTop());
  if (!below || !below->_busy) return false;

  // The settle of the top transaction: changes made since drop the redo
  // stack, and nothing is redone.
  unsigned changes = list->Changes();
  const int empty = topOne->IsEmptyTransaction(top->_localNumbers.begin()[0]);
  // After the drop the redo stack is empty, so RedoAfterSettle normally just warns and opens a
  // transaction. The changes stay in place; none are lost to a redo made on an older state.
  if (!empty) {
    DeleteAllRedo();
    RedoAfterSettle();
    return true;
  }
  if (!Intact(list, changes) || top->_aborted || !below->_busy) {
    CommitTop(k, top, below, true);
    SettleAfterTop(1, k, below);
    RedoAfterSettle();
    return true;
  }
  // Merged into the transaction below when that one is alive. Over an undone one it is committed
  // for good, because changes cannot be added to a transaction waiting to be redone.
  if (top->Commit(below->_aborted ? nullptr : below, true)) {
    if (!Intact(list, changes)) {
      LetSettledGo(k, top, true);
      if (k == _oldestTransaction) _oldestTransaction = k + 1;
      SettleAfterTop(1, k, below);
      RedoAfterSettle();
      return true;
    }
    list->Clear(k);
    if (top->IsKept()) list->Park(top);
    else Drop(top);
  }
  if (k == _oldestTransaction) _oldestTransaction = k + 1;

  // The request off the redo stack, unless the participant moved it.
  if (_stackRedoSize <= _stackRedoLow ||
      _stackRedoInteractions[static_cast<std::size_t>(_stackRedoSize - 1 - _stackRedoBase)] != request) {
    RedoAfterSettle();
    return true;
  }
  RedoSlots().TakeTop();
  request->ResetNumInRedoStack();
  Send<ZEMUnstackRedoNotif>(this);
  ShowMessage(request->GetRedoTitle());
  changes = list->Changes();
  // The transaction is passed on only while nothing has disturbed it; null makes RedoShown run the
  // request's own redo.
  RedoShown(request, false, Intact(list, changes) && request->_firstTransaction == t ? bound : nullptr);
  ReopenAfterStep(TopSteps::RedoName());
  return true;
}

// Takes over when the straight redo leaves its path. The request is taken from the stack anew, and
// a transaction is opened even when nothing was left to redo, so that work can go on.
void ZEMDiaNoEngine::RedoAfterSettle() {
  if (ZEMUndoRequest* request = UnstackRedo()) RedoStep(request, request->GetRedoTitle(), false);
  else ZEMAfrUndoWarn("  !!! Redo is not allowed");
  NewTransaction(TopSteps::RedoName(), 0);
}

void ZEMDiaNoEngine::RedoStep(ZEMUndoRequest* request, const ZEMUnicodeString& message, bool temporary) {
  ShowMessage(message);
  RedoShown(request, temporary, nullptr);
}

// Runs the redo and moves the request back to the undo stack. "straight" names the undone
// transaction to redo directly, and null leaves the work to the request. The limit is applied
// inside StackUndo, so no CheckStackSize follows as it does after an undo.
void ZEMDiaNoEngine::RedoShown(ZEMUndoRequest* request, bool temporary, ZEMFrmTransaction* straight) {
  if (temporary)
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
      if (ZEMCSO* selection = editor->GetCSO()) selection->Empty(1);
  ZEMAfrStepWatch alive(request);
  _undoRedoMode = RedoRunning;
  const ZEMAfrTransactionList* const list = _transactionList;
  // Noted before the notification goes out, so that a listener which alters the transactions sends
  // the step down the general path.
  const unsigned changes = list ? list->Changes() : 0;
  Send<ZEMBeforeRedoNotif>(this, request);
  std::exception_ptr failure;
  if (straight && Intact(list, changes) && request->_UndoList->IsEmpty() && straight->_aborted &&
      list->At(request->_firstTransaction) == straight) {
    // A plain request's redo is the redo of its transaction.
    request->AddRef();
    try {
      straight->Redo();
      if (_transactionList) _transactionList->Noted(request->_firstTransaction);
      if (request->_UndoList && !request->_UndoList->IsEmpty()) request->AfterRedoCommand();
    } catch (ZEMError* error) {
      ZEMUndoRedoEngine::ManageRedoErrorCaught(error);
    } catch (...) {
      failure = std::current_exception();
    }
    if (alive.Get()) request->Release();
  } else {
    failure = ZEMAfrRunUndoStep(*request, true, alive);
  }
  if (alive.Get()) {
    // The reference that came from the redo stack goes to the undo stack.
    const int position = StackUndo(request);
    // -1 means that StackUndo did not take the reference, for example in an engine locked
    // meanwhile, so it is given up here.
    if (position >= 0) request->InStack(position);
    else request->Release();
  }
  _undoRedoMode = NoUndoRedo;
  Send<ZEMAfterRedoNotif>(this);
  if (failure) std::rethrow_exception(failure);
}

// Does the settle of an undo or redo without the step itself. Nothing is parked, because no
// reopening follows that would take the parked transaction. With no request on the stack in
// question, the top transaction is left open.
void ZEMDiaNoEngine::CleanCurrentTransaction(int redo) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::CommitLastTransactions(redo ? 2 : 1);
  if (Refuses()) return;
  if (!(redo ? GetLastRedoRequest() : GetLastUndoRequest())) return;
  ZEMHandle<ZEMDiaNoEngine> hold(this);
  SettleUnbound(redo, false);
}

void ZEMDiaNoEngine::CommitTop(int k, ZEMFrmTransaction* top, ZEMFrmTransaction* below, bool park) {
  // What the emptiness test called may have changed: then the whole commit.
  if (Refuses() || !_transactionList || _transactionList->TopNumber() != k || _transactionList->Top() != top ||
      top->_aborted || At(_transactionList, _transactionList->BelowTop()) != below || !below->_busy)
    return CommitTransaction(k, k, 0);
  // An undone transaction below cannot take the changes, so null commits the top for good instead
  // of merging it.
  if (top->Commit(below->_aborted ? nullptr : below, park)) LetSettledGo(k, top, park);
  if (k == _oldestTransaction) _oldestTransaction = k + 1;
}

void ZEMDiaNoEngine::LetSettledGo(int k, ZEMFrmTransaction* top, bool park) {
  // A participant that emptied the engine from within the commit let it
  // go already.
  if (!_transactionList || _transactionList->At(k) != top || !top->_committed) return;
  ClearSlot(k);
  if (park && top->IsKept()) _transactionList->Park(top);
  else Drop(top);
}

// Settles what lies above the last step's transaction. Before an undo, work found there drops the
// redo stack and is committed, so the undo includes it; before a redo, it drops the redo stack and
// stays open. "park" keeps a settled transaction for the reopening that follows a step.
void ZEMDiaNoEngine::SettleUnbound(int redo, bool park) {
  // The usual shape: one unbound transaction on top, over the one of the
  // last step (bound, undone or not). It is the only one visited.
  ZEMAfrTransactionList* list = _transactionList;
  if (ZEMFrmTransaction* top = list->Top();
      top && !top->_busy && !top->_aborted && !AfrUndoTrace().IsActive() && (redo || list->IsOpen(list->TopNumber()))) {
    const int k = list->TopNumber();
    const int b = list->BelowTop();
    ZEMFrmTransaction* below = list->At(b);
    if (below && below->_busy) {
      // Where an undo's scan ends below the top is known before the
      // participants are asked; what they do meanwhile shows in the list.
      int open = b;
      bool known = park && (redo || (!below->_aborted && list->IsOpen(b)));
      if (park && !known && !redo && below->_aborted && !list->IsOpen(b)) {
        // Skips the run of undone, bound transactions. The end of the scan is known when nothing
        // is open below them or when the first open one is bound and alive, which is where
        // SettleBelow would stop as well.
        open = list->OpenAtOrBelow(b - 1);
        const ZEMFrmTransaction* last = list->At(open);
        known = !open || (last && last->_busy && !last->_aborted);
      }
      const unsigned changes = list->Changes();
      if (!top->IsEmpty(0, 0)) {
        DeleteAllRedo();
        if (redo) return;
        CommitTransaction(k, k, 0);
        return SettleAfterTop(redo, k, below);
      }
      // The participants were just asked and may have changed anything that was read before. The
      // longer way reads the state again instead of trusting it.
      if (!known || Refuses() || list != _transactionList || list->Changes() != changes || top->_aborted ||
          !below->_busy) {
        CommitTop(k, top, below, park);
        return SettleAfterTop(redo, k, below);
      }
      if (top->Commit(below->_aborted ? nullptr : below, true)) {
        // A change seen after the commit may mean that the transaction was already let go, so
        // LetSettledGo checks the slot before it touches it.
        if (Refuses() || list != _transactionList || list->Changes() != changes) {
          LetSettledGo(k, top, true);
          if (k == _oldestTransaction) _oldestTransaction = k + 1;
          SettleAfterTop(redo, k, below);
          return;
        }
        list->Clear(k);
        if (top->IsKept()) list->Park(top);
        else Drop(top);
      }
      if (k == _oldestTransaction) _oldestTransaction = k + 1;
      // The abort that follows asks what lies above the one found.
      if (!redo && below->_aborted && list->TopNumber() == b) list->NoneOpenAbove(open);
      return;
    }
  }
  // Starting one above the highest number makes the top the first one visited; the last argument
  // says that no undone one was passed yet.
  SettleBelow(redo, Count(_transactionList) + 1, true);
}

// Carries on below slot k once its transaction was dealt with, and decides whether anything more
// needs settling. "below" is the neighbour seen earlier; when another one is found in its place,
// the whole scan starts again from there.
void ZEMDiaNoEngine::SettleAfterTop(int redo, int k, ZEMFrmTransaction* below) {
  if (Refuses() || !_transactionList) return;
  // Unless the redo stack's drop changed what lies below.
  const int next = FilledAtOrBelow(k - 1);
  if (At(_transactionList, next) != below) return SettleBelow(redo, next + 1, true);
  if (redo || (!below->_aborted && _transactionList->IsOpen(next))) return;
  if (_transactionList->IsOpen(next)) return SettleBelow(redo, next + 1, true);
  // Undone and bound (an undo after an undo): passed over to the one
  // below them, where the scan stops when it is bound and alive.
  const int open = _transactionList->OpenAtOrBelow(next - 1);
  // Then nothing above that one is, which the undo's abort asks next.
  if (_transactionList->TopNumber() == next) _transactionList->NoneOpenAbove(open);
  if (const ZEMFrmTransaction* last = At(_transactionList, open); !open || (last && last->_busy && !last->_aborted))
    return;
  return SettleBelow(redo, open + 1, false);
}

// Visits transactions downward from just under "from", commits unbound ones and stops at a bound
// one. Before an undo, with 5 unbound and empty, 4 undone and bound and 3 alive and bound, it
// commits 5, passes over 4 and stops at 3. Before a redo it would stop at 4.
void ZEMDiaNoEngine::SettleBelow(int redo, int from, bool allAlive) {
  // Before an undo, those undone and bound (the redo stack's) are passed
  // over at once: an undo deep in a long history does not walk them all.
  // One passed over since the last visited: what lies below is not new.
  const auto next = [this, redo, &allAlive](int k) {
    const int filled = FilledAtOrBelow(k - 1);
    if (redo || !filled || _transactionList->IsOpen(filled)) return filled;
    allAlive = false;
    return _transactionList->OpenAtOrBelow(filled - 1);
  };
  for (int k = next(from); k >= 1; k = next(k)) {
    ZEMFrmTransaction* transaction = At(_transactionList, k);
    if (!transaction) continue;
    allAlive = allAlive && !transaction->_aborted;
    if (!transaction->_busy) {
      // Emptiness is asked only while all visited so far were alive, because below an undone one
      // lies older work, which is no reason to drop the redo stack.
      if (allAlive && !IsEmptyTransaction(k)) {
        DeleteAllRedo();
        if (redo) break;
      }
      CommitTransaction(k, k, 0);
    } else if (redo || !transaction->_aborted) {
      break;
    }
  }
  if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  Transactions cleaned.\n");
}

// --- lock ---------------------------------------------------------------

int ZEMDiaNoEngine::LockTransactions(int ask) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::LockTransactions(ask ? 1 : 0);
  if (_undoRedoMode != NoUndoRedo) return 0;
  if (_locked) return 1;
  if (ask && ZEMApplicationFrame::GetFrame() &&
      Notify("lockTransactionsNfy", 0x2200000,
             Message("lockTransactionWarning", "Running this command will empty the Undo/Redo stack."),
             Message("UndoRedoWarningTitle", "Undo/Redo Warning")) == 2)
    return 0;
  if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  flush stacks because LockTransactions\n");
  // The stacks are emptied before the lock is set, because a locked engine refuses to be emptied.
  Empty();
  _locked = 1;
  return 1;
}

void ZEMDiaNoEngine::UnlockTransactions() {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::UnlockTransactions();
  // Ignored while a step is running, so a lock cannot be lifted from within an undo or redo.
  if (_undoRedoMode == NoUndoRedo) _locked = 0;
}

// Code -10 empties the stacks and locks, without the question LockTransactions may ask, and 10
// unlocks. Other codes, and calls made during a step, do nothing. Locking twice does not empty
// twice.
void ZEMDiaNoEngine::ManualCommand(int code) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::ManualCommand(code);
  if (_undoRedoMode != NoUndoRedo) return;
  if (code == -10 && !_locked) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  flush stacks because ManualCommand=Lock\n");
    Empty();
    _locked = 1;
  } else if (code == 10) {
    _locked = 0;
  }
}

void ZEMDiaNoEngine::CancelCurrentCmd() {
  // The command is not deleted here: it asks for its own delayed destruction, since the request
  // for exclusive mode may still refer to it after this method returns.
  auto* command = new ZEMCommand(ZEMString("ZEMTempCommand"));
  command->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
  command->RequestDelayedDestruction();
}

// --- titles and availability --------------------------------------------

ZEMUnicodeString ZEMDiaNoEngine::GetUndoTitle() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetUndoTitle();
  // The title of the top request, read at each call. An engine that refuses work answers like one
  // with an empty stack, with an empty string.
  ZEMUndoRequest* top = Refuses() ? nullptr : GetLastUndoRequest();
  return top ? top->GetUndoTitle() : ZEMUnicodeString();
}

ZEMUnicodeString ZEMDiaNoEngine::GetRedoTitle() const {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::GetRedoTitle();
  ZEMUndoRequest* top = Refuses() ? nullptr : GetLastRedoRequest();
  return top ? top->GetRedoTitle() : ZEMUnicodeString();
}

void ZEMDiaNoEngine::SetAvailability(int availability) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::SetAvailability(availability ? 1 : 0);
  // Setting the same value again sends nothing, so listeners hear of real changes only.
  if (availability == _availability) return;
  _availability = availability;
  Send<ZEMChangeDoAvailabilityNotif>(this);
}

// --- answered by the global engine while it is in use -------------------

int ZEMDiaNoEngine::GetUndoNumber() const {
  // The number of requests, which differs from the stack size when there are holes: with requests
  // in slots 2 and 5 the number is 2 and the size is 6.
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetUndoCount() : _undoNumber;
}

int ZEMDiaNoEngine::GetUndoStackSize() const {
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetUndoStackSize() : _stackUndoSize;
}

int ZEMDiaNoEngine::GetLowestUndoSlot() const {
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetLowestUndoSlot() : _stackUndoLow;
}

int ZEMDiaNoEngine::GetRedoStackSize() const {
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetRedoStackSize() : _stackRedoSize;
}

int ZEMDiaNoEngine::GetCmdUndoMax() {
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetCmdUndoMax() : _cmdUndoMax;
}

int ZEMDiaNoEngine::GetAvailability() const {
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetAvailability() : _availability;
}

void ZEMDiaNoEngine::SetUndoTempCommand(ZEMUndoTempCommand* command) {
  if (ZEMUndoRedoEngine::IsActive()) ZEMUndoRedoEngine::SetUndoTempCommand(command);
  else _undoTempCommand = command;
}

ZEMUndoTempCommand* ZEMDiaNoEngine::GetUndoTempCommand() const {
  return ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetUndoTempCommand() : _undoTempCommand;
}

void ZEMDiaNoEngine::SetUndoRedoMode(UndoRedoMode mode) {
  // The cast goes by value, so both enumerations must keep the same values for their modes;
  // GetUndoRedoMode relies on the same match.
  if (ZEMUndoRedoEngine::IsActive()) ZEMUndoRedoEngine::SetUndoRedoMode(static_cast<ZEMUndoRedoEngine::UndoRedoMode>(mode));
  else _undoRedoMode = mode;
}

ZEMDiaNoEngine::UndoRedoMode ZEMDiaNoEngine::GetUndoRedoMode() const {
  return ZEMUndoRedoEngine::IsActive() ? static_cast<UndoRedoMode>(ZEMUndoRedoEngine::GetUndoRedoMode())
                                       : _undoRedoMode;
}
