/*
 * Runs timers, posted input, queued notifications, idle callbacks and delayed destructions from a
 * single object. RunTurn does one pass over these queues, and RunIdleCycles, RunUntilIdle and Run
 * repeat it under different stop conditions. Callbacks may change the same queues while they run,
 * so each step takes its item out, or looks it up again by identifier, before calling it. Queued
 * notifications hold references to their objects, whereas subscriptions, time-outs and pending
 * destructions hold plain pointers, which ForgetCommand must clear when a command goes.
 */
#include "ZEMEventLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "ZEMDescriptorWatch.h"

#include "ZEMBaseUnknown.h"
#include "ZEMCommand.h"
#include "ZEMNotification.h"

namespace {

// Bounds that keep a callback which re-arms itself at once from spinning a
// single call forever.
constexpr int kMaxFiringsPerCall = 10000;
constexpr int kMaxDestructionsPerTurn = 100000;

// The steady clock is used because changes to the system time do not move it.
std::int64_t RealMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ZEMEventLoop& ZEMEventLoop::Get() {
  // Never destroyed: commands still alive at exit may call back into it.
  static ZEMEventLoop* const loop = new ZEMEventLoop;
  return *loop;
}

ZEMEventLoop::ZEMEventLoop() = default;

// --- clock -----------------------------------------------------------------------

std::int64_t ZEMEventLoop::Now() const { return _realClock ? _manualNow + (RealMs() - _realOrigin) : _manualNow; }

// Now stays continuous across a switch. Going real, the manual value becomes the base and counting
// starts from this instant. Going manual, Now must be read while _realClock is still set, so the
// flag changes last.
void ZEMEventLoop::UseRealClock(bool on) {
  if (on == _realClock) return;
  if (on) {
    _realOrigin = RealMs();
  } else {
    _manualNow = Now();
  }
  _realClock = on;
}

void ZEMEventLoop::AdvanceClock(std::int64_t ms) {
  if (ms <= 0) return;
  // Here _manualNow is the base added to the elapsed real time, so raising it moves Now forward at
  // once.
  if (_realClock) {
    _manualNow += ms;
    FireDueTimeOuts(Now());
    return;
  }
  // From 0, AdvanceClock(100) with a 30 ms time-out that re-arms itself fires at 30, 60 and 90;
  // the next, due at 120, stays pending and the clock ends at 100.
  const std::int64_t target = _manualNow + ms;
  FireDueTimeOuts(target);
  _manualNow = target;
}

// --- time-outs -----------------------------------------------------------------

int ZEMEventLoop::AddTimeOut(int ms, ZEMCommand* command, void* data, ZEMApplicationCallback callback) {
  if (!callback) return 0;
  const int id = _nextId++;
  // The delay is stored unclamped because RemoveTimeOut compares it: one added with -5 is due at
  // once, but RemoveTimeOut finds it only with -5.
  _timeOuts.push_back({id, Now() + std::max(ms, 0), ms, command, data, callback});
  return id;
}

int ZEMEventLoop::RemoveTimeOut(int ms, ZEMCommand* command) {
  const auto before = _timeOuts.size();
  std::erase_if(_timeOuts, [&](const TimeOut& t) { return t.ms == ms && t.command == command; });
  return static_cast<int>(before - _timeOuts.size());
}

int ZEMEventLoop::FireDueTimeOuts(std::int64_t until) {
  int fired = 0;
  // The list is searched afresh for each firing, since a callback may add or remove time-outs.
  // Equal due times fire in the order they were added, by identifier.
  while (fired < kMaxFiringsPerCall) {
    auto next = _timeOuts.end();
    for (auto it = _timeOuts.begin(); it != _timeOuts.end(); ++it) {
      if (it->due > until) continue;
      if (next == _timeOuts.end() || it->due < next->due || (it->due == next->due && it->id < next->id)) next = it;
    }
    if (next == _timeOuts.end()) break;
    // Copied and erased before the call, so the callback can re-arm itself without touching this
    // entry.
    const TimeOut timeOut = *next;
    _timeOuts.erase(next);
    // The manual clock only moves forward here; an overdue time-out does not pull it back.
    if (!_realClock && timeOut.due > _manualNow) _manualNow = timeOut.due;
    FireTimeOut(timeOut);
    ++fired;
  }
  return fired;
}

void ZEMEventLoop::FireTimeOut(const TimeOut& timeOut) { Call(timeOut.callback, timeOut.command, timeOut.data); }

template <class Work>
void ZEMEventLoop::Guarded(Work&& work) {
  if (!_errorHandler) {
    work();
    return;
  }
  // A throw can skip the matching LeaveAnalysis, so the depth is saved here and put back before
  // the handler is told.
  const int depth = _depth;
  try {
    work();
  } catch (const std::exception& failure) {
    _depth = depth;
    _errorHandler(failure.what());
  } catch (...) {
    _depth = depth;
    _errorHandler("unknown failure");
  }
}

void ZEMEventLoop::Call(ZEMApplicationCallback callback, ZEMCommand* command, void* data) {
  if (!command) {
    Guarded([&] { callback(nullptr, data); });
    return;
  }
  if (command->IsDestroyed()) return;
  // The reference keeps the command alive until the callback returns, even if the callback drops
  // the others.
  command->AddRef();
  Guarded([&] { callback(command, data); });
  command->Release();
}

// --- idle work -----------------------------------------------------------------

int ZEMEventLoop::Subscribe(int kind, ZEMCommand* command, void* data, ZEMApplicationCallback callback) {
  if ((kind != 1 && kind != 2) || !callback) return 0;
  if (command && command->IsDestroyed()) return 0;
  const int id = _nextId++;
  _subscriptions.push_back({id, kind, command, data, callback});
  return id;
}

int ZEMEventLoop::RemoveSubscribe(int kind, ZEMCommand* command, void* data, ZEMApplicationCallback callback) {
  const auto before = _subscriptions.size();
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    return s.kind == kind && s.command == command && (!data || s.data == data) &&
           (!callback || s.callback == callback);
  });
  return static_cast<int>(before - _subscriptions.size());
}

