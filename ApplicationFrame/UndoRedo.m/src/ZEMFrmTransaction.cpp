/*
 * Carries one undo step across a list of participants, each of which keeps its own changes under a
 * local number that it hands out when the step opens. Opening asks the participants in turn and
 * drops those that decline; abort, redo and commit then pass the stored number back to them.
 * Participants, local numbers and asked interfaces sit in parallel lists, so an entry removed from
 * one must leave the others too. A commit can fold the step into a previous one, and can keep the
 * participant list so that a reopening need not query the interfaces again. A file-wide pointer
 * follows the step opened last.
 */
#include "ZEMFrmTransaction.h"

#include <cstring>
#include <string>
#include <utility>

#include "ZEMAfrUndoTrace.h"
#include "ZEMCSO.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMUndoRedoEngine.h"

namespace {

// A plain pointer that owns nothing. Opening sets it, a commit hands it down to the previous
// transaction, and abort or Close clears it when it points at the transaction concerned, so it
// does not outlive its object.
ZEMFrmTransaction* latest = nullptr;

// Gives an empty handle for a null participant, so callers test the handle alone.
ZEMIUndoTransaction_var AsParticipant(const ZEMBaseUnknown_var& participant) {
  return participant ? ZEMIUndoTransaction_var(participant.get()) : ZEMIUndoTransaction_var();
}

// A reference held on a participant while it is called (the call may
// take it out of the lists), without the handle's calls.
class Held {
public:
  [[gnu::always_inline]] explicit Held(ZEMIUndoTransaction* participant) : _participant(participant) {
    _participant->AddRef();
  }
  [[gnu::always_inline]] ~Held() { _participant->Release(); }
  // A copy would release the participant a second time against a single AddRef.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ZEMIUndoTransaction* operator->() const { return _participant; }

private:
  ZEMIUndoTransaction* _participant;
};

// Either engine's flag is enough; the trace uses it to mark a line as local.
bool LocalTestRunning() { return ZEMDiaNoEngine::_EmptyLocalTrans || ZEMUndoRedoEngine::_EmptyLocalTrans; }

}  // namespace

// Null after the latest transaction was aborted or closed, or committed without a previous one.
ZEMFrmTransaction* ZEMFrmTransaction::GetLatest() { return latest; }

// Positions count from 1. The interface obtained at opening is preferred, and the participant is
// queried anew when there is none for this position.
ZEMIUndoTransaction_var ZEMFrmTransaction::Participant(int position) const {
  if (ZEMIUndoTransaction* asked = Asked(position)) return ZEMIUndoTransaction_var(asked);
  return AsParticipant(_participants[position]);
}

// Takes an index from 0, unlike Participant, hence the added 1: index 0 is position 1.
inline ZEMIUndoTransaction_var ZEMFrmTransaction::Calling(std::size_t index) const {
  if (ZEMIUndoTransaction* kept = Kept(index)) return ZEMIUndoTransaction_var(kept);
  return Participant(static_cast<int>(index) + 1);
}

// Open reads the engine when a participant declines, so the members must be set before the body
// runs.
ZEMFrmTransaction::ZEMFrmTransaction(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants,
                                     int number, const ZEMUnicodeString& name)
    : _number(number),
      _participants(participants),
      _engine(engine),
      _openingEditor(ZEMFrmEditor::GetCurrentEditor()),
      _name(name) {
  Open();
  latest = this;
}

// Asks the participants from the given position on for a local number. If A, B and C answer 5, 0
// and 7, B is removed and the lists end as A, C and 5, 7. The numbers before the starting position
// must already be stored.
void ZEMFrmTransaction::Open(int position) {
  // A later start comes from ReopenKeptAll, which has emptied the list itself.
  if (position == 1) _asked.clear();
  while (position <= _participants.Size()) {
    // The interface holds the participant while it is asked.
    ZEMBaseUnknown* participant = _participants[position].get();
    ZEMIUndoTransaction_var undo = participant ? ZEMIUndoTransaction_var(participant) : ZEMIUndoTransaction_var();
    if (!undo) {
      // The position is not advanced after a removal, because the next participant has moved into
      // it.
      _participants.RemovePosition(position);
      continue;
    }
    const int local = undo->NewTransaction();
    if (local >= 1) {
      _localNumbers.Append(local);
      // The raw pointer is stored beside the interface so that KeptFor can check that the pair
      // still belongs to the participant at that place.
      _asked.emplace_back(participant, std::move(undo));
      ++position;
      continue;
    }
    // 0 (or a negative answer): it takes part no more, here or later.
    if (_engine) _engine->RemoveIUndoTransaction(undo.get());
    else ZEMUndoRedoEngine::RemoveIUndoTransaction(undo.get());
    _participants.RemovePosition(position);
    // Its removal may have reached this transaction's lists.
    _asked.clear();
  }
  TraceLocals();
}

