// The progress panel of a scheduled task, on the manual clock: when it
// shows, its two forms, the completed and time-left lines, the interrupt
// button, the failures of Schedule, nested tasks, and a panel that has gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZEMDialogDriver.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgProgress.h"
#include "ZEMEventLoop.h"
#include "ZEMExtIProgressTask.h"
#include "ZEMIProgressTaskUI.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMInterruptButton.h"
#include "ZEMProgressTaskPanel.h"
#include "ZEMTaskController.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"
#include "ZEMTimes.h"

namespace {

using Work = std::function<HRESULT(ZEMIProgressTaskUI*, void*)>;

// A task whose work is the test's.
class TstTask : public ZEMExtIProgressTask {
public:
  // Keeps the catalog pointer without copying the text, so it must outlive the task; the default
  // literal does.
  explicit TstTask(Work work, const char* catalog = "TstTask") : _work(std::move(work)), _catalog(catalog) {}
  HRESULT PerformTask(ZEMIProgressTaskUI* ui, void* data) override { return _work(ui, data); }
  // The name picks the message catalogue the panel reads its texts from; the fixture writes one
  // under the default "TstTask".
  HRESULT GetCatalogName(ZEMString* name) override {
    *name = ZEMString(_catalog);
    return 0;
  }
  HRESULT GetIcon(ZEMString* icon) override {
    *icon = ZEMString("I_TstTask");
    return 0;
  }

private:
  Work _work;
  const char* _catalog;
};

// The tests fill this by position, as in {c.interruptible, 1, 0, c.delay}, so a field added or
// moved in the middle silently shifts their values.
struct Options {
  // Three values matter in the cases below: 0 gives no button and ignores the delay, 1 gives a
  // button, 2 gives no button but keeps the delay.
  unsigned char interruptible = 1;
  unsigned char refresh = 1;
  unsigned char reduced = 0;
  // Milliseconds; 0 has the panel visible before the work begins.
  double delay = 0;
  ZEMTaskController::ZEMAfrProgressTaskInterruptMode mode = ZEMTaskController::ZEMAfrProgressTaskInterrupt;
};

// Runs the work to its end before returning, which is why the lambdas can capture the test's
// locals by reference. The result is what the work returned, or the controller's own failure code.
HRESULT Schedule(const Work& work, const Options& options = {}, void* data = nullptr) {
  auto* task = new TstTask(work);
  HRESULT hr;
  {
    // A controller takes a single task, so each call makes a fresh one. Its scope closes before
    // the task is released and the loop is drained.
    ZEMTaskController controller;
    hr = controller.Schedule(task, options.interruptible, data, options.refresh, options.reduced, options.delay,
                             options.mode);
  }
  task->Release();
  // Lets the loop finish what the task left pending, such as the deletion of a panel, so that the
  // next case of a table starts without it.
  ZEMEventLoop::Get().RunUntilIdle();
  return hr;
}

// The current panel is shared state of the controller class: null once the outermost task has
// ended, and null right after ZEMTaskController::Interrupt(). Tests therefore read it from inside
// the work.
ZEMProgressTaskPanel* Panel() { return ZEMTaskController::GetCurrentPanel(); }

std::string Text(ZEMDialog* widget) { return widget ? widget->GetTitle().ToUTF8() : "<none>"; }
std::string Line(const char* name) { return Text(Panel()->FindChild(ZEMString(name))); }
// False both for a hidden panel and for no panel at all.
bool Shown() { return Panel() && Panel()->GetVisibility() == ZEMDlgShow; }

class ProgressPanelTest : public ZEMIsolatedTest {
protected:
  ProgressPanelTest() {
    // Has to come before any Schedule, which fails when there is neither a main window nor an
    // interactive application.
    _frame.Main();
    // Parameters laid bare: "<completed>" and the eight of the time left.
    WriteMsgCatalog("ZEMInterruptPanel",
                    "Completed.Value = \"/p1\";\n"
                    "TimeRemaining.Value = \"/p1|/p2|/p3|/p4|/p5|/p6|/p7|/p8\";\n"
                    "StopButton.Title = \"Stop\";\n"
                    "InterruptButton.Title = \"Interrupt\";\n");
    // Gives no comment text on purpose: BothFormsAsBuilt expects a comment label of blanks, beside
    // the title "Counting" and the object "Part1".
    WriteMsgCatalog("TstTask", "ProgressTaskUI.Title = \"Counting\";\nProgressTaskUI.ObjectName = \"Part1\";\n");
  }
  ZEMTestMainFrame _frame;
};

TEST_F(ProgressPanelTest, ShowsAtOnceOrAtTheFirstPollAfterItsDelay) {
  struct Case {
    unsigned char interruptible;
    double delay;
    std::vector<int> polls;  // ms after the start
    int shownAt;             // the first poll that finds it shown, -1 at once, -2 never
    bool button;
  };
  // The delay must be exceeded, not just reached: with 5000 the poll at 5000 finds the panel
  // hidden and the one at 5001 finds it shown. The first row shows at once in spite of its delay,
  // and the last ends at 4000, before its delay is over.
  const Case cases[] = {
      {0, 5000, {1000}, -1, false},
      {1, 5000, {1000, 5000, 5001, 6000}, 5001, true},
      {1, 0, {10}, -1, true},
      {2, 5000, {4999, 7000}, 7000, false},
      {1, 5000, {4000}, -2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "interruptible " << int(c.interruptible) << " delay " << c.delay);
    int shownAt = -2;
    bool button = false;
    Schedule(
        [&](ZEMIProgressTaskUI* ui, void*) {
          // Looked at before any poll, so -1 means the panel was visible when the work began.
          if (Shown()) shownAt = -1;
          button = Panel()->FindChild(ZEMString("task_interrupt")) != nullptr;
          int now = 0;
          for (int at : c.polls) {
            // The polls are absolute times but the clock moves by differences: 1000, 5000, 5001
            // and 6000 advance it by 1000, 4000, 1 and 999.
            ZEMEventLoop::Get().AdvanceClock(at - now);
            now = at;
            // Starts at 9, a value no answer has, so a call that writes nothing fails the check
            // for 0.
            unsigned char interrupted = 9;
            ui->IsInterrupted(&interrupted);
            EXPECT_EQ(interrupted, 0);
            // Records the first poll that finds the panel; once shownAt has left -2, later polls
            // don't overwrite it.
            if (shownAt == -2 && Shown()) shownAt = at;
          }
          return S_OK;
        },
        {c.interruptible, 1, 0, c.delay});
    EXPECT_EQ(shownAt, c.shownAt);
    EXPECT_EQ(button, c.button);
  }
}

TEST_F(ProgressPanelTest, CompletedAndTimeLeftFollowTheSteps) {
  struct Case {
    int minimum, maximum, position, elapsedMs;
    const char* completed;
    const char* left;
  };
  // Time left is elapsed * (maximum - position) / (position - minimum): 20 of 80 after 30000 ms
  // leaves 30000 * 60 / 20 = 90000 ms, 1 min 30 sec. At position 0 there is nothing to divide by
  // and 0 sec is expected. The saturated row is 4294967295 ms, 4294967 whole seconds, which is
  // 1193 hr 2 min 47 sec. The seventh parameter is a blank when there are hours, the eighth when
  // there are minutes.
  const Case cases[] = {
      {0, 100, 25, 3000, "25", "||||9|sec||"},
      {0, 100, 0, 3000, "0", "||||0|sec||"},
      {0, 80, 20, 30000, "25", "||1|min|30|sec|| "},
      {0, 100, 50, 7200000, "50", "2|hr|||0|sec| |"},
      {0, 100, 100, 5000, "100", "||||0|sec||"},
      {10, 20, 15, 1000, "50", "||||1|sec||"},
      // Outside the range: clamped, never a negative time.
      {0, 100, 150, 5000, "100", "||||0|sec||"},
      {0, 100, -50, 5000, "0", "||||0|sec||"},
      // Saturated at the 32-bit maximum of milliseconds.
      {0, 1000000000, 1, 100000, "0", "1193|hr|2|min|47|sec| | "},
      // No range: both lines empty, no division.
      {5, 5, 5, 1000, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minimum << ".." << c.maximum << " at " << c.position);
    std::string completed, left;
    int barPosition = -1;
    Schedule([&](ZEMIProgressTaskUI* ui, void*) {
      ui->SetRange(c.minimum, c.maximum);
      // The clock moves before SetProgress, because the time left is worked out from the time
      // elapsed at that call.
      ZEMEventLoop::Get().AdvanceClock(c.elapsedMs);
      ui->SetProgress(c.position);
      completed = Line("completed_label");
      left = Line("remaining_label");
      barPosition = static_cast<ZEMDlgProgress*>(Panel()->FindChild(ZEMString("task_progress")))->GetPos();
      return S_OK;
    });
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(left, c.left);
    // The bar keeps the position as given, even 150 or -50 in a range of 0 to 100; the clamping
    // concerns the two text lines.
    EXPECT_EQ(barPosition, c.position);
  }
}

TEST_F(ProgressPanelTest, AnInvertedRangeHidesThePanel) {
  // Both start at the opposite of what is expected, so the test also fails if the work never runs.
  bool before = false, after = true;
  Schedule([&](ZEMIProgressTaskUI* ui, void*) {
    before = Shown();
    ui->SetRange(10, 5);
    after = Shown();
    return S_OK;
  });
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
}

// Children are numbered from 1, hence the inclusive upper bound. The names come in child order, so
// comparing the lists checks the order too.
std::vector<std::string> ChildNames(ZEMDialog* widget) {
  std::vector<std::string> names;
  for (int i = 1; i <= widget->GetChildCount(); ++i) names.push_back(widget->GetChildFromChildNumber(i)->GetName().str());
  return names;
}

TEST_F(ProgressPanelTest, BothFormsAsBuilt) {
  struct Case {
    unsigned char reduced;
    unsigned char interruptible;
    ZEMTaskController::ZEMAfrProgressTaskInterruptMode mode;
    std::vector<std::string> names;
    const char* button;
  };
  const std::vector<std::string> common = {"pad1", "icon_label", "pad3", "comment_label", "pad4"};
  // Appends to a copy of the common children, which come first in both forms.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = common;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::vector<std::string> full = {"pad2",      "object_label",    "task_progress", "pad5",
                                         "completed", "completed_label", "remaining",     "remaining_label",
                                         "pad6",      "pad7",            "pad8"};
  std::vector<std::string> fullWithButton = full;
  fullWithButton.insert(fullWithButton.end(), {"task_interrupt", "pad9", "pad10"});
  // The mode picks the button's title, "Stop" or "Interrupt", from the catalogue the fixture
  // wrote. The reduced form has no bar and no status or time lines, and without a button its
  // "pad9" and "pad10" are missing as well.
  const Case cases[] = {
      {0, 1, ZEMTaskController::ZEMAfrProgressTaskStop, with(fullWithButton), "Stop"},
      {0, 1, ZEMTaskController::ZEMAfrProgressTaskInterrupt, with(fullWithButton), "Interrupt"},
      {0, 0, ZEMTaskController::ZEMAfrProgressTaskStop, with(full), nullptr},
      {1, 1, ZEMTaskController::ZEMAfrProgressTaskInterrupt,
       with({"pad2", "object_label", "pad8", "task_interrupt", "pad9", "pad10"}), "Interrupt"},
      {1, 2, ZEMTaskController::ZEMAfrProgressTaskInterrupt, with({"pad2", "object_label", "pad8"}), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "reduced " << int(c.reduced) << " interruptible " << int(c.interruptible));
    Schedule(
        [&](ZEMIProgressTaskUI*, void*) {
          ZEMProgressTaskPanel* panel = Panel();
          EXPECT_EQ(panel->GetName().str(), "ProgressTaskPanel");
          EXPECT_EQ(panel->GetStyle(), 0x44201u);
          EXPECT_EQ(Text(panel), "Counting");
          EXPECT_EQ(ChildNames(panel), c.names);
          EXPECT_EQ(Line("comment_label"), std::string(18, ' '));  // no comment in the catalogue
          EXPECT_EQ(Line("object_label"), "Part1");
          EXPECT_EQ(panel->FindChild(ZEMString("icon_label"))->GetIconName(0).str(), "I_TstTask");
          ZEMDialog* button = panel->FindChild(ZEMString("task_interrupt"));
          EXPECT_EQ(button ? Text(button) : std::string("<none>"), c.button ? c.button : "<none>");
          EXPECT_EQ(panel->IsGridColumnResizable(2) + panel->IsGridColumnResizable(3), 2);
          if (!c.reduced) {
            ZEMDialog* bar = panel->FindChild(ZEMString("task_progress"));
            int x, y, h, w;
            // The height comes before the width in this call, so the 15 and 350 expected below are
            // height and width.
            bar->GetRectDimensions(x, y, h, w);
            EXPECT_EQ(std::vector<int>({bar->GetGridRow(), bar->GetGridColumn(), bar->GetGridColumnSpan(),
                                        bar->GetGridRowSpan(), int(bar->GetGridFlags()), h, w}),
                      std::vector<int>({5, 1, 3, 1, 94, 15, 350}));
            EXPECT_EQ(Line("completed"), "Status :");
            // Still the placeholder of 44 blanks, since no SetProgress has run; "(n/a)" with 39
            // blanks below has the same length.
            EXPECT_EQ(Line("completed_label"), std::string(44, ' '));
            EXPECT_EQ(Line("remaining"), "Estimated time left :");
            EXPECT_EQ(Line("remaining_label"), "(n/a)" + std::string(39, ' '));
          } else {
            EXPECT_EQ(Line("pad8"), std::string(64, ' '));
          }
          return S_OK;
        },
        {c.interruptible, 1, c.reduced, 0, c.mode});
  }
}

