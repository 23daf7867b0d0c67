/*
 * Runs the command tree: links commands, carries notifications up through fathers, turns life
 * notifications into virtual calls and events, and tears branches down. SendNotification and
 * RequestStatusChange either queue on the event loop or call Deliver, which lets the target react,
 * then uses RunAnalysis on it and, for other notifications, on its fathers until one handles it.
 * Destruction goes through DestroyNow or the destructor into Bury, with _dying set early to turn
 * away new work. A cancelled command leaves its selector before Cancel runs, and the selector
 * picks who resumes afterwards.
 */
#include "ZEMCommand.h"

#include <algorithm>

#include "ZEMCallbackManager.h"
#include "ZEMCommandSelector.h"
#include "ZEMCommandStandardMsg.h"
#include "ZEMEventLoop.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"
#include "ZEMNotifyActivate.h"
#include "ZEMNotifyCancel.h"
#include "ZEMNotifyDesactivate.h"
#include "ZEMRecord.h"
#include "ZEMSysLastCommands.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMCommand, Component, ZEMEventSubscriber, "Command");

namespace {

// The counter is shared by all commands and its first value is 1, so 0 stays free to mean failure
// and later subscriptions sort after earlier ones in _analyse.
int NextAnalyseCookie() {
  static int next = 0;
  return ++next;
}

// Hands the notification's ownership back per its destroy mode.
void Dispose(ZEMNotification* notification) {
  if (notification && notification->GetDestroyMode() == ZEMNotification::DeleteAfterDispatch)
    notification->Release();
}

const char* EventName(const char* name) {
  ZEMMetaClass::DeclareEvent(name);
  return name;
}

}  // namespace

ZEMCommand::ZEMCommand(const ZEMString& name, int startMode) : _name(name), _startMode(startMode) {}

ZEMCommand::ZEMCommand(ZEMCommand* father, const ZEMString& name, int startMode)
    : _name(name), _startMode(startMode) {
  SetFather(father);
}

ZEMCommand::~ZEMCommand() {
  // Reached without the platform's destruction (last reference released):
  // still tell the watchers and leave the tree, so nothing keeps a pointer.
  if (!_dying) {
    _dying = true;
    if (!_deleteSent) {
      _deleteSent = true;
      SendLifeEvent(Delete(), true);
    }
  }
  // (A selector's own destructor has already let go of its commands.)
  Bury();
  _analyse.clear();
}

// --- tree -------------------------------------------------------------------

void ZEMCommand::SetFather(ZEMCommand* father) {
  if (father == _father) return;
  if (father) {
    if (father->_dying || _dying) return;
    // With A the father of B, A.SetFather(B) climbs from B to A, meets this and returns with the
    // tree unchanged.
    for (ZEMCommand* up = father; up; up = up->_father)
      if (up == this) return;  // would make a cycle
  }
  DetachFromFather();
  _father = father;
  if (_father) _father->_children.push_back(this);
}

ZEMCommand* ZEMCommand::GetChild(int position) const {
  if (position < 1 || position > GetChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(position - 1)];
}

void ZEMCommand::DetachFromFather() {
  if (!_father) return;
  // It stands once among them (attaching detaches first).
  auto& siblings = _father->_children;
  if (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end()) siblings.erase(it);
  _father = nullptr;
}

// --- analysis -----------------------------------------------------------------

int ZEMCommand::AnalyseNotification(ZEMCommand*, ZEMNotification*) { return ZEMNotifTransmitToFather; }

int ZEMCommand::AddAnalyseNotificationCB(ZEMCommand* from, const char* className, ZEMCommandMethod method,
                                         void* data) {
  if (!className || !*className || !method || _dying) return 0;
  const int cookie = NextAnalyseCookie();
  // The sender is kept twice: the raw pointer is for comparing, the weak reference tells whether
  // that sender still lives, since a later object may reuse its address.
  _analyse.emplace(cookie, AnalyseEntry{from, ZEMSysWeakRef(from), className, method, nullptr, data});
  return cookie;
}

int ZEMCommand::AddAnalyseNotificationCB(ZEMCommand* from, const char* className, ZEMAnalyseFunction function,
                                         void* data) {
  if (!className || !*className || !function || _dying) return 0;
  const int cookie = NextAnalyseCookie();
  _analyse.emplace(cookie, AnalyseEntry{from, ZEMSysWeakRef(from), className, nullptr, std::move(function), data});
  return cookie;
}