// The global engine's abort is AbortAll's: inlined here.
[[gnu::flatten]] int ZEMFrmTransaction::Abort() {
  // A per-editor transaction of one participant, in a call of its own.
  if (_engine && !_committed && !_aborted)
    if (ZEMIUndoTransaction* one = Single()) {
      if (latest == this) latest = nullptr;
      // Set before the call, so an abort started again from within the participant finds it and
      // returns 0.
      _aborted = 1;
      // Held while it is called: the call may take it out of the lists.
      const Held undo(one);
      undo->AbortTransaction(LocalAt(0));
      return 1;
    }
  return AbortAll();
}

// Returns 1 when the participants were called and 0 when the transaction is inconsistent,
// committed or already aborted. The calling order depends on the engine: last to first for a
// per-editor one, selections at the end for the global one.
int ZEMFrmTransaction::AbortAll() {
  if (!Consistent()) return 0;
  const bool wasLatest = latest == this;
  if (wasLatest) latest = nullptr;
  // The undo happens in the window where the changes were made. Empty
  // transactions merged into this one may have made it the latest, so an
  // opening editor that is not the current one is made current too.
  if (!_engine) {
    ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor();
    ZEMFrmEditor* opening = _openingEditor.Get();
    if (!wasLatest || (opening && opening != current)) {
      // The editor is noted before the switch, since RedoAll goes back to it.
      _abortEditor = current;
      if (opening) opening->ActivateByWindow();
    }
  }
  if (_committed || _aborted) return 0;
  _aborted = 1;
  // One participant: no order to keep between the selections and the rest.
  if (ZEMIUndoTransaction* one = Single()) {
    const Held undo(one);
    undo->AbortTransaction(LocalAt(0));
    return 1;
  }
  const int count = _participants.Size();
  if (_engine) {
    // Counts down without letting the unsigned index pass below zero: a count of 3 gives 2, 1, 0.
    // The bound is tested again before each call because an earlier one may have shortened the
    // lists.
    for (std::size_t index = static_cast<std::size_t>(count); index-- > 0;)
      if (index < Callable())
        if (ZEMIUndoTransaction_var undo = Calling(index)) undo->AbortTransaction(LocalAt(index));
    return 1;
  }
  // The selections stand first; they are put back after everything else.
  static ZEMMetaClass* const selection = ZEMCSO::MetaObject();
  std::size_t selections = 0;
  // Counts the leading participants whose implementation is a ZEMCSO and stops at the first other
  // one. With S1, S2, A, B the count is 2, and the abort order becomes A, B, S2, S1. A selection
  // standing behind another participant would be treated as one of the rest.
  while (selections < static_cast<std::size_t>(count)) {
    ZEMBaseUnknown* participant = _participants.begin()[static_cast<std::ptrdiff_t>(selections)].get();
    ZEMBaseUnknown* impl = participant ? participant->GetImpl() : nullptr;
    ZEMMetaClass* kind = impl ? impl->GetMetaObject() : nullptr;
    if (!kind || !kind->IsAKindOf(selection)) break;
    ++selections;
  }
  // A call that shortened the lists ends a walk where they end.
  for (std::size_t index = selections; index < static_cast<std::size_t>(count) && index < Callable(); ++index)
    if (ZEMIUndoTransaction_var undo = Calling(index)) undo->AbortTransaction(LocalAt(index));
  for (std::size_t index = selections; index-- > 0;)
    if (index < Callable())
      if (ZEMIUndoTransaction_var undo = Calling(index)) undo->AbortTransaction(LocalAt(index));
  return 1;
}

// Needs a transaction that is aborted and not committed. The global engine's goes through RedoAll
// even with one participant, because the editor may have to be switched first.
int ZEMFrmTransaction::Redo() {
  if (_engine && !_committed && _aborted)
    if (ZEMIUndoTransaction* one = Single()) {
      _aborted = 0;
      const Held undo(one);
      undo->RedoTransaction(LocalAt(0));
      return 1;
    }
  return RedoAll();
}

