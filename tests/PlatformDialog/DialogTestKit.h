#pragma once
// Shared pieces of the dialog toolkit tests: a command that records the
// notifications reaching it, and a fixture that resets the process-wide
// toolkit state and destroys what a test leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMCommand.h"
#include "ZEMDialog.h"
#include "ZEMDlgToolBar.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNotification.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestSupport.h"

using Log = std::vector<std::string>;

// Logs "<own name>:<notification class>@<sender name>" for every
// notification it analyses, then answers `answer` (0 passes it to the
// father). `onNotification` runs before the answer.
class Recorder : public ZEMCommand {
public:
  Recorder(Log& log, const char* name, ZEMCommand* father = nullptr)
      : ZEMCommand(father, ZEMString(name)), _log(log) {}

  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override {
    _log.push_back(std::string(GetName().str()) + ":" + notification->IsA() + "@" +
                   (sender ? sender->GetName().str() : std::string("null")));
    if (onNotification) onNotification(sender, notification);
    return answer;
  }

  int answer = 1;
  std::function<void(ZEMCommand*, ZEMNotification*)> onNotification;

private:
  Log& _log;
};

// Each test on settings of its own: the toolbars keep their dock states there.
class DialogTest : public ZEMIsolatedTest {
protected:
  void SetUp() override {
    ZEMInteractiveApplication::ClearMessageBoxAnswers();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    ZEMInteractiveApplication::ResetDrag();
    ZEMDlgToolBar::LockToolBars(0);
  }
  void TearDown() override {
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it)
      if (auto* command = dynamic_cast<ZEMCommand*>(it->Get())) ZEMCommandDeletion(command);
    ZEMApplication::RunUntilIdle();
  }

  // A top-level object the fixture destroys at the end unless the test did.
  template <class T, class... Args>
  T* Make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    _owned.emplace_back(static_cast<ZEMBaseUnknown*>(object));
    return object;
  }
  Recorder* MakeRecorder(const char* name, ZEMCommand* father = nullptr) {
    return Make<Recorder>(log, name, father);
  }

  Log log;

private:
  std::vector<ZEMSysWeakRef> _owned;
};