// A null from matches only the callbacks registered for any sender, not every callback; a null
// className matches all classes of that sender.
int ZEMCommand::RemoveAnalyseNotificationCB(ZEMCommand* from, const char* className) {
  int removed = 0;
  for (auto it = _analyse.begin(); it != _analyse.end();) {
    if (it->second.from == from && (!className || it->second.className == className)) {
      it = _analyse.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

HRESULT ZEMCommand::RemoveAnalyseNotificationCB(int cookie) { return _analyse.erase(cookie) ? S_OK : E_FAIL; }

int ZEMCommand::RunAnalysis(ZEMCommand* sender, ZEMNotification* notification) {
  // Callbacks added during this analysis are not run in it; removed ones are
  // skipped (looked up again before each call).
  std::vector<int> cookies;
  cookies.reserve(_analyse.size());
  for (const auto& entry : _analyse) cookies.push_back(entry.first);

  bool handled = false;
  for (int cookie : cookies) {
    auto it = _analyse.find(cookie);
    if (it == _analyse.end()) continue;
    const AnalyseEntry& entry = it->second;
    if (entry.from && (entry.from != sender || !entry.fromRef.IsAlive())) continue;
    if (!notification->IsAKindOf(entry.className.c_str())) continue;
    // One match is enough to consume the notification, as callbacks have no answer to give; the
    // remaining matches still run, but AnalyseNotification does not.
    handled = true;
    // Copied out because the callback may remove its own subscription, which destroys the entry
    // being read.
    ZEMCommandMethod method = entry.method;
    ZEMAnalyseFunction function = entry.function;
    void* data = entry.data;
    if (method)
      (this->*method)(sender, notification, data);
    else
      function(sender, notification, data);
    if (_dying) return ZEMNotifDontTransmitToFather;
  }
  if (handled) return ZEMNotifDontTransmitToFather;
  return AnalyseNotification(sender, notification);
}

void ZEMCommand::Deliver(ZEMCommand* sender, ZEMCommand* target, ZEMNotification* notification) {
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  ZEMKeepAlive holdNotification(notification);
  ZEMKeepAlive holdSender(sender);
  loop.EnterAnalysis();

  if (target->React(sender, notification)) {
    // A life notification stops at its target, which has reacted already.
    if (!target->_dying) {
      ZEMKeepAlive holdTarget(target);
      target->RunAnalysis(sender, notification);
    }
    loop.LeaveAnalysis();
    return;
  }

  const bool request = dynamic_cast<ZEMCommandStandardMsg*>(notification) != nullptr;
  bool triedDefaultSelector = false;
  ZEMCommand* current = target;
  // The walk owns one reference on the current command and takes the next one's before giving it
  // up, since a callback may destroy either.
  current->AddRef();
  while (current) {
    ZEMCommand* next = nullptr;
    if (!current->_dying && current->RunAnalysis(sender, notification) == ZEMNotifTransmitToFather &&
        !current->_dying) {
      next = current->_father;
      // A status request that no selector of the chain took goes to the
      // default selector.
      if (!next && request && !triedDefaultSelector) {
        // Tried once, or a default selector that refuses the request could be asked again after
        // its own fathers. For A under B with no selector, B answers 0, then the default selector
        // is asked.
        triedDefaultSelector = true;
        ZEMCommandSelector* fallback = ZEMCommandSelector::GetDefaultCommandSelectorInstance();
        if (fallback != current && fallback != sender) next = fallback;
      }
    }
    if (next) next->AddRef();
    current->Release();
    current = next;
  }
  loop.LeaveAnalysis();
}

// Every return but the one for a null notification settles ownership: failures and finished
// deliveries dispose of it here, a queued one is left to the loop.
HRESULT ZEMCommand::SendNotification(ZEMCommand* target, ZEMNotification* notification) {
  if (!notification) return E_POINTER;
  if (!target) {
    Dispose(notification);
    return E_POINTER;
  }
  if (target->_dying) {
    Dispose(notification);
    return E_FAIL;
  }
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  if (target == this && loop.GetAnalysisDepth() > 0) {
    loop.Queue(this, target, notification);
    return S_FALSE;
  }
  Deliver(this, target, notification);
  Dispose(notification);
  return S_OK;
}

// --- life notifications ---------------------------------------------------------

bool ZEMCommand::React(ZEMCommand* sender, ZEMNotification* notification) {
  ZEMKeepAlive hold(this);
  if (dynamic_cast<ZEMNotifyCancel*>(notification)) {
    CancelSelf(sender, notification);
    return true;
  }
  if (dynamic_cast<ZEMNotifyActivate*>(notification)) {
    if (!_dying) {
      _canceled = false;
      ZEMSysNoteActiveCommand(this);
      Activate(sender, notification);
      // The override may have destroyed the command, hence the second test. Activate() without
      // arguments is the static event name, not the virtual operation.
      if (!_dying) SendLifeEvent(Activate());
    }
    return true;
  }
  if (dynamic_cast<ZEMNotifyDesactivate*>(notification)) {
    if (!_dying) {
      ZEMSysNoteStoppedCommand(this);
      Desactivate(sender, notification);
      if (!_dying) SendLifeEvent(Desactivate());
    }
    return true;
  }
  return false;
}

void ZEMCommand::CancelSelf(ZEMCommand* sender, ZEMNotification* notification) {
  if (_dying || _canceled) return;  // one cancellation per activation
  _canceled = true;
  ZEMSysNoteStoppedCommand(this);
  // Kept in a local because RemoveEntry clears _selector. The entry goes before Cancel runs, so a
  // destruction inside it finds no selector to leave, and the next command resumes once, after the
  // cancel event.
  ZEMCommandSelector* selector = _selector;
  ZEMKeepAlive holdSelector(selector);
  bool wasTop = false;
  bool found = false;
  if (selector) wasTop = selector->RemoveEntry(this, &found);
  Cancel(sender, notification);
  if (!_dying) SendLifeEvent(Cancel());
  if (selector && found && !selector->IsDestroyed()) selector->AfterLeave(wasTop);
}

int ZEMCommand::Activate(ZEMCommand*, ZEMNotification*) { return 0; }

ZEMCommandGlobalUndo* ZEMCommand::GetGlobalUndo() { return nullptr; }
int ZEMCommand::Desactivate(ZEMCommand*, ZEMNotification*) { return 0; }

int ZEMCommand::Cancel(ZEMCommand*, ZEMNotification*) {
  RequestDelayedDestruction();
  return 0;
}

void ZEMCommand::SendLifeEvent(const char* eventName, bool fromDestructor) {
  // A destructor cannot ask overrides; without a manager nobody listens.
  ZEMCallbackManager* manager = fromDestructor ? GetExistingCallbackManager() : GetCallbackManager();
  if (manager)
    manager->DispatchCallbacks(eventName, nullptr, static_cast<void*>(this));
}

const char* ZEMCommand::Activate() {
  static const char* const name = EventName("ZEMCommandActivateEvt");
  return name;
}
const char* ZEMCommand::Desactivate() {
  static const char* const name = EventName("ZEMCommandDesactivateEvt");
  return name;
}
const char* ZEMCommand::Cancel() {
  static const char* const name = EventName("ZEMCommandCancelEvt");
  return name;
}
const char* ZEMCommand::Delete() {
  static const char* const name = EventName("ZEMCommandDeleteEvt");
  return name;
}

// --- status requests ------------------------------------------------------------

HRESULT ZEMCommand::RequestStatusChange(int message, ZEMCommand* target) {
  if (_dying) return E_FAIL;
  // A given target wins, then the father, then the default selector; a default selector without a
  // father would find itself here and gets E_FAIL.
  ZEMCommand* destination = target ? target : _father;
  if (!destination) destination = ZEMCommandSelector::GetDefaultCommandSelectorInstance();
  if (!destination || destination == this || destination->_dying) return E_FAIL;
  auto* request = new ZEMCommandStandardMsg(message);
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  // Unlike SendNotification, this queues for any destination, so a callback's request does not
  // change the focus under the analysis that called it.
  if (loop.GetAnalysisDepth() > 0) {
    loop.Queue(this, destination, request);
    return S_FALSE;
  }
  Deliver(this, destination, request);
  Dispose(request);
  return S_OK;
}

// --- destruction ----------------------------------------------------------------

void ZEMCommand::RequestDelayedDestruction() {
  if (_dying) return;
  ZEMEventLoop::Get().RequestDestruction(this);
}

int ZEMCommand::LogicalDeath() {
  Bury();
  return 0;
}

// Can run twice for one command, and again from the destructor: each step empties what it works
// on, so a repeat finds no selector, child or father.
void ZEMCommand::Bury() {
  if (_selector) {
    ZEMCommandSelector* selector = _selector;
    ZEMKeepAlive holdSelector(selector);
    bool found = false;
    const bool wasTop = selector->RemoveEntry(this, &found);
    if (found && !selector->IsDestroyed()) selector->AfterLeave(wasTop);
  }
  // Children die with their father, last attached first.
  while (!_children.empty()) {
    ZEMCommand* child = _children.back();
    child->DestroyNow();
    // A live child has normally removed itself through its own Bury. One already dying returns
    // from DestroyNow at once and would stay last, making the loop endless. Only the pointer is
    // compared, as the child may be gone.
    if (!_children.empty() && _children.back() == child) _children.pop_back();
  }
  DetachFromFather();
  ZEMEventLoop::Get().ForgetCommand(this);
}

void ZEMCommand::DestroyNow() {
  if (_dying) return;
  // Set before anything else, so a callback or a child that comes back to DestroyNow returns at
  // once.
  _dying = true;
  // Keeps the memory until this method ends, since the Release below may drop the last other
  // reference.
  ZEMKeepAlive hold(this);
  ZEMEventLoop::Get().ForgetDestruction(this);
  if (!_deleteSent) {
    _deleteSent = true;
    SendLifeEvent(Delete());
  }
  LogicalDeath();
  // Needed when a LogicalDeath override skips the base: the commands would keep a _selector
  // pointing at this one.
  if (_isSelector)
    if (auto* selector = dynamic_cast<ZEMCommandSelector*>(this)) selector->ClearEntries();
  Bury();  // in case an override did not end with the base
  _analyse.clear();
  if (!_birthReleased) {
    _birthReleased = true;
    Release();
  }
}

void ZEMCommandDeletion(ZEMCommand* command) {
  if (command) command->DestroyNow();
}

// --- capture and replay ------------------------------------------------------------

int ZEMCommand::IsReplay() const {
  ZEMRecord* record = ZEMRecord::GetMain();
  return record ? record->IsReplay() : 0;
}

int ZEMCommand::IsCapture() const {
  ZEMRecord* record = ZEMRecord::GetMain();
  return record ? record->IsCapture() : 0;
}