int ZEMFrmTransaction::RedoAll() {
  if (!Consistent() || _committed || !_aborted) return 0;
  // Returns to the editor that was current at the abort, if the abort had to leave it.
  if (!_engine)
    if (ZEMFrmEditor* abortEditor = _abortEditor.Get()) abortEditor->ActivateByWindow();
  _aborted = 0;
  if (ZEMIUndoTransaction* one = Single()) {
    const Held undo(one);
    undo->RedoTransaction(LocalAt(0));
    return 1;
  }
  // Runs from last to first, so selections at the front are again reached after everything else:
  // S1, S2, A, B is redone as B, A, S2, S1.
  for (std::size_t index = Callable(); index-- > 0;)
    if (index < Callable())
      if (ZEMIUndoTransaction_var undo = Calling(index)) undo->RedoTransaction(LocalAt(index));
  return 1;
}

// Without keeping, the participant lists are emptied by the commit.
int ZEMFrmTransaction::Commit(ZEMFrmTransaction* previous) { return Commit(previous, false); }

// Closes the step, either for good or into the previous transaction. The short way needs a single
// participant that is also the first one in the previous transaction; otherwise CommitAll merges
// the lists. An aborted transaction that is busy is refused there with 0.
int ZEMFrmTransaction::Commit(ZEMFrmTransaction* previous, bool keep) {
  // One participant, held below at the same place or committed for good,
  // in a call of its own.
  if (ZEMIUndoTransaction* one = Single(); one && !_committed && !(_aborted && _busy) &&
                                           (!previous || (previous->Consistent() && previous->_participants.Size() >= 1 &&
                                                          previous->_participants.begin()->get() ==
                                                              _participants.begin()->get()))) {
    if (latest == this) latest = previous;
    // Read before the call, which may reach this transaction's lists.
    const int local = LocalAt(0);
    {
      const Held undo(one);
      undo->CommitTransaction(local);
    }
    // With both editors unset the assignment would change nothing, so it is skipped.
    if (previous && (_abortEditor.Get() || previous->_abortEditor.Get())) previous->_abortEditor = _abortEditor;
    _committed = 1;
    // The numbers go even when the participants are kept, because a reopening appends new ones
    // from position 1.
    _localNumbers.RemoveAll();
    _kept = keep && !_aborted && !_participants.IsEmpty();
    if (_kept) return 1;
    _participants.RemoveAll();
    _asked.clear();
    return 1;
  }
  return CommitAll(previous, keep);
}

// Merges participant by participant. If the previous transaction holds A under 3 and this one
// holds A under 5 and B under 2, A is told to commit 5, while B moves down with its number 2 and
// is not committed yet. A later abort of the previous transaction then reaches B as well.
int ZEMFrmTransaction::CommitAll(ZEMFrmTransaction* previous, bool keep) {
  if (_committed || (_aborted && _busy) || !Consistent()) return 0;
  if (previous && !previous->Consistent()) return 0;
  // Done before the participants are called, so GetLatest already answers with the previous
  // transaction during the calls.
  if (latest == this) latest = previous;
  bool moved = false;
  for (std::size_t index = 0; index < static_cast<std::size_t>(_participants.Size()); ++index) {
    const ZEMBaseUnknown_var& participant = _participants.begin()[static_cast<std::ptrdiff_t>(index)];
    const int local = _localNumbers[static_cast<int>(index) + 1];
    // The same participant at the same place below is held there: the
    // search is for the lists that differ.
    const bool held = !previous || (index < static_cast<std::size_t>(previous->_participants.Size()) &&
                                    previous->Consistent() &&
                                    previous->_participants.begin()[static_cast<std::ptrdiff_t>(index)].get() ==
                                        participant.get()) ||
                      previous->Holds(participant.get());
    if (!held) {
      // A participant handed down rules out keeping the list for a reopening.
      moved = true;
      previous->_participants.Append(participant);
      previous->_localNumbers.Append(local);
      // The interface is handed down only if the previous transaction had one for each participant
      // before the append. With a gap, the new entry would stand at the wrong index; Participant
      // can query it later instead.
      if (ZEMIUndoTransaction_var undo = Calling(index);
          undo && previous->_asked.size() + 1 == static_cast<std::size_t>(previous->_participants.Size()))
        previous->_asked.emplace_back(participant.get(), undo);
    } else if (ZEMIUndoTransaction_var undo = Calling(index)) {
      undo->CommitTransaction(local);
    }
  }
  if (previous) previous->_abortEditor = _abortEditor;
  _committed = 1;
  _localNumbers.RemoveAll();
  // Whether each interface is still there for it is seen at the reopening.
  _kept = keep && !moved && !_aborted && !_participants.IsEmpty();
  if (_kept) return 1;
  _participants.RemoveAll();
  _asked.clear();
  return 1;
}

