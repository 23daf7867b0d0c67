#include "ZEMUndoRedoEngine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "IsCatalogType.h"
#include "ZEMAfrUndoErrorText.h"
#include "ZEMAfrDropRedoSteps.h"
#include "ZEMAfrParseUndoLimit.h"
#include "ZEMAfrRunUndoStep.h"
#include "ZEMAfrTransactionList.h"
#include "ZEMAfrUndoTop.h"
#include "ZEMUndoSlots.h"
#include "ZEMAfrUndoTrace.h"
#include "ZEMAfterRedoNotif.h"
#include "ZEMAfterUndoNotif.h"
#include "ZEMApplicationFrame.h"
#include "ZEMBeforeRedoNotif.h"
#include "ZEMBeforeUndoNotif.h"
#include "ZEMCSO.h"
#include "ZEMChangeDoAvailabilityNotif.h"
#include "ZEMCheck.h"
#include "ZEMChangeDoTitleNotif.h"
#include "ZEMDeleteAllRedoNotif.h"
#include "ZEMDeleteAllUndoNotif.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDocument.h"
#include "ZEMDocumentNotification.h"
#include "ZEMEnvironment.h"
#include "ZEMError.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmTransaction.h"
#include "ZEMGlobalUndo.h"
#include "ZEMHandle.h"
#include "ZEMIDocLifeEvents.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMNewTransactionNotif.h"
#include "ZEMSession.h"
#include "ZEMSettingRepository.h"
#include "ZEMStackRedoNotif.h"
#include "ZEMStackUndoNotif.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTaskController.h"
#include "ZEMTrace.h"
#include "ZEMUndoCommand.h"
#include "ZEMUndoRequest.h"
#include "ZEMUndoTempCommand.h"
#include "ZEMUnstackRedoNotif.h"
#include "ZEMUnstackUndoNotif.h"

ZEMImplementClass(ZEMUndoRedoEngine, Component, ZEMEventSubscriber, "ApplicationFrame");

unsigned char ZEMUndoRedoEngine::_EmptyLocalTrans = 0;
unsigned char ZEMUndoRedoEngine::_TransCSO = 0;

