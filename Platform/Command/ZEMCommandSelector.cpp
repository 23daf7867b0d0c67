/*
 * Arbitrates which command of a group has the focus, using _entries as a stack whose last entry is
 * the active command or the next to be. A request reaches AnalyseNotification, then Arbitrate,
 * which pushes, suspends or removes entries and notifies the commands concerned. A command that
 * ends goes through RemoveEntry, then AfterLeave, which resumes the one below. Each entry is
 * mirrored by its command's _selector pointer, and the two must change together. The global and
 * default selectors are held by weak references.
 */
#include "ZEMCommandSelector.h"

#include "ZEMCallbackManager.h"
#include "ZEMCommandStandardMsg.h"
#include "ZEMMetaClass.h"
#include "ZEMNotifyActivate.h"
#include "ZEMNotifyCancel.h"
#include "ZEMNotifyDesactivate.h"
#include "ZEMSysWeakRef.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMCommandSelector, Component, ZEMCommand, "Command");

namespace {

ZEMWeakRef<ZEMCommandSelector>& GlobalSelector() {
  static ZEMWeakRef<ZEMCommandSelector> ref;
  return ref;
}

ZEMWeakRef<ZEMCommandSelector>& DefaultSelector() {
  static ZEMWeakRef<ZEMCommandSelector> ref;
  return ref;
}

ZEMCommandSelector* Living(const ZEMWeakRef<ZEMCommandSelector>& ref) {
  ZEMCommandSelector* selector = ref.Get();
  // A selector whose destruction has begun may still be in memory through someone's reference, so
  // the weak reference alone is not enough.
  return selector && !selector->IsDestroyed() ? selector : nullptr;
}

}  // namespace

ZEMCommandSelector::ZEMCommandSelector(const ZEMString& name, ZEMCommand* father)
    : ZEMCommand(father, name, ZEMCommandModeShared) {
  _isSelector = true;
}

// Must run here: the base destructor destroys the children after _entries is gone, and a child
// still pointing at this selector would search it.
ZEMCommandSelector::~ZEMCommandSelector() { ClearEntries(); }

ZEMCommand* ZEMCommandSelector::GetActivatedCommand() const {
  if (_entries.empty() || _entries.back().suspended) return nullptr;
  return _entries.back().command;
}

std::vector<ZEMCommand*> ZEMCommandSelector::GetCommands() const {
  std::vector<ZEMCommand*> commands;
  commands.reserve(_entries.size());
  for (const Entry& entry : _entries) commands.push_back(entry.command);
  return commands;
}

const char* ZEMCommandSelector::NoMoreActivatedZEMCommand() {
  static const char* const name =
      (ZEMMetaClass::DeclareEvent("ZEMCommandSelectorNoMoreActivatedZEMCommandEvt"),
       "ZEMCommandSelectorNoMoreActivatedZEMCommandEvt");
  return name;
}

// --- instances ------------------------------------------------------------------

ZEMCommandSelector* ZEMCommandSelector::GetCommandSelectorInstance() {
  if (ZEMCommandSelector* global = Living(GlobalSelector())) return global;
  // Belongs to the process; a destroyed one is replaced.
  auto* global = new ZEMCommandSelector("GlobalCommandSelector");
  GlobalSelector().Set(global);
  return global;
}

ZEMCommandSelector* ZEMCommandSelector::GetCommandSelectorInstance(ZEMCommand* command, int) {
  for (ZEMCommand* c = command; c; c = c->GetFather())
    if (auto* selector = dynamic_cast<ZEMCommandSelector*>(c)) return selector;
  return nullptr;
}

ZEMCommandSelector* ZEMCommandSelector::GetDefaultCommandSelectorInstance() {
  if (ZEMCommandSelector* selector = Living(DefaultSelector())) return selector;
  return GetCommandSelectorInstance();
}

void ZEMCommandSelector::SetDefaultCommandSelectorInstance(ZEMCommandSelector* selector) {
  DefaultSelector().Set(selector && !selector->IsDestroyed() ? selector : nullptr);
}

// --- notifications ------------------------------------------------------------------

int ZEMCommandSelector::AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) {
  return SelectorReceiveNotification(sender, notification) != 0 ? ZEMNotifDontTransmitToFather
                                                                 : ZEMNotifTransmitToFather;
}

int ZEMCommandSelector::SelectorReceiveNotification(ZEMCommand* sender, ZEMNotification* notification) {
  auto* message = dynamic_cast<ZEMCommandStandardMsg*>(notification);
  // A selector's own request is left to its fathers, so that an outer selector can serve it.
  if (!message || !sender || sender == this) return 0;
  Arbitrate(sender, message->GetCommandMessage());
  return 1;
}

// Replaces the default so that a cancelled selector is not destroyed; it still leaves the selector
// it was in.
int ZEMCommandSelector::Cancel(ZEMCommand*, ZEMNotification*) { return 0; }

int ZEMCommandSelector::LogicalDeath() {
  ClearEntries();
  return ZEMCommand::LogicalDeath();
}

// --- arbitration --------------------------------------------------------------------

