#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMDiaNoEngine;
class ZEMFrmEditor;
class ZEMIUndoTransaction;

// One numbered transaction of an undo engine, fanned out to the engine's
// participants (ZEMIUndoTransaction): opening it asks each one for a local
// transaction and keeps the local numbers; abort, redo and commit reach
// each participant with its own number. Only the engine deletes it. A
// transaction without an engine belongs to the global engine.
class ExportedByZEMApplicationFrame ZEMFrmTransaction {
public:
  ZEMFrmTransaction(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants, int number,
                    const ZEMUnicodeString& name);
  virtual ~ZEMFrmTransaction();
  ZEMFrmTransaction(const ZEMFrmTransaction&) = delete;
  ZEMFrmTransaction& operator=(const ZEMFrmTransaction&) = delete;

  // 1 when undone now.
  int Abort();
  // 1 when redone now.
  int Redo();
  // Merges into previous, or commits for good when previous is null; 1 done.
  int Commit(ZEMFrmTransaction* previous);
  // The same; with keep, a transaction whose participants are all merged or
  // committed keeps them and their interfaces for ReopenKept (answered by
  // IsKept), the next transaction a step opens over the same participants.
  int Commit(ZEMFrmTransaction* previous, bool keep);
  bool IsKept() const { return _kept && _committed; }
  // 1 when no participant holds a change.
  int IsEmpty(int trace, int detailed);
  // 1 when the engine may keep using it rather than open a new one.
  int IsReusable(const ZEMListValZEMBaseUnknown_var& participants);
  // 0 when not a participant.
  int GetLocalNumber(ZEMBaseUnknown* participant);
  // Whether the participant (or one of the same component) takes part.
  bool Holds(ZEMBaseUnknown* participant);
  // Commits the participant's local transaction, then forgets it; 1 when found.
  int RemoveParticipant(ZEMBaseUnknown* participant);

  // What the destructor does (undone changes dropped for good), leaving an
  // empty transaction whose storage Reopen makes the engine's next one.
  void Close();
  // Opens again as a new transaction, as the constructor does.
  void Reopen(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants, int number,
              const ZEMUnicodeString& name);
  // Reopen of a kept transaction (Commit with keep) over the very
  // participants it kept: each kept interface is asked for a new local
  // transaction. false, with nothing done, when the participants differ.
  bool ReopenKept(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants, int number,
                  const ZEMUnicodeString& name);
  // The same over the one participant given.
  bool ReopenKeptOne(ZEMDiaNoEngine* engine, ZEMBaseUnknown* participant, int number, const ZEMUnicodeString& name);

  // The interface of the one participant, when there is exactly one and
  // its interface was kept at the opening (the lists in step); else null.
  // Asked without a reference of its own: a question only.
  [[gnu::always_inline]] ZEMIUndoTransaction* Single() const {
    return _asked.size() == 1 && _participants.Size() == 1 && _localNumbers.Size() == 1 &&
                   _asked.front().first == _participants.begin()->get()
               ? _asked.front().second.get()
               : nullptr;
  }

  // The transaction opened last (see the rules in Abort, Commit and the
  // destructor), or null.
  static ZEMFrmTransaction* GetLatest();

  std::int32_t _busy = 0;
  std::int32_t _aborted = 0;
  const char* _className = "ZEMFrmTransaction";
  std::int32_t _number;
  unsigned char _committed = 0;
  unsigned char _participantRemoved = 0;
  // Committed with its participants and their interfaces kept, in order.
  bool _kept = false;
  ZEMListValZEMBaseUnknown_var _participants;
  ZEMListValInt _localNumbers;
  ZEMDiaNoEngine* _engine;
  // Weak: an editor may close while its transactions live on.
  ZEMWeakRef<ZEMFrmEditor> _openingEditor;
  ZEMWeakRef<ZEMFrmEditor> _abortEditor;
  ZEMUnicodeString _name;

private:
  // Asks the participants from position on (those below it were asked).
  void Open(int position = 1);
  // Resets what an opening sets but the participants.
  [[gnu::always_inline]] inline void Restart(ZEMDiaNoEngine* engine, int number, const ZEMUnicodeString& name);
  void TraceLocals() const;
  // Abort, Redo and Commit beyond a per-editor transaction of one participant.
  int AbortAll();
  int RedoAll();
  int CommitAll(ZEMFrmTransaction* previous, bool keep);
  // The one kept participant declined at the reopening: the opening goes
  // on as a first one does.
  void DeclinedAtReopen();
  // ReopenKept over several participants.
  bool ReopenKeptAll(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants, int number,
                     const ZEMUnicodeString& name);
  // The participants are those given, each with its interface kept, in order.
  bool KeptFor(const ZEMListValZEMBaseUnknown_var& participants) const;
  // IsEmpty with its trace line.
  int TracedIsEmpty(int detailed);
  // Participant position as a transaction participant: the one asked for at
  // opening while the list still holds it there, else asked again.
  // The interface kept for the participant at position, no reference
  // added; null when none is kept.
  ZEMIUndoTransaction* Asked(int position) const {
    const auto index = static_cast<std::size_t>(position - 1);
    if (position < 1 || index >= _asked.size() || position > _participants.Size()) return nullptr;
    return _asked[index].first == _participants[position].get() ? _asked[index].second.get() : nullptr;
  }
  ZEMHandle<ZEMIUndoTransaction> Participant(int position) const;
  // The same from index 0, without the list's position checks; null when
  // none is kept for it.
  ZEMIUndoTransaction* Kept(std::size_t index) const {
    return index < _asked.size() && _asked[index].first == _participants.begin()[static_cast<std::ptrdiff_t>(index)].get()
               ? _asked[index].second.get()
               : nullptr;
  }
  // The participant at index (0 up) with a reference held while it is called.
  ZEMHandle<ZEMIUndoTransaction> Calling(std::size_t index) const;
  int LocalAt(std::size_t index) const { return _localNumbers.begin()[static_cast<std::ptrdiff_t>(index)]; }
  // The participants that may be called, from index 0 (the two lists stay
  // in step; a call that shortened them ends a walk).
  std::size_t Callable() const {
    return static_cast<std::size_t>(std::min(_participants.Size(), _localNumbers.Size()));
  }
  bool Consistent() const { return _participants.Size() == _localNumbers.Size(); }

  // Each participant with its interface, as asked at opening.
  std::vector<std::pair<ZEMBaseUnknown*, ZEMHandle<ZEMIUndoTransaction>>> _asked;
};