TEST_F(ProgressPanelTest, TheCloseBoxDoesNothing) {
  Schedule([&](ZEMIProgressTaskUI*, void*) {
    EXPECT_EQ(ZEMDialogDriver::CloseWindow(Panel()), S_OK);
    EXPECT_TRUE(Shown());
    return S_OK;
  });
}

TEST_F(ProgressPanelTest, TheInterruptButtonWorksOnceAndTheTaskStaysInterrupted) {
  std::vector<int> answers;
  const HRESULT hr = Schedule([&](ZEMIProgressTaskUI* ui, void*) {
    auto* button = static_cast<ZEMInterruptButton*>(Panel()->FindChild(ZEMString("task_interrupt")));
    unsigned char interrupted = 0;
    ui->IsInterrupted(&interrupted);
    answers.push_back(interrupted);
    EXPECT_EQ(button->GetPanel(), Panel());
    // The press cuts the button's link to its panel, so a later press has no panel to act on. The
    // panel itself stays and goes on answering IsInterrupted.
    EXPECT_EQ(ZEMDialogDriver::PressImmediate(button), S_OK);
    EXPECT_EQ(button->GetPanel(), nullptr);
    // Asked twice to show that reading the flag doesn't reset it.
    for (int i = 0; i < 2; ++i) {
      ui->IsInterrupted(&interrupted);
      answers.push_back(interrupted);
    }
    // A full press later (the notification too) changes nothing.
    EXPECT_EQ(ZEMDialogDriver::Press(button), S_OK);
    ui->IsInterrupted(&interrupted);
    answers.push_back(interrupted);
    // A value of its own, to show that an interrupted task's result still comes back through
    // Schedule.
    return 7;
  });
  EXPECT_EQ(hr, 7);
  EXPECT_EQ(answers, (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(ProgressPanelTest, TheDisplayIsRefreshedOnlyWhenAsked) {
  struct Case {
    unsigned char refresh;
    unsigned char reduced;
    int refreshes;  // after SetProgress, IsInterrupted, SetComment, RefreshDisplay
  };
  // With refresh on, the four calls add 4 updates; with it off they add 1. The reduced form makes
  // no difference.
  const Case cases[] = {{1, 0, 4}, {0, 0, 1}, {1, 1, 4}, {0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "refresh " << int(c.refresh) << " reduced " << int(c.reduced));
    int refreshes = -1;
    unsigned char flag = 9;
    Schedule(
        [&](ZEMIProgressTaskUI* ui, void*) {
          // Counted as a difference, because updates made before the work began would otherwise be
          // included.
          const int before = _frame.Application()->GetUpdateDisplayCount();
          ui->SetProgress(3);
          ui->IsInterrupted(nullptr);
          ui->SetComment(ZEMUnicodeString::FromUTF8("busy"));
          ui->RefreshDisplay();
          refreshes = _frame.Application()->GetUpdateDisplayCount() - before;
          ui->GetDisplayRefresh(&flag);
          // A null result pointer is refused here while the panel lives; once the panel is gone
          // the same call answers 0, as a later test checks.
          EXPECT_EQ(ui->GetDisplayRefresh(nullptr), E_FAIL);
          return S_OK;
        },
        {1, c.refresh, c.reduced});
    EXPECT_EQ(refreshes, c.refreshes);
    EXPECT_EQ(flag, c.refresh);
  }
  EXPECT_EQ(_frame.Application()->GetBusyCursor(), 1);
}

TEST_F(ProgressPanelTest, ScheduleFailures) {
  ZEMTaskController controller;
  // A refused null task doesn't use the controller up: the next Schedule on it succeeds.
  EXPECT_EQ(controller.Schedule(nullptr, 1, nullptr, 1, 0, 0), E_FAIL);
  // A controller runs one task.
  auto* task = new TstTask([](ZEMIProgressTaskUI*, void*) { return S_OK; });
  EXPECT_EQ(controller.Schedule(task, 1, nullptr, 1, 0, 0), S_OK);
  // Refused although the first run has already finished, so a controller can't be reused even one
  // task after another.
  EXPECT_EQ(controller.Schedule(task, 1, nullptr, 1, 0, 0), E_FAIL);
  task->Release();
}

TEST(ProgressScheduleTest, NeedsAMainWindowOrAnInteractiveApplication) {
  // Hands the data pointer back as its result, so a 5 proves both that the work ran and that the
  // data reached it.
  auto* task = new TstTask([](ZEMIProgressTaskUI*, void* data) { return static_cast<HRESULT>(reinterpret_cast<long>(data)); });
  {
    ZEMTaskController controller;
    EXPECT_EQ(controller.Schedule(task, 1, reinterpret_cast<void*>(5), 1, 0, 0), E_FAIL);
  }
  auto* application = new ZEMInteractiveApplication();
  {
    ZEMTaskController controller;
    EXPECT_EQ(controller.Schedule(task, 1, reinterpret_cast<void*>(5), 1, 0, 0), 5);
    // The controller still gives its panel after the task has ended, as long as the controller
    // itself is alive.
    ZEMProgressTaskPanel* panel = controller.GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetParent(), nullptr);
    EXPECT_EQ(panel->GetFather(), application);
  }
  // Drained before the application is deleted, because the application is the father of the panel.
  ZEMEventLoop::Get().RunUntilIdle();
  task->Release();
  ZEMCommandDeletion(application);
  ZEMEventLoop::Get().RunUntilIdle();
}

TEST_F(ProgressPanelTest, ANestedTaskIsCurrentWhileItRunsThenTheOuterOneAgain) {
  ZEMProgressTaskPanel* outer = nullptr;
  ZEMProgressTaskPanel* inner = nullptr;
  ZEMProgressTaskPanel* afterInner = nullptr;
  Schedule([&](ZEMIProgressTaskUI*, void*) {
    outer = Panel();
    // The inner call also runs the loop until idle while the outer work is still on the stack; the
    // outer panel must survive that and become current again.
    Schedule([&](ZEMIProgressTaskUI*, void*) {
      inner = Panel();
      return S_OK;
    });
    afterInner = Panel();
    return S_OK;
  });
  ASSERT_NE(outer, nullptr);
  EXPECT_NE(inner, nullptr);
  EXPECT_NE(inner, outer);
  EXPECT_EQ(afterInner, outer);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(ProgressPanelTest, EveryOperationIsHarmlessOnceTheInterruptedPanelIsGone) {
  const int timers = ZEMGetTimesCount();
  // A weak reference turns null when the panel is deleted, where a plain pointer would dangle.
  ZEMWeakRef<ZEMProgressTaskPanel> seen;
  const HRESULT hr = Schedule([&](ZEMIProgressTaskUI* ui, void*) {
    seen = Panel();
    // The panel stops being current at once, but the object lives until the loop next runs.
    ZEMTaskController::Interrupt();
    EXPECT_EQ(Panel(), nullptr);
    // The panel goes at the end of the turn, while the task still runs.
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(seen.Get(), nullptr);
    unsigned char answer = 9;
    EXPECT_EQ(ui->SetRange(0, 10), 0);
    EXPECT_EQ(ui->SetProgress(5), 0);
    EXPECT_EQ(ui->IsInterrupted(&answer), 0);
    // Without a panel IsInterrupted reports success and leaves the flag unwritten, so a task must
    // set its flag before each poll.
    EXPECT_EQ(answer, 9);
    EXPECT_EQ(ui->SetComment(ZEMUnicodeString::FromUTF8("x")), 0);
    EXPECT_EQ(ui->SetObjectName(ZEMUnicodeString::FromUTF8("y")), 0);
    EXPECT_EQ(ui->SetDisplayRefresh(0), 0);
    EXPECT_EQ(ui->GetDisplayRefresh(nullptr), 0);
    EXPECT_EQ(ui->RefreshDisplay(), 0);
    EXPECT_EQ(ui->ShowInterruptButton(0), 0);
    ZEMTaskController::Interrupt();
    return 3;
  });
  EXPECT_EQ(hr, 3);
  // Neither the interrupted panel nor the calls made after it may leave a timer behind.
  EXPECT_EQ(ZEMGetTimesCount(), timers);
}

TEST_F(ProgressPanelTest, TheButtonCanBeHiddenAndShownAgain) {
  Schedule([&](ZEMIProgressTaskUI* ui, void*) {
    // The button exists because the default options are interruptible. Hiding keeps the widget, so
    // this pointer stays good for both checks.
    ZEMDialog* button = Panel()->FindChild(ZEMString("task_interrupt"));
    ui->ShowInterruptButton(0);
    EXPECT_EQ(button->GetVisibility(), ZEMDlgHide);
    ui->ShowInterruptButton(1);
    EXPECT_EQ(button->GetVisibility(), ZEMDlgShow);
    return S_OK;
  });
}

}  // namespace