void ZEMCommandSelector::Arbitrate(ZEMCommand* requester, int message) {
  if (requester->IsDestroyed() || IsDestroyed()) return;
  ZEMKeepAlive holdSelf(this);
  ZEMKeepAlive holdRequester(requester);
  switch (message) {
    case ZEMCommandMsgEnded: {
      bool found = false;
      const bool wasTop = RemoveEntry(requester, &found);
      if (found) AfterLeave(wasTop);
      return;
    }
    case ZEMCommandMsgDesactivated: {
      // Only marks the top entry: no notification is sent and the command below does not resume.
      if (!_entries.empty() && _entries.back().command == requester) _entries.back().suspended = true;
      return;
    }
    case ZEMCommandMsgRequestSharedMode:
    case ZEMCommandMsgRequestExclusiveMode:
      break;
    default:
      return;
  }

  if (requester->GetStartMode() == ZEMCommandModeBackground) {
    SendNotification(requester, new ZEMNotifyActivate);
    return;
  }
  // A command moves from another selector to this one.
  if (ZEMCommandSelector* other = requester->_selector; other && other != this) {
    ZEMKeepAlive holdOther(other);
    bool found = false;
    const bool wasTop = other->RemoveEntry(requester, &found);
    if (found && !other->IsDestroyed()) other->AfterLeave(wasTop);
    if (requester->IsDestroyed() || IsDestroyed()) return;
  }
  // Message 0 from a command of mode 2 is shared, from mode 0 exclusive; message 1 is exclusive
  // for both.
  if (message == ZEMCommandMsgRequestExclusiveMode || requester->GetStartMode() == ZEMCommandModeExclusive)
    ActivateExclusive(requester);
  else
    ActivateShared(requester);
}

void ZEMCommandSelector::ActivateExclusive(ZEMCommand* requester) {
  std::vector<ZEMCommand*> victims;
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (it->command != requester) victims.push_back(it->command);
  // Victims leave before any is cancelled, so CancelSelf finds no entry and resumes nobody. With A
  // suspended under active B and C asking, _entries becomes just C, then B and A are cancelled in
  // that order and C is activated.
  for (ZEMCommand* victim : victims) {
    victim->AddRef();
    RemoveEntry(victim);
  }
  if (Find(requester) < 0) {
    _entries.push_back({requester, true});
    requester->_selector = this;
  }
  for (ZEMCommand* victim : victims) {
    if (!victim->IsDestroyed() && !IsDestroyed()) SendNotification(victim, new ZEMNotifyCancel);
  }
  for (ZEMCommand* victim : victims) victim->Release();
  if (IsDestroyed()) return;
  const int position = Find(requester);
  // The cancellations may have removed the requester or put another command above it; then it is
  // not activated. If it was already active, no second Activate is sent.
  if (position >= 0 && position == static_cast<int>(_entries.size()) - 1) ActivateTopIfSuspended();
}

void ZEMCommandSelector::ActivateShared(ZEMCommand* requester) {
  if (!_entries.empty()) {
    Entry& top = _entries.back();
    if (top.command == requester && !top.suspended) return;  // already active
    if (top.command != requester && !top.suspended) {
      top.suspended = true;
      ZEMCommand* suspended = top.command;
      ZEMKeepAlive holdSuspended(suspended);
      SendNotification(suspended, new ZEMNotifyDesactivate);
      if (requester->IsDestroyed() || IsDestroyed()) return;
    }
  }
  // Removing first moves a command from lower down to the top instead of listing it twice. With A
  // active and B asking, A is suspended, B is pushed as suspended, and ActivateTopIfSuspended
  // clears that mark and notifies B.
  RemoveEntry(requester);
  _entries.push_back({requester, true});
  requester->_selector = this;
  ActivateTopIfSuspended();
}

void ZEMCommandSelector::ActivateTopIfSuspended() {
  if (_entries.empty() || !_entries.back().suspended) return;
  // Cleared before sending, so a nested call during Activate does not send it a second time.
  _entries.back().suspended = false;
  ZEMCommand* command = _entries.back().command;
  if (!command->IsDestroyed()) SendNotification(command, new ZEMNotifyActivate);
}

bool ZEMCommandSelector::RemoveEntry(ZEMCommand* command, bool* found) {
  const int position = Find(command);
  if (found) *found = position >= 0;
  if (position < 0) return false;
  // With three entries, removing index 2 answers true and index 1 false; found separates that
  // second case from an absent command, which also answers false.
  const bool wasTop = position == static_cast<int>(_entries.size()) - 1;
  _entries.erase(_entries.begin() + position);
  if (command->_selector == this) command->_selector = nullptr;
  return wasTop;
}

void ZEMCommandSelector::AfterLeave(bool wasTop) {
  if (_entries.empty()) {
    // Goes out whenever the last entry leaves. The cast to ZEMCommand* comes first because the
    // receiver gets a void pointer and must cast it back to that same type.
    if (ZEMCallbackManager* manager = GetCallbackManager())
      manager->DispatchCallbacks(NoMoreActivatedZEMCommand(), nullptr, static_cast<void*>(static_cast<ZEMCommand*>(this)));
    return;
  }
  if (wasTop) ActivateTopIfSuspended();
}

int ZEMCommandSelector::Find(ZEMCommand* command) const {
  for (std::size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].command == command) return static_cast<int>(i);
  return -1;
}

// Sends nothing: the commands live on without a selector, neither cancelled nor resumed.
void ZEMCommandSelector::ClearEntries() {
  for (const Entry& entry : _entries)
    if (entry.command->_selector == this) entry.command->_selector = nullptr;
  _entries.clear();
}
