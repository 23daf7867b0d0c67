#pragma once
// Small probes shared by the command library tests: commands that write what
// happens to them into one log, and a fixture that leaves the process-wide
// loop and selectors clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMCommand.h"
#include "ZEMCommandSelector.h"
#include "ZEMEventLoop.h"
#include "ZEMNotification.h"

using Log = std::vector<std::string>;

// A command that logs its analyses and status changes as "<name>:<what>".
class Probe : public ZEMCommand {
public:
  Probe(Log& log, const char* name, int mode = ZEMCommandModeUndefined, ZEMCommand* father = nullptr)
      : ZEMCommand(father, name, mode), _log(log) {}

  // What AnalyseNotification answers; an optional reaction runs first.
  int answer = ZEMNotifTransmitToFather;
  std::function<void(ZEMCommand* sender, ZEMNotification* n)> onAnalyse;
  std::function<void()> onActivate;
  bool keepAliveOnCancel = false;
  // Leaves the analyses out of the log.
  bool quiet = false;

  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* n) override {
    if (!quiet) _log.push_back(std::string(GetName().ConvertToChar()) + ":analyse:" + n->IsA());
    if (onAnalyse) onAnalyse(sender, n);
    return answer;
  }
  int Activate(ZEMCommand*, ZEMNotification*) override {
    _log.push_back(std::string(GetName().ConvertToChar()) + ":Activate");
    if (onActivate) onActivate();
    return 0;
  }
  int Desactivate(ZEMCommand*, ZEMNotification*) override {
    _log.push_back(std::string(GetName().ConvertToChar()) + ":Desactivate");
    return 0;
  }
  int Cancel(ZEMCommand* from, ZEMNotification* n) override {
    _log.push_back(std::string(GetName().ConvertToChar()) + ":Cancel");
    return keepAliveOnCancel ? 0 : ZEMCommand::Cancel(from, n);
  }
  ~Probe() override { _log.push_back(std::string(GetName().ConvertToChar()) + ":destructor"); }

private:
  Log& _log;
};

// Logs the life events of commands as "<name>:<event>" (event name without
// the "ZEMCommand" prefix and "Evt" suffix, e.g. "a:Activate").
class Watcher : public ZEMEventSubscriber {
public:
  explicit Watcher(Log& log) : _log(log) {}

  void Watch(ZEMCommand* command) {
    const std::string name = command->GetName().ConvertToChar();
    for (const char* event : {ZEMCommand::Activate(), ZEMCommand::Desactivate(), ZEMCommand::Cancel(),
                              ZEMCommand::Delete()}) {
      std::string shortName = event;
      shortName = shortName.substr(10, shortName.size() - 13);  // "ZEMCommand" ... "Evt"
      AddCallback(command, event,
                  ZEMCallbackFunction([this, name, shortName, command](const char*, void* sender, ZEMNotification*,
                                                                       void*, int) {
                    _log.push_back(name + ":" + shortName + "Evt");
                    EXPECT_EQ(sender, static_cast<void*>(command));
                  }));
    }
  }

private:
  Log& _log;
};

// Destroys what a test made and runs the loop dry, so no state leaks into
// the next test of the same process.
class CommandTest : public ::testing::Test {
protected:
  template <class T, class... Args>
  T* Make(Args&&... args) {
    T* command = new T(std::forward<Args>(args)...);
    _made.push_back(command);
    command->AddRef();  // the test's own reference, so pointers stay valid
    return command;
  }
  Probe* MakeProbe(const char* name, int mode = ZEMCommandModeUndefined, ZEMCommand* father = nullptr) {
    return Make<Probe>(log, name, mode, father);
  }
  // A quiet probe whose life events are logged too.
  Probe* MakeWatched(const char* name, int mode, ZEMCommand* father) {
    Probe* probe = MakeProbe(name, mode, father);
    probe->quiet = true;
    watcher.Watch(probe);
    return probe;
  }

  void TearDown() override {
    ZEMCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
    for (auto it = _made.rbegin(); it != _made.rend(); ++it) ZEMCommandDeletion(*it);
    ZEMEventLoop::Get().RunUntilIdle();
    for (ZEMCommand* command : _made) command->Release();
    _made.clear();
    watcher.RemoveAllSubscriptions();
  }

  Log log;
  Watcher watcher{log};

private:
  std::vector<ZEMCommand*> _made;
};