int ZEMEventLoop::GetIdleSubscriptionCount(int kind) const {
  return static_cast<int>(
      std::count_if(_subscriptions.begin(), _subscriptions.end(), [&](const Subscription& s) { return s.kind == kind; }));
}

bool ZEMEventLoop::HasKindOneWork() const { return GetIdleSubscriptionCount(1) > 0; }

void ZEMEventLoop::RunIdleCycle() {
  std::vector<int> ids;
  for (const Subscription& s : _subscriptions)
    if (s.kind == 2) ids.push_back(s.id);
  // Working from identifiers lets callbacks add or remove subscriptions; those added during the
  // cycle wait for the next one.
  for (int id : ids) {
    auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](const Subscription& s) { return s.id == id; });
    if (it == _subscriptions.end()) continue;  // removed meanwhile
    const Subscription s = *it;
    Call(s.callback, s.command, s.data);
  }
}

// --- queues ------------------------------------------------------------------------

void ZEMEventLoop::PostInputEvent(std::function<void()> event) {
  if (event) _input.push_back(std::move(event));
}

void ZEMEventLoop::RunAsAnalysis(const std::function<void()>& work) {
  if (!work) return;
  ++_depth;
  Guarded(work);
  --_depth;
}

void ZEMEventLoop::Queue(ZEMCommand* sender, ZEMCommand* target, ZEMNotification* notification) {
  // These references keep all three objects valid until DeliverQueued or ForgetCommand gives them
  // back.
  sender->AddRef();
  target->AddRef();
  notification->AddRef();
  _notifications.push_back({sender, target, notification});
}

void ZEMEventLoop::DeliverQueued(const QueuedNotification& item) {
  if (!item.target->IsDestroyed() && !item.sender->IsDestroyed())
    Guarded([&] { ZEMCommand::Deliver(item.sender, item.target, item.notification); });
  // In DeleteAfterDispatch mode two references go: the one handed over by the sender, then the
  // queue's own. This happens even when delivery was skipped for a destroyed command.
  if (item.notification->GetDestroyMode() == ZEMNotification::DeleteAfterDispatch) item.notification->Release();
  item.notification->Release();
  item.target->Release();
  item.sender->Release();
}

void ZEMEventLoop::RequestDestruction(ZEMCommand* command) {
  // The set filters out repeated requests, while the deque keeps the order; both must change
  // together.
  if (_destructionSet.insert(command).second) _destructions.push_back(command);
}

void ZEMEventLoop::ForgetDestruction(ZEMCommand* command) {
  if (_destructionSet.erase(command)) std::erase(_destructions, command);
}

void ZEMEventLoop::ForgetCommand(ZEMCommand* command) {
  ForgetDestruction(command);
  std::erase_if(_subscriptions, [&](const Subscription& s) { return s.command == command; });
  std::erase_if(_timeOuts, [&](const TimeOut& t) { return t.command == command; });
  // Released after the queue is consistent again: a release may end an
  // object whose destruction comes back here.
  std::vector<QueuedNotification> dropped;
  for (auto it = _notifications.begin(); it != _notifications.end();) {
    if (it->target == command || it->sender == command) {
      dropped.push_back(*it);
      it = _notifications.erase(it);
    } else {
      ++it;
    }
  }
  for (const QueuedNotification& item : dropped) {
    if (item.notification->GetDestroyMode() == ZEMNotification::DeleteAfterDispatch) item.notification->Release();
    item.notification->Release();
    item.target->Release();
    item.sender->Release();
  }
}