namespace {

constexpr int kInitialSlots = 100;
constexpr int kDefaultLimit = 10;

using Engine = ZEMUndoRedoEngine;
using EngineList = ZEMListPtrT<ZEMDiaNoEngine>;

struct State {
  ZEMUndoRedoEngine* object = nullptr;
  unsigned char isActive = 0;
  unsigned char undoLocked = 0;
  unsigned char cleaning = 0;
  unsigned char subscribed = 0;
  ZEMUndoSlots undo;
  int undoCount = 0;
  ZEMUndoSlots redo;
  int cmdUndoMax = kDefaultLimit;
  ZEMAfrTransactionList* transactions = nullptr;
  int oldestTransaction = 1;
  ZEMListValZEMBaseUnknown_var* participants = nullptr;
  // Beside the participants: the per-editor engine each one came through.
  EngineList* origins = nullptr;
  EngineList* engines = nullptr;
  Engine::UndoRedoMode mode = Engine::NoUndoRedo;
  unsigned char postponeDeleteAllRedo = 0;
  ZEMUndoTempCommand* exclusiveCommand = nullptr;
  unsigned char availability = 1;
  // Transaction numbers in (gapLow, gapHigh] hold none that a scan over
  // those not undone and bound stops at (see OpenAtOrBelow).
  int gapLow = 0;
  int gapHigh = 0;
  // The storage of the transaction a step let go last, for the one it
  // opens next.
  ZEMFrmTransaction* spare = nullptr;
  // The top transaction a step's settle merged with its participants kept
  // (ZEMFrmTransaction::Commit with keep): the step's next opening over
  // the same participants opens it again in place; the step's end lets go
  // one nothing took.
  ZEMFrmTransaction* kept = nullptr;
};

// Made before any code runs, so that reaching it costs no guard.
constinit State state;

State& S() { return state; }

// Releases the engine object when the library goes.
struct ZEMUndoRedoEngineGC {
  ~ZEMUndoRedoEngineGC() { ZEMUndoRedoEngine::ResetForTests(); }
};

// A development stage tells at load that the engine is collected at unload.
[[maybe_unused]] const int collectorAnnounced = [] {
  if (ZEMDevelopmentStage(0))
    ZEMTrace("AfrUndo", "ApplicationFrame Undo/Redo engine", ZEMTrace::Stdout).Trace("#ZEMUndoRedoEngineGC\n");
  return 0;
}();

bool Works() { return S().isActive && !S().undoLocked; }

bool Listed() { return Works() && S().transactions && S().participants && S().origins; }

// Whether a notification would reach anyone: the engine object's
// subscribers or the current editor's engine's. Asked at every send.
[[gnu::always_inline]] inline bool Heard() {
  if (S().object && ZEMAfrUndoHeard(S().object)) return true;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMDiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
  return engine && ZEMAfrUndoHeard(engine);
}

template <class N, class... A>
[[gnu::noinline]] void SendHeard(A... arguments) {
  ZEMHandle<N> notification = ZEMHandle<N>::Take(new N(arguments...));
  Engine::DispatchNotification(notification.get());
}

// Nobody listens: the notification is not even made, and the send costs
// no call.
template <class N, class... A>
[[gnu::always_inline]] inline void Send(A... arguments) {
  if (Heard()) SendHeard<N>(arguments...);
}

void Trace(const char* text) {
  if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("%s\n", text);
}

void ShowMessage(const ZEMUnicodeString& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(4, text);
}

int LocateParticipant(ZEMBaseUnknown* participant) {
  if (!participant || !S().participants) return 0;
  for (int position = 1; position <= S().participants->Size(); ++position)
    if (ZEMBaseUnknown* other = (*S().participants)[position].get(); other && other->IsEqual(participant))
      return position;
  return 0;
}

// Takes the participant at position out of the lists and out of every
// transaction.
void RemoveAt(int position) {
  ZEMBaseUnknown_var removed = (*S().participants)[position];
  S().participants->RemovePosition(position);
  S().origins->RemovePosition(position);
  if (ZEMAfrTransactionList* transactions = S().transactions)
    for (int n = transactions->FilledAbove(0); n; n = transactions->FilledAbove(n))
      transactions->At(n)->RemoveParticipant(removed.get());
  if (position <= Engine::_TransCSO && Engine::_TransCSO > 0) --Engine::_TransCSO;
}

[[gnu::noinline]] bool TraceOutOfRange(int n, const char* operation) {
  if (n < 1) {
    if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace("  !!! ZEMUndoRedoEngine::%s : trans must be upper than 0\n", operation);
    return false;
  }
  if (AfrUndoTrace().IsActive())
    AfrUndoTrace().Trace("  !!! ZEMUndoRedoEngine::%s : trans upper than size\n", operation);
  return false;
}

// Asked at every step: only a number out of range pays for its trace.
inline bool InRange(int n, const char* operation) {
  return (n >= 1 && S().transactions && n <= S().transactions->Count()) || TraceOutOfRange(n, operation);
}

void ClearSlot(int n) {
  if (S().transactions) S().transactions->Clear(n);
}

void ForgetGap() { S().gapLow = S().gapHigh = 0; }

// Transaction n was undone, redone, bound or let go.
[[gnu::always_inline]] inline void NoteSlot(int n) {
  ZEMAfrTransactionList* transactions = S().transactions;
  if (!transactions) return;
  transactions->Noted(n);
  // One a scan stops at again (as the list was just told: filled, and not
  // undone and bound): the gap ends above it.
  if (n > S().gapLow && n <= S().gapHigh)
    if (const ZEMFrmTransaction* transaction = transactions->At(n); transaction && !(transaction->_aborted && transaction->_busy))
      S().gapLow = n;
}

// The next number below n (above it when up) to visit, 0 when none: those
// undone and bound (the redo stack's) are passed over at once.
// The last scan's answer is kept as a gap: a run of undos or redos asks
// across the redo stack's transactions at each step, from just above the
// top of the gap (the one opened since, emptied again) or from inside it.
// Numbers are appended above the gap only, so nothing fills it again but
// a transaction in it told to be open (NoteSlot), or the list emptied.
int OpenAtOrBelow(int n) {
  ZEMAfrTransactionList* transactions = S().transactions;
  if (!transactions) return 0;
  State& s = S();
  n = std::min(n, transactions->Count());
  if (s.gapHigh > s.gapLow) {
    if (n > s.gapHigh && transactions->FilledAtOrBelow(n) <= s.gapHigh) s.gapHigh = n;
    if (n > s.gapLow && n <= s.gapHigh) {
      if (!transactions->IsOpen(s.gapLow)) s.gapLow = transactions->OpenAtOrBelow(s.gapLow - 1);
      return s.gapLow;
    }
  }
  const int found = transactions->OpenAtOrBelow(n);
  s.gapLow = found;
  s.gapHigh = std::max(found, n);
  return found;
}

// OpenAtOrBelow(top - 1) for the top transaction: in a run of undos or
// redos the answer is the undo stack top's transaction, the gap reaching
// down to it past the one undone last (or from it, after a redo).
int OpenBelowTop(int top) {
  State& s = S();
  ZEMAfrTransactionList* transactions = s.transactions;
  // The top slot holds the top request but after an odd removal.
  const ZEMUndoSlots& undo = s.undo;
  const ZEMUndoRequest* last = undo.size > undo.low ? undo.array[static_cast<std::size_t>(undo.size - 1 - undo.base)] : nullptr;
  if (!last) last = s.undo.View().Top();
  if (last) {
    const int p = last->GetFirstTransaction();
    if (p >= 1 && p < top && s.gapHigh >= top - 1 && transactions->IsOpen(p) &&
        (p >= s.gapLow || (p + 1 == s.gapLow && !transactions->IsOpen(s.gapLow)))) {
      s.gapLow = p;
      return p;
    }
  }
  return OpenAtOrBelow(top - 1);
}

[[gnu::always_inline]] inline int OpenAbove(int n) {
  ZEMAfrTransactionList* transactions = S().transactions;
  if (!transactions) return 0;
  if (n >= S().gapLow && n < S().gapHigh) n = S().gapHigh;
  return transactions->OpenAbove(n);
}

// A transaction taken out of the list goes (its storage kept for the next).
void DropTransaction(ZEMFrmTransaction* transaction) {
  // Closing may call participants, and they may end the engine: the list
  // is asked for only afterwards.
  transaction->Close();
  if (!S().transactions) delete transaction;
  else if (!S().spare) S().spare = transaction;
  else S().transactions->Recycle(transaction);
}

void LetKeptGo() {
  if (ZEMFrmTransaction* kept = std::exchange(S().kept, nullptr)) DropTransaction(kept);
}

// Whether committed transaction n is still the list's to let go: a
// participant that emptied the engine from within the commit let it go
// already.
bool StillListed(int n, const ZEMFrmTransaction* transaction) {
  return S().transactions && S().transactions->At(n) == transaction && transaction->_committed;
}

// Commits transaction n for good and clears its slot; true when done.
bool CommitForGood(int n) {
  ZEMFrmTransaction* transaction = Engine::GetTransaction(n);
  if (!transaction || !transaction->Commit(nullptr)) return false;
  if (!StillListed(n, transaction)) return true;
  ClearSlot(n);
  DropTransaction(transaction);
  return true;
}

// The purged steps can no longer be undone: their transactions, and the
// unbound ones below, are committed for good. A transaction still bound to
// a request on a stack stays. From the lowest one in use: a purge at every
// push of a long session does not walk the slots earlier purges emptied.
void CommitUpTo(int t) {
  ZEMAfrTransactionList* transactions = S().transactions;
  for (int n = transactions ? transactions->FilledAbove(0) : 0; n >= 1 && n <= t; n = transactions->FilledAbove(n))
    if (ZEMFrmTransaction* transaction = transactions->At(n); transaction && !transaction->_busy) CommitForGood(n);
  S().oldestTransaction = std::max(S().oldestTransaction, t + 1);
}

int CountPurgeable() {
  // Requests that may not be purged are passed over: the limit holds
  // around them.
  int count = 0;
  for (int slot = S().undo.low; slot < S().undo.size; ++slot)
    if (ZEMUndoRequest* request = S().undo.View().At(slot); request && request->IsPurgeable()) ++count;
  return count;
}

// Lets a request off the undo stack go for good.
void Drop(int slot, int& highest) {
  ZEMUndoRequest* request = S().undo.View().TakeAt(slot);
  if (!request) return;
  highest = std::max(highest, request->GetFirstTransaction());
  request->ResetNumInStack();
  --S().undoCount;
  Send<ZEMUnstackUndoNotif>(request);
  // Unbound, so that its transaction can be committed.
  request->SetTransactionNumber(0);
  request->Release();
}

// Drops purgeable requests from the bottom while more than the limit are
// purgeable; the top one stays when keepTop. Answers the highest
// transaction of those dropped.
int Purge(int& count, bool keepTop, bool commitEach) {
  const int used = S().undo.size - (keepTop ? 1 : 0);
  int highest = 0;
  for (int slot = S().undo.low; slot < used && count > S().cmdUndoMax; ++slot) {
    ZEMUndoRequest* request = S().undo.View().At(slot);
    if (!request || !request->IsPurgeable()) continue;
    Drop(slot, highest);
    --count;
    if (commitEach && highest) CommitUpTo(highest);
  }
  return highest;
}

// What a step asks of the engine, inlined there (defined below).
[[gnu::always_inline]] inline int AbortAt(int n);
[[gnu::always_inline]] inline int RedoAt(int n);

// The step of a request under a reference of its own, as
// ZEMAfrRunUndoStep runs it. A plain request's undo is the abort of its
// transaction (its redo the redo) with no sub-request to tell before or
// after: asked straight, as its own Undo and Redo would ask it.
[[gnu::always_inline]] inline std::exception_ptr RunStep(ZEMUndoRequest& request, bool redo, const ZEMAfrStepWatch& alive) {
  const ZEMListPtrZEMUndoRequest* subs = request.GetUndoList();
  if (typeid(request) != typeid(ZEMUndoRequest) || !subs || !subs->IsEmpty())
    return ZEMAfrRunUndoStep(request, redo, alive);
  std::exception_ptr failure;
  request.AddRef();
  try {
    if (const int n = request.GetFirstTransaction(); n > 0) {
      if (Engine::IsActive()) {
        if (redo) RedoAt(n);
        else AbortAt(n);
      } else if (ZEMDiaNoEngine* engine = request.GetNoEngine()) {
        if (redo) engine->RedoTransaction(n);
        else engine->AbortTransaction(n);
      }
    }
    // Sub-requests taken in meanwhile hear the end of the step.
    if (const ZEMListPtrZEMUndoRequest* now = request.GetUndoList(); now && !now->IsEmpty()) {
      if (redo) request.AfterRedoCommand();
      else request.AfterUndoCommand();
    }
  } catch (ZEMError* error) {
    if (redo) Engine::ManageRedoErrorCaught(error);
    else Engine::ManageUndoErrorCaught(error);
  } catch (...) {
    failure = std::current_exception();
  }
  if (alive.Get()) request.Release();
  return failure;
}

// Whether the request's step is registered for a redo. A plain request's
// answer is its transaction's emptiness: a transaction of one participant
// asks it straight, as the request would.
int AskRedoRegistered(ZEMUndoRequest& request) {
  if (typeid(request) == typeid(ZEMUndoRequest) && Works() && S().transactions && !AfrUndoTrace().IsActive())
    if (const int n = request.GetFirstTransaction(); n > 0)
      if (const ZEMFrmTransaction* transaction = S().transactions->At(n))
        if (ZEMIUndoTransaction* one = transaction->Single())
          // A macro's step may be registered whatever it holds.
          if (const std::u16string& title = request.GetUndoTitle().u16();
              title.size() < 9 || title.find(u"VB Macro ") == std::u16string::npos)
            return one->IsEmptyTransaction(transaction->_localNumbers.begin()[0]) ? 0 : 1;
  return request.RedoRegistered();
}

ZEMCSO* CurrentSelection() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

}  // namespace