// True when the own list, the given list and the asked interfaces have equal length and name the
// same objects in the same order, with no interface missing. Objects are compared by address, not
// with IsEqual.
bool ZEMFrmTransaction::KeptFor(const ZEMListValZEMBaseUnknown_var& participants) const {
  const std::size_t count = _asked.size();
  if (count != static_cast<std::size_t>(_participants.Size()) || count != static_cast<std::size_t>(participants.Size()))
    return false;
  // An empty list has no first element to take the address of.
  const ZEMBaseUnknown_var* own = count ? &*_participants.begin() : nullptr;
  const ZEMBaseUnknown_var* given = count ? &*participants.begin() : nullptr;
  for (std::size_t index = 0; index < count; ++index)
    if (own[index].get() != given[index].get() || _asked[index].first != own[index].get() || !_asked[index].second)
      return false;
  return true;
}

// Returns 1 when no participant reports changes, which includes an empty list. An inconsistent
// transaction answers 0, so it counts as having changes. The walk ends at the first participant
// that is not empty.
int ZEMFrmTransaction::IsEmpty(int trace, int detailed) {
  if (!Consistent()) return 0;
  // Only a trace shows the details: a step does not spell them out.
  if (trace && AfrUndoTrace().IsActive()) return TracedIsEmpty(detailed);
  if (ZEMIUndoTransaction* one = Single()) return one->IsEmptyTransaction(LocalAt(0)) ? 1 : 0;
  for (std::size_t index = 0; index < Callable(); ++index) {
    // A question only: the kept interface is asked without a reference of
    // its own.
    if (ZEMIUndoTransaction* undo = Kept(index)) {
      if (!undo->IsEmptyTransaction(LocalAt(index))) return 0;
    } else if (ZEMIUndoTransaction_var made = Participant(static_cast<int>(index) + 1);
               made && !made->IsEmptyTransaction(LocalAt(index))) {
      return 0;
    }
  }
  return 1;
}

// Gives the same answer as the plain walk and writes it to the trace. For transaction 12 with
// changes in its second participant under local number 7, the detailed line reads "Dirty 12 U2T7".
int ZEMFrmTransaction::TracedIsEmpty(int detailed) {
  int empty = 1;
  std::string details;
  for (int position = 1; position <= _participants.Size(); ++position) {
    ZEMIUndoTransaction* undo = Asked(position);
    // Declared outside the branch so that a newly made interface stays referenced while the raw
    // pointer is used.
    ZEMIUndoTransaction_var made;
    if (!undo) undo = (made = Participant(position)).get();
    if (!undo || undo->IsEmptyTransaction(_localNumbers[position])) continue;
    empty = 0;
    if (detailed) details += " U" + std::to_string(position) + "T" + std::to_string(_localNumbers[position]);
    break;
  }
  AfrUndoTrace().Trace("  %s %d%s%s\n", empty ? "Empty" : "Dirty", static_cast<int>(_number),
                       LocalTestRunning() ? " local" : "", details.c_str());
  return empty;
}

// Tells whether this transaction can serve again for the given participants instead of a new one.
// It must be uncommitted, not busy, without removed participants, and empty; one with no
// participants passes whatever list is given.
int ZEMFrmTransaction::IsReusable(const ZEMListValZEMBaseUnknown_var& participants) {
  if (_committed || _busy || _participantRemoved) return 0;
  if (_participants.IsEmpty()) return 1;
  if (!(_participants == participants)) return 0;
  // Both flags are raised while the participants are asked and then put back to their former
  // values, not to 0, since a caller may already have raised them.
  const int engineFlag = ZEMDiaNoEngine::_EmptyLocalTrans;
  const unsigned char globalFlag = ZEMUndoRedoEngine::_EmptyLocalTrans;
  ZEMDiaNoEngine::_EmptyLocalTrans = 1;
  ZEMUndoRedoEngine::_EmptyLocalTrans = 1;
  const int empty = IsEmpty(0, 0);
  ZEMDiaNoEngine::_EmptyLocalTrans = engineFlag;
  ZEMUndoRedoEngine::_EmptyLocalTrans = globalFlag;
  return empty;
}

