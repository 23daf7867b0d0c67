/*
 * Ties a command header's availability to the journal mode. Both constructors end in
 * FollowJournal, which subscribes to the mode change and evaluates at once; later changes arrive
 * through JournalModeChangedCB and run the same Evaluate. _kind picks the rule, and the destructor
 * ends the subscription.
 */
#include "ZEMFrameJournalHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMJournalMode.h"
#include "ZEMScriptSecurity.h"
#include "ZEMVBAApplicationBase.h"

ZEMImplementClass(ZEMFrameJournalHeader, Component, ZEMFrameHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMFrameJournalHeader, ZEMFrameHeader, "ZEMFrameJournalHeader")

ZEMFrameJournalHeader::ZEMFrameJournalHeader(ZEMCommandHeader* source) : ZEMFrameHeader(source) {
  if (auto* journal = dynamic_cast<ZEMFrameJournalHeader*>(source)) _kind = journal->_kind;
  FollowJournal();
}

ZEMFrameJournalHeader::ZEMFrameJournalHeader(const ZEMString& identifier, const ZEMString& library,
                                             const ZEMString& className, int kind)
    : ZEMFrameHeader(identifier, library, className, nullptr, 1), _kind(kind) {
  FollowJournal();
}

ZEMFrameJournalHeader::~ZEMFrameJournalHeader() {
  if (_journalCallback) RemoveCallback(ZEMJournalMode::GetJournalMode(), _journalCallback);
  _journalCallback = 0;
}

ZEMCommandHeader* ZEMFrameJournalHeader::Clone() { return new (std::nothrow) ZEMFrameJournalHeader(this); }

void ZEMFrameJournalHeader::FollowJournal() {
  // Kind 0 stops here: it gets no subscription, and its availability stays as the base class left
  // it.
  if (_kind == 0) return;
  _journalCallback = AddCallback(ZEMJournalMode::GetJournalMode(), ZEMJournalMode::ModeChanged(),
                                 ZEMSubscriberMethodCast(&ZEMFrameJournalHeader::JournalModeChangedCB));
  Evaluate();
}

void ZEMFrameJournalHeader::JournalModeChangedCB(const char*, void*, ZEMNotification*, void*, int) { Evaluate(); }

void ZEMFrameJournalHeader::Evaluate() {
  // In mode 0, kind 1 is available and kinds 2 and 3 are not. In mode 1, kind 1 is not, kind 2 is,
  // and kind 3 also needs script security off and VBA enabled.
  const int mode = ZEMJournalMode::GetMode();
  bool available = true;
  if (_kind == 1) available = mode != 1;
  else if (_kind == 2) available = mode != 0;
  else if (_kind == 3)
    available = !ZEMScriptSecurityActivated() && mode != 0 && ZEMVBAApplicationBase::IsVBAEnabled() != 0;
  if (available) BecomeAvailable();
  else BecomeUnavailable();
}