ZEMUndoRedoEngine::ZEMUndoRedoEngine() = default;

ZEMUndoRedoEngine::~ZEMUndoRedoEngine() {
  if (S().object == this) S().object = nullptr;
  Clean();
}

// --- activation ---------------------------------------------------------

unsigned char ZEMUndoRedoEngine::Activate() {
  if (!S().isActive) Init();
  return 1;
}

ZEMUndoRedoEngine* ZEMUndoRedoEngine::GetUndoRedoEngine() { return S().object; }

void ZEMUndoRedoEngine::Init() {
  static ZEMUndoRedoEngineGC collector;
  State& s = S();
  if (!s.object) s.object = new ZEMUndoRedoEngine();
  s.undo.Reset(kInitialSlots);
  s.redo.Reset(kInitialSlots);
  s.undoCount = 0;
  int limit = kDefaultLimit;
  if (ZEMSettingRepository* settings = ZEMSettingRepository::FindRepository("GeneralPerformances"))
    if (FAILED(settings->ReadSetting("UndoMax", limit)) || limit < 0) limit = kDefaultLimit;
  // Only a whole decimal number counts; junk, a negative or an overflowing
  // value leaves the setting's limit.
  if (int fromEnvironment = 0; ZEMAfrParseUndoLimit(std::getenv("ZEMUndoMax"), fromEnvironment)) limit = fromEnvironment;
  s.cmdUndoMax = limit;
  s.undoLocked = std::getenv("ZEMNoTrans") ? 1 : 0;
  s.engines = new EngineList();
  s.transactions = new ZEMAfrTransactionList();
  ForgetGap();
  s.oldestTransaction = 1;
  s.participants = new ZEMListValZEMBaseUnknown_var();
  s.origins = new EngineList();
  _TransCSO = 0;
  s.isActive = 1;
  Subscribe();
}

void ZEMUndoRedoEngine::Subscribe() {
  State& s = S();
  if (s.subscribed || !s.object) return;
  ZEMSession* session = ZEMSession::Exists() ? ZEMSession::GetPtrSession() : nullptr;
  ZEMIDocLifeEvents_var events(session ? static_cast<ZEMEventSubscriber*>(session) : nullptr);
  if (!events) return;
  ZEMUndoRedoEngine* object = s.object;
  object->AddCallback(session, events->GetInitializeDocumentEvent(),
                      [object](const char* e, void* from, ZEMNotification* n, void* d, int c) {
                        object->InitializeDocumentCB(e, from, n, d, c);
                      });
  object->AddCallback(session, events->GetRemoveDocumentEvent(),
                      [object](const char* e, void* from, ZEMNotification* n, void* d, int c) {
                        object->RemoveDocumentCB(e, from, n, d, c);
                      });
  s.subscribed = 1;
}

void ZEMUndoRedoEngine::Clean() {
  State& s = S();
  if (s.cleaning || !s.isActive || !s.transactions) return;
  s.cleaning = 1;
  while (ZEMUndoRequest* request = s.undo.View().TakeTop()) {
    request->ResetNumInStack();
    request->Release();
  }
  while (ZEMUndoRequest* request = s.redo.View().TakeTop()) {
    request->ResetNumInRedoStack();
    request->Release();
  }
  s.undoCount = 0;
  // The participants may call back while they go: the lists are gone first.
  delete std::exchange(s.participants, nullptr);
  delete std::exchange(s.origins, nullptr);
  _TransCSO = 0;
  if (ZEMAfrTransactionList* transactions = std::exchange(s.transactions, nullptr)) {
    for (int n = transactions->FilledAbove(0); n; n = transactions->FilledAbove(n)) delete transactions->At(n);
    delete transactions;
  }
  ForgetGap();
  delete std::exchange(s.spare, nullptr);
  delete std::exchange(s.kept, nullptr);
  delete std::exchange(s.engines, nullptr);
  s.undo.Reset(0);
  s.redo.Reset(0);
  if (ZEMUndoRedoEngine* object = std::exchange(s.object, nullptr)) {
    if (s.subscribed && ZEMSession::Exists()) object->RemoveSubscriberCallbacks(ZEMSession::GetPtrSession());
    if (!object->IsBeingDestroyed()) object->Release();
  }
  s.subscribed = 0;
  s.exclusiveCommand = nullptr;
  s.postponeDeleteAllRedo = 0;
  s.mode = NoUndoRedo;
  s.cleaning = 0;
  s.isActive = 0;
}

void ZEMUndoRedoEngine::ResetForTests() {
  Clean();
  S().cmdUndoMax = kDefaultLimit;
  S().undoLocked = 0;
  S().availability = 1;
}

// --- participants -------------------------------------------------------

int ZEMUndoRedoEngine::AddIUndoTransaction(ZEMIUndoTransaction* participant, int selectionFlag,
                                           ZEMDiaNoEngine* origin) {
  if (!IsActive() || !Listed() || !participant) return 0;
  ZEMBaseUnknown_var unknown(static_cast<ZEMBaseUnknown*>(participant));
  if (LocateParticipant(unknown.get())) {
    Trace("  Already in list");
    return 0;
  }
  if (selectionFlag) {
    S().participants->InsertAt(1, unknown);
    S().origins->InsertAt(1, origin);
    ++_TransCSO;
  } else {
    S().participants->Append(unknown);
    S().origins->Append(origin);
  }
  return 1;
}