bool ZEMFrmTransaction::Holds(ZEMBaseUnknown* participant) {
  // The very object first: the components are compared only when it is
  // not there.
  if (!participant || !Consistent()) return false;
  for (const ZEMBaseUnknown_var& other : _participants)
    if (other.get() == participant) return true;
  // Local numbers start at 1, so 0 can stand for not found.
  return GetLocalNumber(participant) != 0;
}

// Matches the same object or one that IsEqual accepts, and returns 0 when there is none.
int ZEMFrmTransaction::GetLocalNumber(ZEMBaseUnknown* participant) {
  if (!participant || !Consistent()) return 0;
  // Searched from the end, so with two matching entries the one added later gives the number.
  for (int position = _participants.Size(); position >= 1; --position)
    if (ZEMBaseUnknown* other = _participants[position].get(); other == participant || (other && other->IsEqual(participant)))
      return _localNumbers[position];
  return 0;
}

// Commits the participant's part and takes it out of the three lists together, at the first match
// only. Returns 0 when nothing matched.
int ZEMFrmTransaction::RemoveParticipant(ZEMBaseUnknown* participant) {
  if (!participant || !Consistent()) return 0;
  for (int position = 1; position <= _participants.Size(); ++position) {
    ZEMBaseUnknown_var other = _participants[position];
    if (!other || !other->IsEqual(participant)) continue;
    if (ZEMIUndoTransaction_var undo = Participant(position)) undo->CommitTransaction(_localNumbers[position]);
    _participants.RemovePosition(position);
    _localNumbers.RemovePosition(position);
    // The list of interfaces may be shorter than the participants, so the position is checked
    // before erasing.
    if (static_cast<std::size_t>(position) <= _asked.size())
      _asked.erase(_asked.begin() + (position - 1));
    // From here on IsReusable refuses the transaction, until Restart clears the mark.
    _participantRemoved = 1;
    return 1;
  }
  return 0;
}

ZEMFrmTransaction::~ZEMFrmTransaction() {
  Close();
  _className = nullptr;
}

// Leaves the object empty for reuse or destruction. A transaction that was not aborted is dropped
// without calling its participants. The calls come first because they need the lists that are
// emptied afterwards.
void ZEMFrmTransaction::Close() {
  // Undone changes are dropped for good.
  if (_aborted && Consistent())
    for (int position = 1; position <= _participants.Size(); ++position)
      if (ZEMIUndoTransaction_var undo = Participant(position))
        undo->CommitTransaction(_localNumbers[position]);
  _participants.RemoveAll();
  _localNumbers.RemoveAll();
  _asked.clear();
  _kept = false;
  _engine = nullptr;
  _aborted = 0;
  if (latest == this) latest = nullptr;
}

// Resets the state for a new step but leaves the lists and the aborted mark alone. Reopen clears
// those through Close, and the kept reopenings refuse an aborted transaction beforehand.
void ZEMFrmTransaction::Restart(ZEMDiaNoEngine* engine, int number, const ZEMUnicodeString& name) {
  _busy = 0;
  _className = "ZEMFrmTransaction";
  _number = number;
  _committed = 0;
  _participantRemoved = 0;
  _engine = engine;
  // The editor handle is written only when the current editor differs from the stored one.
  if (ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor(); !current) _openingEditor.Reset();
  else if (_openingEditor.Get() != current) _openingEditor = current;
  // Set only by an abort from another editor.
  if (_abortEditor.Get()) _abortEditor.Reset();
  // A step opens its next transaction under the name it had.
  if (const std::u16string& own = _name.u16(), &given = name.u16();
      own.size() != given.size() || std::memcmp(own.data(), given.data(), own.size() * sizeof(char16_t)) != 0)
    _name = name;
}