void ZEMEventLoop::ReleaseAtTurnEnd(ZEMBaseUnknown* object) {
  if (object) _cleaner.push_back(object);
}

int ZEMEventLoop::RunDestructions() {
  int count = 0;
  // Destructions go first, and the cleaner gets one object at a time once they are done, so a
  // destruction requested by a release runs before the next release. Work beyond the bound stays
  // queued.
  while ((!_destructions.empty() || !_cleaner.empty()) && count < kMaxDestructionsPerTurn) {
    if (!_destructions.empty()) {
      ZEMCommand* command = _destructions.front();
      _destructions.pop_front();
      // Taken out of both containers before the deletion, so neither still holds the pointer while
      // the command goes.
      _destructionSet.erase(command);
      ZEMCommandDeletion(command);
    } else {
      ZEMBaseUnknown* object = _cleaner.front();
      _cleaner.erase(_cleaner.begin());
      object->Release();
    }
    ++count;
  }
  return count;
}

// --- turns -------------------------------------------------------------------------

bool ZEMEventLoop::HasPendingWork() const {
  // Time-outs and kind 2 subscriptions are left out, so RunUntilIdle can answer true while both
  // remain.
  return !_input.empty() || !_notifications.empty() || HasKindOneWork() || !_destructions.empty() ||
         !_cleaner.empty();
}

int ZEMEventLoop::RunTurn() {
  int handled = ZEMDescriptorWatch::Poll(0);
  handled += FireDueTimeOuts(Now());

  // Only what was queued before each step; later arrivals wait a turn.
  for (std::size_t n = _input.size(); n > 0 && !_input.empty(); --n) {
    std::function<void()> event = std::move(_input.front());
    _input.pop_front();
    Guarded(event);
    ++handled;
  }
  // The count is fixed at the start, but the queue is tested too, because a delivery may lead
  // ForgetCommand to drop entries.
  for (std::size_t n = _notifications.size(); n > 0 && !_notifications.empty(); --n) {
    const QueuedNotification item = _notifications.front();
    _notifications.pop_front();
    DeliverQueued(item);
    ++handled;
  }
  std::vector<int> once;
  for (const Subscription& s : _subscriptions)
    if (s.kind == 1) once.push_back(s.id);
  for (int id : once) {
    auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](const Subscription& s) { return s.id == id; });
    if (it == _subscriptions.end()) continue;
    const Subscription s = *it;
    // Erased before the call: a callback that subscribes again gets a new identifier, absent from
    // this list, and runs next turn.
    _subscriptions.erase(it);
    Call(s.callback, s.command, s.data);
    ++handled;
  }
  handled += RunDestructions();

  // Judged after the destructions, since these may queue new work. RunIdleCycles reads this flag
  // to count cycles.
  _lastTurnRanIdle = _input.empty() && _notifications.empty() && !HasKindOneWork();
  if (_lastTurnRanIdle) RunIdleCycle();
  return handled;
}

int ZEMEventLoop::RunIdleCycles(int n, int maxExtraTurns) {
  int ran = 0;
  // Turns kept busy by queued work do not count as cycles: with n = 3 and 1000 extra turns, it
  // gives up after 1003 turns.
  for (int turns = 0; ran < n && turns < n + maxExtraTurns; ++turns) {
    RunTurn();
    if (_lastTurnRanIdle) ++ran;
  }
  return ran;
}

bool ZEMEventLoop::RunUntilIdle(int maxTurns) {
  for (int i = 0; i < maxTurns; ++i) {
    RunTurn();
    if (!HasPendingWork()) return true;
  }
  return false;
}

int ZEMEventLoop::Run() {
  UseRealClock(true);
  // A quit requested before Run ends it without a single turn.
  while (!_quit) {
    RunTurn();
    if (_quit) break;
    // A kind 2 subscription keeps the loop turning without any sleep.
    if (HasPendingWork() || GetIdleSubscriptionCount(2) > 0) continue;
    const bool watching = ZEMDescriptorWatch::GetCount() > 0;
    if (_timeOuts.empty() && !watching) break;  // nothing can happen any more
    // -1 stands for no time-out, which makes the poll below wait until a descriptor is ready.
    std::int64_t wait = -1;
    if (!_timeOuts.empty()) {
      std::int64_t earliest = _timeOuts.front().due;
      for (const TimeOut& t : _timeOuts) earliest = std::min(earliest, t.due);
      wait = std::max<std::int64_t>(earliest - Now(), 0);
    }
    if (watching) {
      // The cap keeps a distant due time within int; waking early only costs another turn.
      ZEMDescriptorWatch::Poll(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
    } else if (wait > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
  }
  _quit = false;  // the request is consumed
  return 0;
}