int ZEMUndoRedoEngine::RemoveIUndoTransaction(ZEMIUndoTransaction* participant) {
  if (!IsActive() || !Listed() || !participant) return 0;
  const int position = LocateParticipant(static_cast<ZEMBaseUnknown*>(participant));
  if (!position) return 0;
  RemoveAt(position);
  return 1;
}

ZEMListValZEMBaseUnknown_var* ZEMUndoRedoEngine::GetIUndoTransactionList() {
  return S().isActive ? S().participants : nullptr;
}

ZEMDiaNoEngine* ZEMUndoRedoEngine::GetOrigin(int position) {
  return S().origins && position >= 1 && position <= S().origins->Size() ? (*S().origins)[position] : nullptr;
}

int ZEMUndoRedoEngine::GetDiaNoEngineCount() { return S().engines ? S().engines->Size() : 0; }

void ZEMUndoRedoEngine::AddDiaNoEngine(ZEMDiaNoEngine* engine) {
  if (S().engines && engine && !S().engines->Locate(engine)) S().engines->Append(engine);
}

void ZEMUndoRedoEngine::RemoveDiaNoEngine(ZEMDiaNoEngine* engine) {
  if (!S().isActive || !S().transactions || !engine) return;
  // Every participant that came through it goes with it.
  if (S().origins && S().participants)
    for (int position = S().origins->Size(); position >= 1; --position)
      if ((*S().origins)[position] == engine) RemoveAt(position);
  if (S().engines) S().engines->RemoveValue(engine);
}

void ZEMUndoRedoEngine::InitializeDocumentCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* told = dynamic_cast<ZEMDocumentNotification*>(notification);
  ZEMDocument* document = told ? told->GiveDocument() : nullptr;
  if (!document || !IsCatalogType(document->IsA())) return;
  if (ZEMIUndoTransaction_var participant = ZEMIUndoTransaction_var(document))
    AddIUndoTransaction(participant.get(), 0, nullptr);
}

void ZEMUndoRedoEngine::RemoveDocumentCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* told = dynamic_cast<ZEMDocumentNotification*>(notification);
  ZEMDocument* document = told ? told->GiveDocument() : nullptr;
  if (!document || !IsCatalogType(document->IsA())) return;
  if (ZEMIUndoTransaction_var participant = ZEMIUndoTransaction_var(document))
    RemoveIUndoTransaction(participant.get());
}

// --- transactions -------------------------------------------------------

ZEMFrmTransaction* ZEMUndoRedoEngine::GetTransaction(int n) {
  return S().transactions ? S().transactions->At(n) : nullptr;
}

int ZEMUndoRedoEngine::GetTransactionCount() { return S().transactions ? S().transactions->Count() : 0; }

int ZEMUndoRedoEngine::GetTransactionSlotCount() { return S().transactions ? S().transactions->SlotCount() : 0; }

int ZEMUndoRedoEngine::Open(const ZEMListValZEMBaseUnknown_var& participants, const ZEMUnicodeString& name,
                            unsigned char forced) {
  const int n = S().transactions->Count();
  // The transaction copies the list before its opening may take
  // participants out of the engine's.
  // The one a step settled, kept, is opened again in place when it can be.
  ZEMFrmTransaction* transaction = std::exchange(S().kept, nullptr);
  if (transaction && !transaction->ReopenKept(nullptr, participants, n + 1, name)) {
    DropTransaction(transaction);
    transaction = nullptr;
  }
  if (!transaction && S().transactions) {
    if ((transaction = std::exchange(S().spare, nullptr))) transaction->Reopen(nullptr, participants, n + 1, name);
    else transaction = S().transactions->Make(nullptr, participants, n + 1, name);
  }
  return Opened(transaction, n + 1, forced);
}

namespace {

[[gnu::always_inline]] inline int OpenedAt(ZEMFrmTransaction* transaction, int n, unsigned char forced) {
  // The opening's calls may have ended the engine.
  if (!S().transactions) {
    delete transaction;
    return 0;
  }
  S().transactions->Append(transaction);
  Send<ZEMNewTransactionNotif>(forced, n);
  if (AfrUndoTrace().IsActive()) Engine::DumpTransactions();
  return n;
}

}  // namespace

int ZEMUndoRedoEngine::Opened(ZEMFrmTransaction* transaction, int n, unsigned char forced) {
  return OpenedAt(transaction, n, forced);
}

int ZEMUndoRedoEngine::ReopenAfterStep(const ZEMUnicodeString& name) {
  // The top transaction the step's settle kept, opened again in place over
  // the one participant as NewTransaction (name, 0) would open it.
  State& s = S();
  ZEMAfrTransactionList* const list = s.transactions;
  if (!s.kept || !Works() || !list || !s.participants || !s.origins || s.participants->Size() != 1 ||
      AfrUndoTrace().IsActive())
    return NewTransaction(name, 0);
  if (!s.subscribed) Subscribe();
  const int n = list->Count();
  // One that could be reused would be asked first.
  if (list->TopNumber() == n) return NewTransaction(name, 0);
  ZEMFrmTransaction* const kept = std::exchange(s.kept, nullptr);
  if (!kept->ReopenKeptOne(nullptr, s.participants->begin()->get(), n + 1, name)) {
    s.kept = kept;
    return NewTransaction(name, 0);
  }
  return OpenedAt(kept, n + 1, 0);
}

int ZEMUndoRedoEngine::NewTransaction(const ZEMUnicodeString& name, unsigned char forced) {
  if (!IsActive() || !Listed()) return 0;
  if (AfrUndoTrace().IsActive())
    AfrUndoTrace().Trace(" **************************** NEW TRANSACTION %s%s\n", name.ToUTF8().c_str(),
                         forced ? ", forced if empty" : "");
  if (!S().subscribed) Subscribe();
  if (S().participants->IsEmpty()) return 0;
  ZEMAfrTransactionList* transactions = S().transactions;
  const int n = transactions->Count();
  // Slot n is filled only when it is the top one.
  if (!forced && transactions->TopNumber() == n)
    if (ZEMFrmTransaction* current = transactions->Top(); current && current->IsReusable(*S().participants)) {
      if (AfrUndoTrace().IsActive())
        AfrUndoTrace().Trace("  current transaction #%d is usable, no new transaction needed\n", n);
      return n;
    }
  return Open(*S().participants, name, forced);
}

int ZEMUndoRedoEngine::NewTransaction(ZEMListValZEMBaseUnknown_var& participants, const ZEMUnicodeString& name,
                                      unsigned char forced) {
  if (!IsActive() || !Listed() || participants.IsEmpty()) return 0;
  const int n = S().transactions->Count();
  if (!forced)
    if (ZEMFrmTransaction* current = GetTransaction(n); current && current->IsReusable(*S().participants))
      return n;
  return Open(participants, name, forced);
}

int ZEMUndoRedoEngine::GetCurrentTransaction() {
  if (!Works()) return 0;
  for (int n = OpenAtOrBelow(GetTransactionCount()); n >= 1; n = OpenAtOrBelow(n - 1))
    if (ZEMFrmTransaction* transaction = GetTransaction(n); transaction && !transaction->_aborted) return n;
  return 0;
}

