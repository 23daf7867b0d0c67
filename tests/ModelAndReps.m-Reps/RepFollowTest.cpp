// A starter's widget follows its header's events.
#include <string>

#include "RepsTestSupport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDialogDisplay.h"
#include "ZEMFrmContext.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrmToolBar.h"

namespace {

// SetUp builds the chain each test relies on: a declared header, a tree with a starter named after
// it, and the starter's representation in a toolbar. The tests then act on the header alone and
// read the result from the button.
class RepFollowTest : public RepsTest {
protected:
  void SetUp() override {
    header = Declare("TstFollow");
    tree = Tree("Tools", {"TstFollow"});
    toolbar = new ZEMFrmToolBar(Window(), ZEMString("Tools"));
    starter = StarterOf(tree, "TstFollow");
    starter->CreateToolbarRep(toolbar);
    // The widget exists only once CreateToolbarRep has run. The cast gives null if the
    // representation made another kind of widget, and the ASSERT then stops the test before it
    // uses the pointer.
    button = dynamic_cast<ZEMDlgCheckButton*>(starter->GetRep()->GetDialog());
    ASSERT_NE(button, nullptr);
  }
  // None of these pointers is released here: the tree is kept by Tree(), and the toolbar has the
  // fixture's window as its parent.
  ZEMCommandHeader* header = nullptr;
  ZEMCmdContainer* tree = nullptr;
  ZEMFrmToolBar* toolbar = nullptr;
  ZEMCmdStarter* starter = nullptr;
  ZEMDlgCheckButton* button = nullptr;
};

TEST_F(RepFollowTest, AvailabilityAndTheRunningStateShowOnTheButton) {
  header->BecomeUnavailable();
  EXPECT_EQ(button->GetSensitivity(), ZEMDlgDisable);
  header->BecomeAvailable();
  EXPECT_EQ(button->GetSensitivity(), ZEMDlgEnable);

  ZEMEventLoop::Get().RunAsAnalysis([&] { header->StartCommand(); });
  // Runs the event loop until idle, so that whatever the start queued is done before the button is
  // read.
  Turns();
  EXPECT_EQ(button->GetState(), ZEMDlgChecked) << "a running command shows pressed";
  ZEMEventLoop::Get().RunAsAnalysis([&] { header->StopCommand(); });
  Turns();
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
}

// A header announces its availability again at every change of the
// selection it follows: the screen hears of its button only when the
// button's sensitivity changes.
TEST_F(RepFollowTest, TheScreenHearsOfTheButtonOnlyWhenItsSensitivityChanges) {
  // Counts the changes of the watched widget only, so a change of the toolbar around it adds
  // nothing.
  struct Counting : ZEMDialogDisplay {
    ZEMDialog* watched = nullptr;
    int changes = 0;
    void WidgetChanged(ZEMDialog* widget) override { changes += widget == watched ? 1 : 0; }
    void ChildrenChanged(ZEMDialog*) override {}
    void WidgetDestroyed(ZEMDialog*) override {}
    int ShowMessageBox(const ZEMString&, const ZEMUnicodeString&, const ZEMUnicodeString&, ZEMDlgStyle) override {
      return 0;
    }
  } display;
  display.watched = button;
  // Done before the counting display is set, so the button is known to be enabled and the first
  // step is a pure repetition.
  header->BecomeAvailable();
  ZEMDialogDisplay* const before = ZEMDialogDisplay::Get();
  ZEMDialogDisplay::Set(&display);
  struct Step {
    void (ZEMCommandHeader::*call)();
    unsigned long shown;
    // The total so far, not the changes of one step: 0 after the repeated enable, 1 after the
    // disable, still 1 after its repetition, 2 after the enable.
    int changes;
  } steps[] = {{&ZEMCommandHeader::BecomeAvailable, ZEMDlgEnable, 0},
               {&ZEMCommandHeader::BecomeUnavailable, ZEMDlgDisable, 1},
               {&ZEMCommandHeader::BecomeUnavailable, ZEMDlgDisable, 1},
               {&ZEMCommandHeader::BecomeAvailable, ZEMDlgEnable, 2}};
  int n = 0;
  for (const Step& step : steps) {
    (header->*step.call)();
    EXPECT_EQ(button->GetSensitivity(), step.shown) << "step " << n;
    EXPECT_EQ(display.changes, step.changes) << "step " << n;
    ++n;
  }
  // The counting display is a local, so the former one must be back before it goes out of scope.
  // The loop uses EXPECT, which lets a failing step still reach this line.
  ZEMDialogDisplay::Set(before);
}

// Forgotten while a workbench changes, the button keeps its accelerator for
// the header that comes next; forgotten otherwise, the accelerator goes.
TEST_F(RepFollowTest, ForgettingTheContextKeepsTheAcceleratorOnlyDuringAWorkbenchChange) {
  // Puts a call of ForgetContext inside a workbench change: the frame context calls this override
  // while it is switching.
  struct Forgetting : ZEMCmdWorkshop {
    using ZEMCmdWorkshop::ZEMCmdWorkshop;
    ZEMCmdRep* rep = nullptr;
    bool SetCurrentWorkbenchFromContext(ZEMCmdWorkbench*) override { return rep->ForgetContext() == 1; }
  };
  header->SetAccelerator(ZEMUStr("Ctrl+F"));
  auto* other = new Forgetting(ZEMString("Other"), ZEMCmdAccess::Declared);
  // Must be set before SetWorkbench, as the override uses it without a null test.
  other->rep = starter->GetRep();
  ZEMFrmContext::GetContext()->SetWorkbench(nullptr, other);
  EXPECT_EQ(button->GetAcceleratorString().ToUTF8(), "Ctrl+F");
  // Connects the representation to its header again, so that the second ForgetContext, now outside
  // a change, has something to forget.
  starter->GetRep()->UpdateContext();
  starter->GetRep()->ForgetContext();
  EXPECT_TRUE(button->GetAcceleratorString().u16().empty());
  other->Release();
}

TEST_F(RepFollowTest, TextsIconsAndAcceleratorFollowTheHeader) {
  header->SetTitle(ZEMUStr("Follow me..."));
  EXPECT_EQ(button->GetTitle().ToUTF8(), "Follow me...");
  EXPECT_EQ(button->GetPowerInputHelp().ToUTF8(), "c:Follow me") << "without the final dots";
  // The alias replaces the title in the power input text: "c:Follow me" becomes "c:fm".
  header->SetUserAlias(ZEMUStr("fm"));
  EXPECT_EQ(button->GetPowerInputHelp().ToUTF8(), "c:fm");
  header->SetTitle(ZEMUStr("Follow"));
  header->SetShortHelp(ZEMUStr("Short"));
  EXPECT_EQ(button->GetShortHelp().ToUTF8(), "Short");

  header->SetIconName(ZEMString("I_Follow"));
  EXPECT_EQ(button->GetIconName(0).str(), "I_Follow");

  header->SetAccelerator(ZEMUStr("Ctrl+F"));
  EXPECT_EQ(button->GetAcceleratorString().ToUTF8(), "Ctrl+F");
  // Typed in lower case on purpose: the key still matches "Ctrl+F" and starts the command.
  EXPECT_EQ(ZEMDialogDriver::PressKey(Window(), ZEMUStr("ctrl+f")), S_OK);
  Turns();
  EXPECT_EQ(header->GetCmdState(), 1);
  for (const char* removed : {"", "ZEMAfrNull"}) {
    SCOPED_TRACE(removed);
    // Set again on each pass; otherwise the second removing text would find the accelerator
    // already gone and prove nothing.
    header->SetAccelerator(ZEMUStr("Ctrl+F"));
    header->SetAccelerator(ZEMUStr(removed));
    EXPECT_TRUE(button->GetAcceleratorString().u16().empty());
  }
}

TEST_F(RepFollowTest, ARepOutlivesItsWidgetAndItsParent) {
  // A weak reference, so that the end of the representation can be observed without keeping it
  // alive.
  ZEMWeakRef<ZEMCmdRep> rep(starter->GetRep());
  button->Deletion();
  EXPECT_EQ(rep->GetDialog(), nullptr);
  // The widget is gone but the representation still listens: these two events must pass without
  // touching the deleted button.
  header->BecomeUnavailable();
  header->SetTitle(ZEMUStr("Nobody sees"));
  toolbar->Deletion();
  Turns();
  EXPECT_EQ(rep.Get(), nullptr) << "the rep dies with the dialog it lives in";
  // Still allowed after the representation has died with the toolbar, and the header must then
  // count none.
  starter->DestroyToolbarRep();
  EXPECT_EQ(header->NbRep(), 0);
}

}  // namespace
