#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include "ZEMCommandExport.h"

class ZEMBaseUnknown;
class ZEMCommand;
class ZEMNotification;

// Idle and time-out callbacks: (the command given when subscribing, data).
using ZEMApplicationCallback = void (*)(ZEMCommand* command, void* data);

// The process-wide event loop. It exists without any application object, so
// that queued notifications and delayed destructions work everywhere; the
// application's idle subscriptions and timers live here too.
//
// One turn (RunTurn):
//   1. time-outs that are due on the loop's clock fire, earliest first;
//   2. the input events posted before this step run, in order;
//   3. the notifications queued before this step are delivered, in order
//      (those queued meanwhile wait for the next turn);
//   4. idle subscriptions of kind 1 made before this step are called once
//      and dropped;
//   5. delayed destructions, then the objects handed to the cleaner are
//      released (repeated until none is left);
//   6. when nothing is queued any more (input, notification, kind 1), one
//      idle cycle: every idle subscription of kind 2 is called once.
// The clock is manual (starts at 0, moved by AdvanceClock) unless
// UseRealClock(true) is called; Run uses the real monotonic clock.
class ExportedByZEMCommand ZEMEventLoop {
public:
  static ZEMEventLoop& Get();

  // --- driving -----------------------------------------------------------
  // Answers how many queued items the turn handled (idle calls not counted).
  int RunTurn();
  // Runs turns until n idle cycles have run (at most n + maxExtraTurns
  // turns); answers the number of idle cycles run.
  int RunIdleCycles(int n, int maxExtraTurns = 1000);
  // Runs turns until one ends with nothing queued: true, or false when
  // maxTurns turns were not enough (work that keeps coming back).
  bool RunUntilIdle(int maxTurns = 1000);
  // The host's loop: turns until RequestQuit, or until nothing can happen
  // any more (nothing queued, no idle subscription, no time-out). Sleeps
  // only to wait for the next time-out. Answers 0.
  int Run();
  void RequestQuit() { _quit = true; }
  bool IsQuitRequested() const { return _quit; }

  // --- clock -------------------------------------------------------------
  std::int64_t Now() const;
  // Moves the manual clock forward by ms (negative is ignored), firing the
  // time-outs that fall due, each with the clock at its due time.
  void AdvanceClock(std::int64_t ms);
  void UseRealClock(bool on);
  bool UsesRealClock() const { return _realClock; }

  // --- input ---------------------------------------------------------------
  void PostInputEvent(std::function<void()> event);
  // Runs work as though a notification were being analysed, which is where
  // widget callbacks run: self-notifications and status requests made in it
  // wait for the next turn. For drivers and tests acting as the user.
  void RunAsAnalysis(const std::function<void()>& work);

  // --- idle work and time-outs (ZEMApplication forwards here) ---------------
  // kind 1: called once at the next turn; kind 2: once per idle cycle until
  // removed. Answers an identifier (> 0), 0 for another kind or no callback.
  int Subscribe(int kind, ZEMCommand* command, void* data, ZEMApplicationCallback callback);
  // Removes the subscriptions of that kind and command whose data and
  // callback match (a null data or callback matches any); answers how many.
  int RemoveSubscribe(int kind, ZEMCommand* command, void* data = nullptr,
                      ZEMApplicationCallback callback = nullptr);
  // A one-shot time-out ms milliseconds from now (negative counts as 0).
  int AddTimeOut(int ms, ZEMCommand* command, void* data, ZEMApplicationCallback callback);
  // Removes the pending time-outs of that delay and command; answers how many.
  int RemoveTimeOut(int ms, ZEMCommand* command);

  // --- failures ------------------------------------------------------------
  // A callback, input event, analysed work or notification delivery that
  // the loop runs and that fails (throws) is stopped there; the loop goes on
  // with the next item after telling the handler, with the failure's text.
  // Without a handler the failure goes on up to the loop's caller.
  using UnhandledErrorHandler = void (*)(const char* what);
  void SetUnhandledErrorHandler(UnhandledErrorHandler handler) { _errorHandler = handler; }
  UnhandledErrorHandler GetUnhandledErrorHandler() const { return _errorHandler; }

  // --- the cleaner ---------------------------------------------------------
  // Takes over one reference of object and releases it at the end of the
  // current turn (with the delayed destructions).
  void ReleaseAtTurnEnd(ZEMBaseUnknown* object);

  // --- state ---------------------------------------------------------------
  // Number of notifications being analysed right now (nesting depth).
  int GetAnalysisDepth() const { return _depth; }
  int GetQueuedNotificationCount() const { return static_cast<int>(_notifications.size()); }
  int GetDelayedDestructionCount() const { return static_cast<int>(_destructions.size()); }
  int GetIdleSubscriptionCount(int kind) const;
  int GetTimeOutCount() const { return static_cast<int>(_timeOuts.size()); }
  // Something is queued: input, notifications, kind 1 idle work, delayed
  // destructions or objects for the cleaner.
  bool HasPendingWork() const;

  ZEMEventLoop(const ZEMEventLoop&) = delete;
  ZEMEventLoop& operator=(const ZEMEventLoop&) = delete;

private:
  friend class ZEMCommand;
  ZEMEventLoop();
  ~ZEMEventLoop() = default;  // never called: the loop lives for the whole process

  struct QueuedNotification {
    ZEMCommand* sender;
    ZEMCommand* target;
    ZEMNotification* notification;
  };
  struct Subscription {
    int id;
    int kind;
    ZEMCommand* command;
    void* data;
    ZEMApplicationCallback callback;
  };
  struct TimeOut {
    int id;
    std::int64_t due;
    int ms;
    ZEMCommand* command;
    void* data;
    ZEMApplicationCallback callback;
  };

  // For ZEMCommand: references are taken on all three.
  void Queue(ZEMCommand* sender, ZEMCommand* target, ZEMNotification* notification);
  void EnterAnalysis() { ++_depth; }
  void LeaveAnalysis() { --_depth; }
  void RequestDestruction(ZEMCommand* command);
  // A command is going: its delayed destruction, idle work, time-outs and
  // queued notifications are dropped.
  void ForgetCommand(ZEMCommand* command);
  void ForgetDestruction(ZEMCommand* command);

  void DeliverQueued(const QueuedNotification& item);
  int FireDueTimeOuts(std::int64_t until);
  void FireTimeOut(const TimeOut& timeOut);
  void Call(ZEMApplicationCallback callback, ZEMCommand* command, void* data);
  // Runs work; a failure goes to the handler (see SetUnhandledErrorHandler).
  template <class Work>
  void Guarded(Work&& work);
  int RunDestructions();
  void RunIdleCycle();
  bool HasKindOneWork() const;

  std::deque<std::function<void()>> _input;
  std::deque<QueuedNotification> _notifications;
  std::deque<ZEMCommand*> _destructions;
  // The same commands: a request, a forgetting and a turn cost the same
  // however many are pending.
  std::unordered_set<ZEMCommand*> _destructionSet;
  std::vector<ZEMBaseUnknown*> _cleaner;
  std::vector<Subscription> _subscriptions;
  std::vector<TimeOut> _timeOuts;
  int _nextId = 1;
  int _depth = 0;
  bool _quit = false;
  bool _lastTurnRanIdle = false;
  bool _realClock = false;
  UnhandledErrorHandler _errorHandler = nullptr;
  std::int64_t _manualNow = 0;
  std::int64_t _realOrigin = 0;
};