int ZEMUndoRedoEngine::GetCurrentTransaction(ZEMIUndoTransaction* participant) {
  ZEMFrmTransaction* current = GetTransaction(GetCurrentTransaction());
  return current && participant ? current->GetLocalNumber(static_cast<ZEMBaseUnknown*>(participant)) : 0;
}

int ZEMUndoRedoEngine::IsAliveTransaction(int n) {
  if (!Works() || !InRange(n, "IsAliveTransaction")) return 0;
  ZEMFrmTransaction* transaction = GetTransaction(n);
  return transaction && !transaction->_aborted ? 1 : 0;
}

int ZEMUndoRedoEngine::IsAvailableTransaction(int n) {
  if (!Works() || !InRange(n, "IsAvailableTransaction")) return 0;
  ZEMFrmTransaction* transaction = GetTransaction(n);
  return transaction && !transaction->_aborted && !transaction->_busy ? 1 : 0;
}

int ZEMUndoRedoEngine::IsEmptyTransaction(int n) {
  if (!Works()) return 1;
  // Asked before every undo: a filled slot is in range.
  if (ZEMFrmTransaction* transaction = S().transactions ? S().transactions->At(n) : nullptr)
    return transaction->IsEmpty(1, 1);
  InRange(n, "IsEmptyTransaction");
  return 1;
}

int ZEMUndoRedoEngine::IsEmptyLocalTransaction(int n) {
  if (!Works() || !InRange(n, "IsEmptyLocalTransaction")) return 1;
  ZEMFrmTransaction* transaction = GetTransaction(n);
  if (!transaction) return 1;
  const unsigned char previous = std::exchange(_EmptyLocalTrans, 1);
  const int empty = transaction->IsEmpty(1, 1);
  _EmptyLocalTrans = previous;
  return empty;
}

void ZEMUndoRedoEngine::SetBusyTransaction(int n) {
  if (!Works()) return;
  if (ZEMFrmTransaction* transaction = GetTransaction(n)) {
    ++transaction->_busy;
    NoteSlot(n);
  }
}

void ZEMUndoRedoEngine::UnsetBusyTransaction(int n) {
  if (!Works()) return;
  if (ZEMFrmTransaction* transaction = GetTransaction(n); transaction && transaction->_busy > 0) {
    --transaction->_busy;
    NoteSlot(n);
  }
}

namespace {

// The abort of transaction n, as a step asks it.
[[gnu::always_inline]] inline int AbortAt(int n) {
  if (!Works()) return 0;
  // A filled slot is in range.
  ZEMFrmTransaction* transaction = S().transactions ? S().transactions->At(n) : nullptr;
  if (!transaction && !InRange(n, "AbortTransaction")) return 0;
  if (!transaction) {
    Trace("  !!! ZEMUndoRedoEngine::AbortTransaction : NULL transaction");
    return 0;
  }
  if (transaction->_aborted) {
    Trace("  !!! transaction already aborted");
    return 0;
  }
  // The first bound one not undone above n: the unbound ones between
  // belong to n.
  int bound = Engine::GetTransactionCount() + 1;
  const int firstOpen = OpenAbove(n);
  for (int above = firstOpen; above >= 1; above = OpenAbove(above))
    if (const ZEMFrmTransaction* t = Engine::GetTransaction(above); t->_busy && !t->_aborted) {
      bound = above;
      break;
    }
  // With none above n but the undone and bound (the redo stack's, as in an
  // undo after an undo), the commit would find nothing to commit.
  if (bound - 1 > n) {
    if (firstOpen) {
      Engine::CommitTransaction(n + 1, bound - 1);
      // The commit's calls may have taken it away.
      transaction = Engine::GetTransaction(n);
    } else if (n + 1 == S().oldestTransaction) {
      S().oldestTransaction = bound - 1;
    }
  }
  const int aborted = transaction ? transaction->Abort() : 0;
  NoteSlot(n);
  return aborted;
}

}  // namespace

int ZEMUndoRedoEngine::AbortTransaction(int n) { return AbortAt(n); }

namespace {

[[gnu::always_inline]] inline int RedoAt(int n) {
  if (!Works() || !InRange(n, "RedoTransaction")) return 0;
  ZEMFrmTransaction* transaction = S().transactions->At(n);
  if (!transaction) {
    Trace("  !!! ZEMUndoRedoEngine::RedoTransaction : NULL transaction");
    return 0;
  }
  const int redone = transaction->_aborted ? transaction->Redo() : 0;
  NoteSlot(n);
  return redone;
}

}  // namespace

int ZEMUndoRedoEngine::RedoTransaction(int n) { return RedoAt(n); }

namespace {

// Commits filled slot k's transaction as a commit of the range from .. k
// does there; answers the next number at or above from to visit, 0 when
// none.
int CommitAt(int k, int from) {
  ZEMFrmTransaction* transaction = Engine::GetTransaction(k);
  // A request on the redo stack owns an aborted, bound one.
  if (transaction->_aborted && transaction->_busy) return OpenAtOrBelow(k - 1);
  // An undone one no request holds any more is gone for good; merging
  // live changes into it would drop them with it.
  if (transaction->_aborted) {
    CommitForGood(k);
    return OpenAtOrBelow(k - 1);
  }
  int previous = 0;
  for (int p = OpenAtOrBelow(k - 1); p >= 1; p = OpenAtOrBelow(p - 1)) {
    ZEMFrmTransaction* below = Engine::GetTransaction(p);
    if (below->_aborted && below->_busy) continue;
    if (below->_aborted) {
      CommitForGood(p);
      continue;
    }
    previous = p;
    break;
  }
  if (transaction->Commit(previous ? Engine::GetTransaction(previous) : nullptr) && StillListed(k, transaction)) {
    ClearSlot(k);
    DropTransaction(transaction);
  }
  // The one merged into is where the scan goes on, unless the commit's
  // calls took it away.
  if (previous < from || !S().transactions) return 0;
  return S().transactions->IsOpen(previous) ? previous : OpenAtOrBelow(previous);
}

}  // namespace

void ZEMUndoRedoEngine::CommitTransaction(int from, int to) {
  if (!Works() || !S().transactions) return;
  if (from < 1 || from > to || to > GetTransactionCount()) return;
  for (int k = OpenAtOrBelow(to); k >= from;) k = CommitAt(k, from);
  if (from == S().oldestTransaction) S().oldestTransaction = to;
}

