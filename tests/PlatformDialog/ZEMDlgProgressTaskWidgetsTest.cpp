// What a long task needs of the toolkit: the progress bar, label styles,
// grid constraints, the push button's immediate-press hook, and the
// application's display refresh from inside one callback.
#include <string>

#include "DialogTestKit.h"
#include "ZEMDialogDisplay.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgProgress.h"
#include "ZEMDlgPushButton.h"

namespace {

using TaskWidgetsTest = DialogTest;

// A button that counts its immediate presses.
class TstImmediateButton : public ZEMDlgPushButton {
public:
  using ZEMDlgPushButton::ZEMDlgPushButton;
  // Counts runs of the hook below. It is public because the test reads it directly, while the hook
  // itself stays protected and is reached through the driver.
  int immediate = 0;

protected:
  void OnImmediate() override { ++immediate; }
};

// The dump lists the children in the order they were made, two spaces deeper than the box. A label
// made without a style prints its name and no alignment word, as "plain" shows.
TEST_F(TaskWidgetsTest, ProgressBarAndLabelsShowTheirStateInTheDump) {
  auto* box = Make<ZEMDlgDialog>(nullptr, ZEMString("Box"));
  box->SetVisibility(ZEMDlgShow);
  auto* bar = new ZEMDlgProgress(box, ZEMString("bar"));
  bar->SetRange(10, 50);
  bar->SetPos(20);
  new ZEMDlgLabel(box, ZEMString("left"), ZEMDlgLabLeft);
  new ZEMDlgLabel(box, ZEMString("right"), ZEMDlgLabRight);
  new ZEMDlgLabel(box, ZEMString("plain"));
  EXPECT_EQ(ZEMDialogDump(box),
            "ZEMDlgDialog \"Box\"\n"
            "  ZEMDlgProgress \"bar\" range=10..50 position=20\n"
            "  ZEMDlgLabel \"left\" left\n"
            "  ZEMDlgLabel \"right\" right\n"
            "  ZEMDlgLabel \"plain\"\n");
  // Different start values from the expected 10 and 50, so a GetRange that wrote nothing would be
  // noticed.
  int low = 0, high = 0;
  bar->GetRange(low, high);
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 50);
}

TEST_F(TaskWidgetsTest, GridConstraintsAndRectanglesAreRecorded) {
  auto* box = Make<ZEMDlgDialog>(nullptr, ZEMString("Box"));
  auto* label = new ZEMDlgLabel(box, ZEMString("label"));
  EXPECT_EQ(label->GetGridRow(), -1);
  EXPECT_EQ(label->GetGridColumn(), -1);
  // The arguments are row, column, column span, row span and flags. The row span is given as 0
  // here and reads back as 1, while the other four come back unchanged.
  label->SetGridConstraints(7, 1, 2, 0, 94);
  EXPECT_EQ(label->GetGridRow(), 7);
  EXPECT_EQ(label->GetGridColumn(), 1);
  EXPECT_EQ(label->GetGridColumnSpan(), 2);
  EXPECT_EQ(label->GetGridRowSpan(), 1);  // at least one
  EXPECT_EQ(label->GetGridFlags(), 94u);
  // Height comes before width in both calls: 30 is the height and 350 the width. Swapping them
  // would still compile, since all four are plain ints.
  label->SetRectDimensions(0, 0, 30, 350);
  int x = -1, y = -1, h = -1, w = -1;
  label->GetRectDimensions(x, y, h, w);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(w, 350);
  box->SetGridColumnResizable(3, 1);
  // A negative column must be taken without harm to the others. Afterwards column 3 is still
  // resizable, and columns never set, 2 as well as 99, answer 0.
  box->SetGridColumnResizable(-1, 1);
  EXPECT_EQ(box->IsGridColumnResizable(3), 1);
  EXPECT_EQ(box->IsGridColumnResizable(2), 0);
  EXPECT_EQ(box->IsGridColumnResizable(99), 0);
}

TEST_F(TaskWidgetsTest, AnImmediatePressRunsTheHookAloneAPressBothInOrder) {
  auto* box = Make<ZEMDlgDialog>(nullptr, ZEMString("Box"));
  box->SetVisibility(ZEMDlgShow);
  Recorder* watcher = MakeRecorder("watcher");
  // The watcher is father of the box and not of the button, so the entry logged later shows the
  // button's notification arriving there by way of the box.
  box->SetFather(watcher);
  auto* button = new TstImmediateButton(box, ZEMString("stop"));
  auto* check = new ZEMDlgCheckButton(box, ZEMString("check"));
  // The immediate press runs the hook and sends nothing, so the log is still empty. The full press
  // that follows runs the hook again, from 1 to 2, and adds one notification.
  EXPECT_EQ(ZEMDialogDriver::PressImmediate(button), S_OK);
  EXPECT_EQ(button->immediate, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ZEMDialogDriver::Press(button), S_OK);
  EXPECT_EQ(button->immediate, 2);
  EXPECT_EQ(log, Log{"watcher:ZEMDlgPushBActivateNotification@stop"});
  EXPECT_EQ(ZEMDialogDriver::PressImmediate(nullptr), E_POINTER);
  EXPECT_EQ(ZEMDialogDriver::PressImmediate(check), E_INVALIDARG);
  button->SetSensitivity(ZEMDlgDisable);
  // A disabled button refuses the press before its hook runs, which is why the count stays at 2.
  EXPECT_EQ(ZEMDialogDriver::PressImmediate(button), E_FAIL);
  EXPECT_EQ(button->immediate, 2);
}

// Counts the refreshes the application asks of it.
class TstDisplay : public ZEMDialogDisplay {
public:
  // The display in use is one process-wide pointer. It is set for the life of this object and
  // cleared, not restored, at its end, so two of these must not overlap.
  TstDisplay() { Set(this); }
  ~TstDisplay() override { Set(nullptr); }
  void WidgetChanged(ZEMDialog*) override {}
  void ChildrenChanged(ZEMDialog*) override {}
  void WidgetDestroyed(ZEMDialog*) override {}
  int ShowMessageBox(const ZEMString&, const ZEMUnicodeString&, const ZEMUnicodeString&, ZEMDlgStyle) override {
    return 0;
  }
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

TEST_F(TaskWidgetsTest, UpdateDisplayRefreshesTheScreenAndTheBusyCursorIsRecorded) {
  auto* application = Make<ZEMInteractiveApplication>();
  // The call is counted even with no display set: this one and the two inside the block make the 3
  // expected below, while the screen itself sees 2.
  application->UpdateDisplay();  // headless: nothing to show
  {
    TstDisplay screen;
    application->UpdateDisplay();
    application->UpdateDisplay();
    EXPECT_EQ(screen.refreshes, 2);
  }
  EXPECT_EQ(application->GetUpdateDisplayCount(), 3);
  EXPECT_EQ(application->GetBusyCursor(), 0);
  application->SetBusyCursor(1);
  EXPECT_EQ(application->GetBusyCursor(), 1);
}

}  // namespace