// Opens a used object again with a full new participant list, querying the interfaces as the
// constructor does.
void ZEMFrmTransaction::Reopen(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants, int number,
                               const ZEMUnicodeString& name) {
  // A recycled one was closed already.
  if (_aborted || !_participants.IsEmpty() || !_localNumbers.IsEmpty() || !_asked.empty()) Close();
  _participants = participants;
  // Must follow Close, which clears the engine, and precede Open, which needs it when a
  // participant declines.
  Restart(engine, number, name);
  Open();
  latest = this;
}

// Reopens on the interfaces kept by the last commit. False means that nothing was changed, so
// Reopen can still be used; true means the transaction is open, even if participants declined on
// the way.
bool ZEMFrmTransaction::ReopenKept(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants,
                                   int number, const ZEMUnicodeString& name) {
  if (participants.Size() == 1) return ReopenKeptOne(engine, participants.begin()->get(), number, name);
  if (!IsKept() || _aborted) return false;
  return ReopenKeptAll(engine, participants, number, name);
}

bool ZEMFrmTransaction::ReopenKeptOne(ZEMDiaNoEngine* engine, ZEMBaseUnknown* participant, int number,
                                      const ZEMUnicodeString& name) {
  if (!IsKept() || _aborted) return false;
  // One participant kept: asked again without the walks.
  if (_asked.size() == 1 && _participants.Size() == 1 && _participants.begin()->get() == participant &&
      _asked.front().first == participant && _asked.front().second) {
    // Used up here: only another commit with keep can set it again.
    _kept = false;
    Restart(engine, number, name);
    if (const int local = _asked.front().second->NewTransaction(); local >= 1) {
      _localNumbers.Append(local);
      if (AfrUndoTrace().IsActive()) TraceLocals();
      latest = this;
      return true;
    }
    DeclinedAtReopen();
    return true;
  }
  // The kept lists do not fit the short way, so the participant is wrapped in a list of one for
  // the general comparison.
  return ReopenKeptAll(engine, ZEMListValZEMBaseUnknown_var(std::vector<ZEMBaseUnknown_var>{ZEMBaseUnknown_var(participant)}),
                       number, name);
}

// Finishes a reopening whose single participant answered below 1. It is taken off the engine and
// the list, and the transaction stays open with what remains.
void ZEMFrmTransaction::DeclinedAtReopen() {
  // A handle of its own keeps the interface usable during the removal and after the asked list is
  // cleared.
  const ZEMIUndoTransaction_var undo = _asked.front().second;
  if (_engine) _engine->RemoveIUndoTransaction(undo.get());
  else ZEMUndoRedoEngine::RemoveIUndoTransaction(undo.get());
  _participants.RemovePosition(1);
  _asked.clear();
  Open(1);
  latest = this;
}

// Asks the kept interfaces in order for new local numbers. The comparison comes before any change,
// so a false return leaves the transaction as it was.
bool ZEMFrmTransaction::ReopenKeptAll(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants,
                                      int number, const ZEMUnicodeString& name) {
  if (!KeptFor(participants)) return false;
  _kept = false;
  Restart(engine, number, name);
  for (std::size_t index = 0; index < _asked.size(); ++index) {
    const int local = _asked[index].second->NewTransaction();
    if (local >= 1) {
      _localNumbers.Append(local);
      continue;
    }
    // It takes part no more: from here on as a first opening goes.
    const ZEMIUndoTransaction_var undo = _asked[index].second;
    if (_engine) _engine->RemoveIUndoTransaction(undo.get());
    else ZEMUndoRedoEngine::RemoveIUndoTransaction(undo.get());
    _participants.RemovePosition(static_cast<int>(index) + 1);
    _asked.clear();
    // Goes on where the walk stopped. If B of A, B, C declines at index 1, C moves to position 2
    // and Open starts there, so A keeps its new number and is not asked twice.
    Open(static_cast<int>(index) + 1);
    latest = this;
    return true;
  }
  if (AfrUndoTrace().IsActive()) TraceLocals();
  latest = this;
  return true;
}

// Writes the local numbers in list order, such as "Transaction numbers are 4 9 in IUndo
// customers." The text is not built while the trace is off.
void ZEMFrmTransaction::TraceLocals() const {
  if (!AfrUndoTrace().IsActive()) return;
  std::string line = "  Transaction numbers are";
  for (int local : _localNumbers) line += " " + std::to_string(local);
  AfrUndoTrace().Trace("%s in IUndo customers.\n", line.c_str());
}