namespace {

// The unbound transactions at the top, settled before an undo or a redo
// (redo set) whose stack holds a request. With park, a step follows that
// opens the next transaction: the top one merged keeps its record and
// participants for that opening.
[[gnu::always_inline]] inline void SettleTop(bool redo, bool park) {
  ZEMAfrTransactionList* transactions = S().transactions;
  // Nothing is filled above the top one.
  int start = transactions->TopNumber();
  // The top one's answer when the usual shape below asked it already.
  int asked = 0;
  // The usual shape: one unbound, unchanged transaction on top over an
  // alive one (the redo stack's between passed over), merged into it as
  // CommitAt does, without walking the scan's gap.
  if (ZEMFrmTransaction* top = transactions->Top();
      top && !top->_busy && !top->_aborted && transactions->IsOpen(start) && !AfrUndoTrace().IsActive())
    if (ZEMFrmTransaction* below = transactions->At(OpenBelowTop(start)); below && !below->_aborted) {
      // One participant is asked straight, as IsEmpty would ask it.
      ZEMIUndoTransaction* const one = top->Single();
      if (one ? !one->IsEmptyTransaction(top->_localNumbers.begin()[0]) : !top->IsEmpty(0, 0)) {
        asked = start;
      } else {
        // The commit's calls may end the engine: its list is asked again.
        // Nothing changed in the list meanwhile (the usual case): still its own.
        const unsigned changes = transactions->Changes();
        if (top->Commit(below, park) && S().transactions == transactions &&
            (transactions->Changes() == changes || StillListed(start, top))) {
          ClearSlot(start);
          if (park && top->IsKept() && S().transactions) {
            LetKeptGo();
            S().kept = top;
          } else {
            DropTransaction(top);
          }
        }
        if (!(transactions = S().transactions)) return;
        // Emptied, the top one's number joins the gap, and the one filled
        // next below it is the list's top.
        if (transactions->TopNumber() < start) {
          if (S().gapHigh == start - 1) S().gapHigh = start;
          start = transactions->TopNumber();
        } else {
          if (S().gapHigh == start - 1 && !transactions->At(start)) S().gapHigh = start;
          start = transactions->FilledAtOrBelow(start - 1);
        }
        // A bound one next ends the settle, as the walk below would.
        if (const ZEMFrmTransaction* next = transactions->At(start); next && next->_busy) {
          Trace("  Transactions cleaned.");
          return;
        }
      }
    }
  for (int k = start; k >= 1; k = S().transactions ? S().transactions->FilledAtOrBelow(k - 1) : 0) {
    ZEMFrmTransaction* transaction = S().transactions->At(k);
    if (!transaction) continue;
    if (transaction->_busy) break;
    const bool changed = k == asked || (!transaction->_aborted && !transaction->IsEmpty(1, 1));
    if (changed) Engine::DeleteAllRedo();
    // Each alone, as a commit of k .. k would: the checks that one makes
    // first hold here but for what the redo stack's emptying may change.
    if (Works() && S().transactions && S().transactions->IsOpen(k)) CommitAt(k, k);
    else Engine::CommitTransaction(k, k);
    if (changed && redo) break;
  }
  Trace("  Transactions cleaned.");
}

}  // namespace

void ZEMUndoRedoEngine::CommitLastTransactions(int mode) {
  if (!Works() || !S().transactions) return;
  if (mode == RedoRunning ? !GetLastRedoRequest() : !GetLastUndoRequest()) return;
  SettleTop(mode == RedoRunning, false);
}

void ZEMUndoRedoEngine::DeleteTransaction(int n) {
  if (!Works()) return;
  if (ZEMFrmTransaction* transaction = GetTransaction(n)) {
    ClearSlot(n);
    DropTransaction(transaction);
  }
}

void ZEMUndoRedoEngine::EmptyTransactions() {
  if (!Works() || !S().transactions) return;
  if (const int count = GetTransactionCount()) CommitTransaction(1, count);
  ZEMAfrTransactionList* transactions = S().transactions;
  if (!transactions) return;
  for (int n = transactions->FilledAbove(0); n; n = transactions->FilledAbove(n)) {
    ZEMFrmTransaction* transaction = transactions->At(n);
    transaction->Commit(nullptr);
    transactions->Clear(n);
    DropTransaction(transaction);
  }
  transactions->RemoveAll();
  ForgetGap();
  S().oldestTransaction = 1;
}

// --- stacks -------------------------------------------------------------

int ZEMUndoRedoEngine::StackUndo(ZEMUndoRequest* request) {
  if (!request || !Works()) return -1;
  ZEMCheckReturn(S().undo.max > 0, -1);
  ZEMUndoSlotsView undo = S().undo.View();
  int position = undo.Push(request);
  ++S().undoCount;
  if (S().undoCount > S().cmdUndoMax) {
    int count = CountPurgeable();
    if (count > S().cmdUndoMax && count >= 1) {
      // A participant may empty the engine from within the purge's
      // commits, letting go the stack's reference: the request is held
      // meanwhile.
      request->AddRef();
      const bool alone = S().cmdUndoMax == 0;
      int highest = Purge(count, alone, false);
      if (alone) {
        // Only the new request stays: every other one is let go as a
        // purged one is, so that none keeps a stale place.
        for (int slot = undo.low; slot < position; ++slot) Drop(slot, highest);
        undo.Clear(position);
        undo.size = undo.low = undo.base = 0;
        undo.Push(request);
        S().undoCount = 1;
        position = 0;
      }
      if (highest) CommitUpTo(highest);
      // Emptied away meanwhile: refused, the reference held here is the
      // caller's, as a refused request's creation reference is.
      if (S().undo.View().At(position) != request) return -1;
      request->Release();
    }
  }
  Send<ZEMStackUndoNotif>(request);
  return position;
}

namespace {

[[gnu::always_inline]] inline int StackRedoOf(ZEMUndoRequest* request) {
  if (!request || !Works()) return -1;
  ZEMCheckReturn(S().redo.max > 0, -1);
  const int position = S().redo.View().Push(request);
  request->InRedoStack(position);
  Send<ZEMStackRedoNotif>();
  return position;
}

}  // namespace

int ZEMUndoRedoEngine::StackRedo(ZEMUndoRequest* request) { return StackRedoOf(request); }

namespace {

[[gnu::always_inline]] inline ZEMUndoRequest* UnstackUndoTop() {
  if (!Works()) return nullptr;
  ZEMUndoSlots& undo = S().undo;
  // The top slot holds the top request but after an odd removal.
  ZEMUndoRequest* request =
      undo.size > undo.low ? undo.array[static_cast<std::size_t>(undo.size - 1 - undo.base)] : nullptr;
  if (request) undo.View().DropTop();
  else request = undo.View().TakeTop();
  if (!request) return nullptr;
  request->ResetNumInStack();
  --S().undoCount;
  Send<ZEMUnstackUndoNotif>(request);
  return request;
}

}  // namespace

ZEMUndoRequest* ZEMUndoRedoEngine::UnstackUndo() { return UnstackUndoTop(); }

ZEMUndoRequest* ZEMUndoRedoEngine::UnstackRedo() {
  if (!Works()) return nullptr;
  ZEMUndoRequest* request = S().redo.View().TakeTop();
  if (!request) return nullptr;
  request->ResetNumInRedoStack();
  Send<ZEMUnstackRedoNotif>();
  return request;
}

ZEMUndoRequest* ZEMUndoRedoEngine::RemoveUndo(int position) {
  if (!Works()) return nullptr;
  ZEMUndoRequest* request = S().undo.View().TakeAt(position);
  if (!request) return nullptr;
  --S().undoCount;
  Send<ZEMUnstackUndoNotif>(request);
  return request;
}

ZEMUndoRequest* ZEMUndoRedoEngine::RemoveRedo(int position) {
  if (!Works()) return nullptr;
  ZEMUndoRequest* request = S().redo.View().TakeAt(position);
  if (request) Send<ZEMUnstackRedoNotif>();
  return request;
}

ZEMUndoRequest* ZEMUndoRedoEngine::GetLastUndoRequest() { return Works() ? S().undo.View().Top() : nullptr; }

ZEMUndoRequest* ZEMUndoRedoEngine::GetLastRedoRequest() { return Works() ? S().redo.View().Top() : nullptr; }

ZEMUndoRequest* ZEMUndoRedoEngine::GetLastUndoCommand() {
  if (!Works()) return nullptr;
  for (int slot = S().undo.size - 1; slot >= S().undo.low; --slot)
    if (ZEMUndoRequest* request = S().undo.View().At(slot); request && request->IsAKindOf("ZEMUndoCommand")) return request;
  return nullptr;
}

ZEMUndoRequest* ZEMUndoRedoEngine::GetUndoByNum(int position) { return Works() ? S().undo.View().At(position) : nullptr; }

ZEMUndoRequest* ZEMUndoRedoEngine::GetRedoByNum(int position) { return Works() ? S().redo.View().At(position) : nullptr; }

int ZEMUndoRedoEngine::GetUndoNumber(ZEMUndoRequest* request) {
  return request && Works() ? S().undo.View().Find(request) : -1;
}

int ZEMUndoRedoEngine::GetRedoNumber(ZEMUndoRequest* request) {
  return request && Works() ? S().redo.View().Find(request) : -1;
}

int ZEMUndoRedoEngine::GetUndoCount() { return S().undoCount; }

int ZEMUndoRedoEngine::GetUndoStackSize() { return S().undo.size; }

int ZEMUndoRedoEngine::GetLowestUndoSlot() { return S().undo.low; }

int ZEMUndoRedoEngine::GetRedoStackSize() { return S().redo.size; }

ZEMUnicodeString ZEMUndoRedoEngine::GetUndoTitle() {
  ZEMUndoRequest* top = GetLastUndoRequest();
  return top ? top->GetUndoTitle() : ZEMUnicodeString();
}

ZEMUnicodeString ZEMUndoRedoEngine::GetRedoTitle() {
  ZEMUndoRequest* top = GetLastRedoRequest();
  return top ? top->GetRedoTitle() : ZEMUnicodeString();
}

int ZEMUndoRedoEngine::GetCmdUndoMax() { return S().cmdUndoMax; }

void ZEMUndoRedoEngine::SetCmdUndoMax(int max) {
  if (max >= 0) S().cmdUndoMax = max;
}

void ZEMUndoRedoEngine::CheckStackSize() {
  if (!S().isActive) return;
  int count = CountPurgeable();
  if (count > S().cmdUndoMax && count >= 1) Purge(count, false, true);
}

void ZEMUndoRedoEngine::DeleteAllRedo() {
  if (!Works()) return;
  if (S().mode == UndoRunning) {
    S().postponeDeleteAllRedo = 1;
    Trace(" DeleteAllRedo postponed.");
    return;
  }
  S().postponeDeleteAllRedo = 0;
  ZEMAfrDropRedoSteps([] { return UnstackRedo(); }, [](int n) { DeleteTransaction(n); });
  Send<ZEMDeleteAllRedoNotif>();
}

void ZEMUndoRedoEngine::Empty() {
  if (!Works() || !S().transactions || S().undo.max == 0) return;
  while (ZEMUndoRequest* request = S().undo.View().TakeTop()) {
    request->ResetNumInStack();
    request->Release();
  }
  S().undoCount = 0;
  while (ZEMUndoRequest* request = S().redo.View().TakeTop()) {
    request->ResetNumInRedoStack();
    request->Release();
  }
  if (const int count = GetTransactionCount()) CommitTransaction(std::min(S().oldestTransaction, count), count);
  EmptyTransactions();
  Send<ZEMDeleteAllUndoNotif>();
  Send<ZEMDeleteAllRedoNotif>();
}

unsigned char ZEMUndoRedoEngine::GetAvailability() { return S().availability; }

void ZEMUndoRedoEngine::SetAvailability(unsigned char availability) {
  if (availability == S().availability) return;
  S().availability = availability;
  Send<ZEMChangeDoAvailabilityNotif>();
}

void ZEMUndoRedoEngine::ChangeUndoRedoTitle() {
  if (Works()) Send<ZEMChangeDoTitleNotif>();
}

void ZEMUndoRedoEngine::DispatchNotification(ZEMNotification* notification) {
  if (!notification) return;
  if (ZEMUndoRedoEngine* object = S().object)
    if (ZEMCallbackManager* manager = object->GetCallbackManager()) manager->DispatchCallbacks(nullptr, notification);
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
    if (ZEMDiaNoEngine* engine = editor->GetNoEngine()) engine->DispatchNotification(notification);
}

// --- undo and redo ------------------------------------------------------

ZEMUndoRedoEngine::UndoRedoMode ZEMUndoRedoEngine::GetUndoRedoMode() { return S().mode; }

void ZEMUndoRedoEngine::SetUndoRedoMode(UndoRedoMode mode) { S().mode = mode; }

ZEMUndoTempCommand* ZEMUndoRedoEngine::GetUndoTempCommand() { return S().exclusiveCommand; }

void ZEMUndoRedoEngine::SetUndoTempCommand(ZEMUndoTempCommand* command) { S().exclusiveCommand = command; }

unsigned char ZEMUndoRedoEngine::IsLocked() { return S().undoLocked; }

// What the shared undo and redo of the top request ask of this engine.
struct ZEMUndoRedoEngine::TopSteps {
  TopSteps() = default;
  // A settled transaction no opening took is let go with the step.
  ~TopSteps() { LetKeptGo(); }
  TopSteps(const TopSteps&) = delete;
  TopSteps& operator=(const TopSteps&) = delete;
  // Made when the library loads: a step asks them without a guard.
  static inline const ZEMUnicodeString kUndoName = ZEMUnicodeString::FromUTF8("ZEMUndoRedoEngine::ExecuteUndo");
  static inline const ZEMUnicodeString kRedoName = ZEMUnicodeString::FromUTF8("ZEMUndoRedoEngine::ExecuteRedo");
  static const ZEMUnicodeString& UndoName() { return kUndoName; }
  static const ZEMUnicodeString& RedoName() { return kRedoName; }
  bool Refuses() const {
    if (!IsActive() || S().undoLocked || S().mode != NoUndoRedo) return true;
    ZEMCheckReturn(S().redo.max > 0, true);
    return false;
  }
  void Dump() {
    if (!AfrUndoTrace().IsActive()) return;
    DumpTransactions();
    DumpUndoRequests();
  }
  ZEMUndoRequest* GetLastUndoRequest() const { return Engine::GetLastUndoRequest(); }
  ZEMUndoRequest* GetLastRedoRequest() const { return Engine::GetLastRedoRequest(); }
  ZEMUndoRequest* UnstackUndo() { return UnstackUndoTop(); }
  ZEMUndoRequest* UnstackRedo() { return Engine::UnstackRedo(); }
  // The stack's top request was found just before.
  void Settle(int redo) {
    if (Works() && S().transactions) SettleTop(redo, true);
  }
  void UndoStep(ZEMUndoRequest* request, int keepRedo) {
    Engine::UndoStep(request, keepRedo, request->GetUndoTitle(), false);
  }
  void RedoStep(ZEMUndoRequest* request) { Engine::RedoStep(request, request->GetRedoTitle(), false); }
  ZEMDiaNoEngine* CommandEngine() { return nullptr; }
  void SetUndoTempCommand(ZEMUndoTempCommand* command) { Engine::SetUndoTempCommand(command); }
  bool RedoDropPostponed() const { return S().postponeDeleteAllRedo; }
  void DeleteAllRedo() { Engine::DeleteAllRedo(); }
  void NewTransaction(const ZEMUnicodeString& name) { Engine::ReopenAfterStep(name); }
  // No stack status here.
  void AfterUndo() {}
};

void ZEMUndoRedoEngine::ExecuteUndo(unsigned char clean, unsigned char keepRedo) {
  TopSteps steps;
  ZEMAfrUndoTop(steps, clean, keepRedo);
}

void ZEMUndoRedoEngine::UndoStep(ZEMUndoRequest* request, int keepRedo, const ZEMUnicodeString& message,
                                 bool temporary) {
  ShowMessage(message);
  const int redoPosition = AskRedoRegistered(*request) && keepRedo ? StackRedoOf(request) : -1;
  if (temporary)
    if (ZEMCSO* selection = CurrentSelection()) selection->Empty(1);
  const int transaction = request->GetFirstTransaction();
  ZEMAfrStepWatch alive(request);
  SetUndoRedoMode(UndoRunning);
  Send<ZEMBeforeUndoNotif>(request);
  // Whatever leaves the undo, the mode comes back and the after
  // notification goes out before it passes on.
  const std::exception_ptr failure = RunStep(*request, false, alive);
  const bool discarded = redoPosition < 0;
  if (discarded) {
    if (transaction) DeleteTransaction(transaction);
    if (alive.Get()) request->Release();
    // Kept redo steps were made after this one: without it they would
    // replay on a state they were not made on. Postponed until the undo
    // is over.
    if (!temporary) DeleteAllRedo();
  } else if (!alive.Get()) {
    if (transaction) DeleteTransaction(transaction);
    if (GetRedoByNum(redoPosition) == request) RemoveRedo(redoPosition);
  }
  SetUndoRedoMode(NoUndoRedo);
  if (discarded && temporary) DeleteAllRedo();
  Send<ZEMAfterUndoNotif>();
  if (failure) std::rethrow_exception(failure);
}

void ZEMUndoRedoEngine::ExecuteRedo() {
  TopSteps steps;
  ZEMAfrRedoTop(steps);
}

void ZEMUndoRedoEngine::RedoStep(ZEMUndoRequest* request, const ZEMUnicodeString& message, bool temporary) {
  ShowMessage(message);
  if (temporary)
    if (ZEMCSO* selection = CurrentSelection()) selection->Empty(1);
  ZEMAfrStepWatch alive(request);
  SetUndoRedoMode(RedoRunning);
  Send<ZEMBeforeRedoNotif>(request);
  const std::exception_ptr failure = RunStep(*request, true, alive);
  if (alive.Get()) {
    // The reference that came from the redo stack goes to the undo stack.
    const int position = StackUndo(request);
    if (position >= 0) request->InStack(position);
    else request->Release();
  }
  SetUndoRedoMode(NoUndoRedo);
  Send<ZEMAfterRedoNotif>();
  if (failure) std::rethrow_exception(failure);
}

// --- lock ---------------------------------------------------------------

unsigned char ZEMUndoRedoEngine::LockTransactions(unsigned char ask) {
  if (!IsActive() || S().mode != NoUndoRedo) return 0;
  if (S().undoLocked) return 1;
  if (ask && ZEMApplicationFrame::GetFrame() &&
      ZEMAfrUndoNotify("lockTransactionsNfy", 0x2200000,
                       ZEMAfrUndoMessage("ZEMDegNotify", "lockTransactionText",
                                         "Running this command will empty the Undo/Redo stack."),
                       ZEMAfrUndoMessage("ZEMDegNotify", "lockTransactionTitle", "Undo Killer Command")) == 2)
    return 0;
  Trace("  flush stacks because LockTransactions");
  Empty();
  S().undoLocked = 1;
  return 1;
}

void ZEMUndoRedoEngine::UnlockTransactions() {
  if (S().mode == NoUndoRedo) S().undoLocked = 0;
}

void ZEMUndoRedoEngine::ManualCommand(int code) {
  if (S().mode != NoUndoRedo) return;
  if (code == -10 && !S().undoLocked) {
    Trace("  flush stacks because ManualCommand=Lock");
    Empty();
    S().undoLocked = 1;
  } else if (code == 10) {
    S().undoLocked = 0;
  }
}

// --- error reports ------------------------------------------------------

namespace {

void ReportError(ZEMError* error, const char* name, const char* titleKey, const char* title) {
  ZEMTaskController::Interrupt();
  // Released whatever the notice does.
  ZEMHandle<ZEMError> held = ZEMHandle<ZEMError>::Take(error);
  const char* const catalog = "ZEMDialogEnginePanelError";
  const ZEMUnicodeString text =
      error ? ZEMAfrUndoErrorText(*error, catalog)
            : ZEMAfrUndoMessage(catalog, "ErrorNoMessageLabel.Title", "There is no information linked to this Error.");
  ZEMAfrUndoNotify(name, 0x10100000, text, ZEMAfrUndoMessage("UndoRedo", titleKey, title), false);
}

}  // namespace

void ZEMUndoRedoEngine::ManageUndoErrorCaught(ZEMError* error) {
  ReportError(error, "UndoErrorNfy", "undoErrorNfyTitle", "Undo/Cancel Error");
}

void ZEMUndoRedoEngine::ManageRedoErrorCaught(ZEMError* error) {
  ReportError(error, "RedoErrorNfy", "redoErrorNfyTitle", "Redo Error");
}

// --- dumps --------------------------------------------------------------

void ZEMUndoRedoEngine::DumpTransactions() {
  if (!AfrUndoTrace().IsActive()) return;
  AfrUndoTrace().Trace(" Dump Transactions :\n");
  for (int n = S().transactions ? S().transactions->FilledAbove(std::max(0, S().oldestTransaction - 1)) : 0; n;
       n = S().transactions->FilledAbove(n))
    if (ZEMFrmTransaction* transaction = GetTransaction(n))
      AfrUndoTrace().Trace(" #%d%s %s\n", n, ZEMAfrTransactionState(*transaction),
                           transaction->_name.ToUTF8().c_str());
}

void ZEMUndoRedoEngine::DumpUndoRequests() {
  if (!AfrUndoTrace().IsActive()) return;
  AfrUndoTrace().Trace(" Dump UndoRequests :\n      Undo Stack\n");
  for (int slot = S().undo.low; slot < S().undo.size; ++slot)
    if (ZEMUndoRequest* request = S().undo.View().At(slot)) ZEMAfrDumpUndoRequest(slot, *request, true);
  AfrUndoTrace().Trace("      Redo Stack\n");
  for (int slot = S().redo.low; slot < S().redo.size; ++slot)
    if (ZEMUndoRequest* request = S().redo.View().At(slot)) ZEMAfrDumpUndoRequest(slot, *request, false);
}
