// The widget tree, recorded properties, and how widgets go away.
#include "DialogTestKit.h"
#include "ZEMDialogProtected.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgToolBarProtected.h"

namespace {

// Counts the Delete events of a widget and notes what its parent still held.
struct DeleteWatch : ZEMEventSubscriber {
  // Logs one line when the widget sends its Delete event. The widget's name and parent can still
  // be read at that moment, which is how the tests see where it sat. The log is captured by
  // reference, so it has to outlive the subscription.
  void Watch(ZEMDialog* widget, Log& log) {
    AddCallback(widget, ZEMCommand::Delete(),
                ZEMCallbackFunction([widget, &log](const char*, void*, ZEMNotification*, void*, int) {
                  ZEMDialog* parent = widget->GetParent();
                  log.push_back("Delete " + widget->GetName().str() + " in " +
                                (parent ? parent->GetName().str() : std::string("none")));
                }));
  }
};

}  // namespace

using DialogTreeTest = DialogTest;

TEST_F(DialogTreeTest, EveryPropertyIsRecordedAndBadValuesAreIgnored) {
  auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb", 0x80000000ul);
  // Children are made with plain new and never deleted by the tests, because a parent destroys its
  // children when it goes.
  auto* button = new ZEMDlgCheckButton(toolbar, "b", 0x80100000ul);
  int marker = 1;

  button->SetTitle(ZEMUStr("Open..."));
  button->SetHelp(ZEMUStr("help"));
  button->SetShortHelp(ZEMUStr("short"));
  button->SetLongHelp(ZEMUStr("long"));
  button->SetLongHelpId("ZEMOpen.LongHelp");
  button->SetPowerInputHelp(ZEMUStr("c:Open"));
  button->SetIconName("I_Open", "I_OpenP", "I_OpenF", "");
  button->SetAcceleratorString(ZEMUStr("Ctrl+O"));
  button->SetMnemonic('O');
  button->SetUserData(&marker);
  button->SetSensitivity(ZEMDlgDisable);
  button->SetVisibility(ZEMDlgHide);

  EXPECT_EQ(button->GetStyle(), 0x80100000ul);
  EXPECT_EQ(button->GetTitle(), ZEMUStr("Open..."));
  EXPECT_EQ(button->GetHelp(), ZEMUStr("help"));
  EXPECT_EQ(button->GetShortHelp(), ZEMUStr("short"));
  EXPECT_EQ(button->GetLongHelp(), ZEMUStr("long"));
  EXPECT_EQ(button->GetLongHelpId(), "ZEMOpen.LongHelp");
  EXPECT_EQ(button->GetPowerInputHelp(), ZEMUStr("c:Open"));
  EXPECT_EQ(button->GetIconName(0), "I_Open");
  EXPECT_EQ(button->GetIconName(1), "I_OpenP");
  EXPECT_EQ(button->GetIconName(2), "I_OpenF");
  EXPECT_EQ(button->GetIconName(3), "");
  // An index beyond the four names set above answers with an empty name.
  EXPECT_EQ(button->GetIconName(7), "");
  EXPECT_EQ(button->GetAcceleratorString(), ZEMUStr("Ctrl+O"));
  EXPECT_EQ(button->GetMnemonic(), 'O');
  EXPECT_EQ(button->GetUserData(), &marker);
  EXPECT_EQ(button->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(button->GetVisibility(), ZEMDlgHide);

  // Values that are not the toolkit's leave the state as it was.
  button->SetSensitivity(0);
  button->SetVisibility(3);
  EXPECT_EQ(button->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(button->GetVisibility(), ZEMDlgHide);
  // The state was never set before, so refusing 7 leaves the unchecked state the button starts
  // with.
  button->SetState(7, 0);
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);

  button->RemoveAccelerator();
  EXPECT_TRUE(button->GetAcceleratorString().IsEmpty());
}

TEST_F(DialogTreeTest, ChildrenInOrderWithTheParentAsFather) {
  auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb");
  auto* a = new ZEMDlgPushButton(toolbar, "a");
  auto* b = new ZEMDlgCheckButton(toolbar, "b");
  auto* box = new ZEMDlgIconBox(toolbar, "box");
  auto* inner = new ZEMDlgCheckButton(box, "inner");

  // Child numbers run from 1 to the child count, here 1 to 3, so 0 and 4 are the nearest numbers
  // outside and both give null.
  EXPECT_EQ(toolbar->GetChildCount(), 3);
  EXPECT_EQ(toolbar->GetChildFromChildNumber(1), a);
  EXPECT_EQ(toolbar->GetChildFromChildNumber(2), b);
  EXPECT_EQ(toolbar->GetChildFromChildNumber(3), box);
  EXPECT_EQ(toolbar->GetChildFromChildNumber(0), nullptr);
  EXPECT_EQ(toolbar->GetChildFromChildNumber(4), nullptr);
  EXPECT_EQ(toolbar->GetChildNumber(b), 2);
  // Only direct children have a number. The inner button is a child of the icon box, so the
  // toolbar answers 0, which no child can have.
  EXPECT_EQ(toolbar->GetChildNumber(inner), 0);
  EXPECT_EQ(a->GetParent(), toolbar);
  EXPECT_EQ(a->GetFather(), toolbar);
  // The search stops at direct children unless the second argument asks for the whole subtree.
  EXPECT_EQ(toolbar->FindChild("inner"), nullptr);
  EXPECT_EQ(toolbar->FindChild("inner", true), inner);
  EXPECT_EQ(toolbar->GetParent(), nullptr);
}

TEST_F(DialogTreeTest, DetachedWidgetLeavesItsParentButDiesWithIt) {
  auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb");
  auto* a = new ZEMDlgCheckButton(toolbar, "a");
  auto* b = new ZEMDlgCheckButton(toolbar, "b");
  // The weak reference can still be asked after the widget is destroyed, when the plain pointer
  // must no longer be used.
  ZEMSysWeakRef aRef(a);

  a->Detach();
  EXPECT_EQ(toolbar->GetChildCount(), 1);
  // The remaining child moves up: b was number 2 and is number 1 once a has left.
  EXPECT_EQ(toolbar->GetChildFromChildNumber(1), b);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(a->GetFather(), nullptr);
  EXPECT_TRUE(a->IsDetached());
  EXPECT_FALSE(a->IsShownOnScreen());
  a->Detach();  // twice is harmless

  // Detaching cleared both parent and father, yet the toolbar still has to destroy the widget.
  // Without that link nothing in this test would end its life.
  toolbar->Deletion();
  EXPECT_FALSE(aRef.IsAlive());  // no leak: the former parent took it along
}

TEST_F(DialogTreeTest, DeletionTellsWatchersFirstThenTakesTheChildrenLastFirst) {
  // The toolbar gets a parent of its own so that the log can show it was still in the frame when
  // its Delete event was sent.
  auto* frame = Make<ZEMDlgFrame>(nullptr, "frame");
  auto* toolbar = new ZEMDlgToolBar(frame, "tb");
  auto* a = new ZEMDlgPushButton(toolbar, "a");
  auto* b = new ZEMDlgPushButton(toolbar, "b");
  DeleteWatch watch;
  watch.Watch(toolbar, log);
  watch.Watch(a, log);
  watch.Watch(b, log);
  ZEMSysWeakRef toolbarRef(toolbar);

  ZEMDialogProtected::Deletion(toolbar);

  // The toolbar reports first, then b as the last child, then a. Each child still names tb as its
  // parent, so a child leaves the toolbar only after its own watchers were told.
  EXPECT_EQ(log, (Log{"Delete tb in frame", "Delete b in tb", "Delete a in tb"}));
  EXPECT_FALSE(toolbarRef.IsAlive());
  EXPECT_EQ(frame->GetChildCount(), 0);
  // Null is accepted and nothing happens.
  ZEMDialogProtected::Deletion(nullptr);
}

TEST_F(DialogTreeTest, DelayedDestructionWaitsForTheEndOfTheTurn) {
  auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb");
  auto* a = new ZEMDlgPushButton(toolbar, "a");
  DeleteWatch watch;
  watch.Watch(a, log);
  ZEMSysWeakRef aRef(a);

  a->RequestDelayedDestruction();
  // A second request for the same widget must not delete it twice; the log below holds a single
  // Delete line.
  a->RequestDelayedDestruction();
  EXPECT_TRUE(aRef.IsAlive());
  EXPECT_EQ(toolbar->GetChildCount(), 1);
  EXPECT_TRUE(log.empty());

  // Pending destructions are carried out here. Until then the widget is alive, is counted by its
  // parent and has sent no Delete event.
  ZEMApplication::RunTurn();
  EXPECT_FALSE(aRef.IsAlive());
  EXPECT_EQ(log, (Log{"Delete a in tb"}));
  EXPECT_EQ(toolbar->GetChildCount(), 0);
}

TEST_F(DialogTreeTest, WidgetWhoseFatherIsARepresentationDiesWithItAndLeavesItsParent) {
  auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb");
  auto* button = new ZEMDlgCheckButton(toolbar, "b");
  Recorder* rep = MakeRecorder("rep");
  // Father and parent are separate links. The toolbar was both after construction; now the
  // recorder is the father and decides the button's life, while the toolbar stays the parent and
  // still counts it.
  button->SetFather(rep);
  ZEMSysWeakRef buttonRef(button);

  // The representation leaving keeps the widget once the widget lost its
  // father, as the frame does before destroying a representation ...
  auto* kept = new ZEMDlgCheckButton(toolbar, "kept");
  Recorder* other = MakeRecorder("other");
  kept->SetFather(other);
  // The father has to be cleared before the representation is deleted, otherwise the widget would
  // go with it as the other button does below.
  kept->SetFather(nullptr);
  ZEMCommandDeletion(other);
  EXPECT_EQ(toolbar->GetChildCount(), 2);

  // ... and takes it along otherwise (command-library rule).
  ZEMCommandDeletion(rep);
  EXPECT_FALSE(buttonRef.IsAlive());
  // The dying button also takes itself out of its parent, so the count drops from 2 to 1 and kept
  // moves from number 2 to number 1.
  EXPECT_EQ(toolbar->GetChildCount(), 1);
  EXPECT_EQ(toolbar->GetChildFromChildNumber(1), kept);
}

TEST_F(DialogTreeTest, WidgetMadeOnADyingParentIsTopLevel) {
  auto* frame = Make<ZEMDlgFrame>(nullptr, "frame");
  ZEMDlgLabel* late = nullptr;
  DeleteWatch watch;
  watch.AddCallback(frame, ZEMCommand::Delete(),
                    ZEMCallbackFunction([&](const char*, void*, ZEMNotification*, void*, int) {
                      // This runs in the middle of the frame's deletion. The label asks for the
                      // frame as its parent, but a dying frame takes no new children, so the label
                      // ends up with neither parent nor father.
                      late = new ZEMDlgLabel(frame, "late");
                    }));
  frame->Deletion();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->GetParent(), nullptr);
  EXPECT_EQ(late->GetFather(), nullptr);
  // With no parent or father, nothing else would destroy the label, so the test does it.
  late->Deletion();
}

TEST_F(DialogTreeTest, TopLevelWindowsOfTheApplicationGoWithIt) {
  auto* app = Make<ZEMInteractiveApplication>();
  auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb");
  // The toolbar has no parent, so this father link alone makes it go when the application is
  // deleted.
  toolbar->SetFather(app);
  ZEMSysWeakRef toolbarRef(toolbar);
  EXPECT_EQ(app->GetUIClass(), 1);
  app->SetUIClass(3);
  EXPECT_EQ(app->GetUIClass(), 3);
  ZEMCommandDeletion(app);
  EXPECT_FALSE(toolbarRef.IsAlive());
}

TEST_F(DialogTreeTest, ToolBarWindowState) {
  struct Case {
    unsigned long style;
    unsigned long dock;
  };
  // The dock state is read out of the style bits. No dock bit means top, bits that are not dock
  // bits are ignored, and when bottom and right are both given bottom wins.
  const Case cases[] = {{0, ZEMDlgDockTop},
                        {0x80000000ul | ZEMDlgDockLeft, ZEMDlgDockLeft},
                        {ZEMDlgDockFloating | 0x2000000ul, ZEMDlgDockFloating},
                        {ZEMDlgDockBottom | ZEMDlgDockRight, ZEMDlgDockBottom}};
  for (const Case& c : cases) {
    auto* toolbar = Make<ZEMDlgToolBar>(nullptr, "tb", c.style);
    // The style is printed in hexadecimal on failure to tell which case went wrong.
    EXPECT_EQ(toolbar->GetDockState(), c.dock) << std::hex << c.style;
  }

  auto* frame = Make<ZEMDlgFrame>(nullptr, "frame");
  auto* toolbar = new ZEMDlgToolBar(frame, "tb");
  toolbar->SetDockState(ZEMDlgDockRight);
  toolbar->SetDockState(0x12345);  // not a dock state
  EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockRight);
  toolbar->SetNumIconPerRow(5);
  EXPECT_EQ(toolbar->GetNumIconPerRow(), 5);
  toolbar->SetDockMode(0);
  EXPECT_EQ(toolbar->GetDockMode(), 0);

  // Being actually visible takes more than the toolbar's own flag. Hiding the frame turns the
  // answer to 0 although the toolbar itself was not hidden.
  EXPECT_EQ(ZEMDlgToolBarProtected::IsActuallyVisible(toolbar), 1);
  frame->SetVisibility(ZEMDlgHide);
  EXPECT_EQ(ZEMDlgToolBarProtected::IsActuallyVisible(toolbar), 0);
  frame->SetVisibility(ZEMDlgShow);
  // Hidden on its own account this time, so that forcing has something to undo. Forcing sets the
  // visibility back to shown and is counted.
  toolbar->SetVisibility(ZEMDlgHide);
  ZEMDlgToolBarProtected::ForceVisibility(toolbar);
  EXPECT_EQ(toolbar->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(toolbar->GetForcedVisibilityCount(), 1);
  toolbar->CleanSettings();
  EXPECT_EQ(toolbar->GetCleanSettingsCount(), 1);
  toolbar->Detach();
  // The toolbar's own flag still says shown, but a detached toolbar is not on screen. A null
  // toolbar also answers 0.
  EXPECT_EQ(ZEMDlgToolBarProtected::IsActuallyVisible(toolbar), 0);
  EXPECT_EQ(ZEMDlgToolBarProtected::IsActuallyVisible(nullptr), 0);

  // The lock is shared by all toolbars, and a nonzero value such as 5 reads back as 1. It is set
  // back to 0 at the end so that it does not carry over into other tests.
  ZEMDlgToolBar::LockToolBars(5);
  EXPECT_EQ(ZEMDlgToolBar::ToolBarsAreLocked(), 1);
  ZEMDlgToolBar::LockToolBars(0);
  EXPECT_EQ(ZEMDlgToolBar::ToolBarsAreLocked(), 0);
}

TEST_F(DialogTreeTest, IconBoxSelection) {
  auto* box = Make<ZEMDlgIconBox>(nullptr, "box");
  EXPECT_EQ(box->GetSelect(), -1);  // nothing to show yet
  EXPECT_EQ(box->GetSelectedChild(), nullptr);
  auto* a = new ZEMDlgCheckButton(box, "a");
  auto* b = new ZEMDlgCheckButton(box, "b");
  auto* c = new ZEMDlgCheckButton(box, "c");
  // The first child becomes the selection without a call to SetSelect.
  EXPECT_EQ(box->GetSelect(), 0);
  EXPECT_EQ(box->GetSelectedChild(), a);

  box->SetSelect(2, 0);
  EXPECT_EQ(box->GetSelectedChild(), c);
  // With three children the valid indexes are 0 to 2. An index on either side and an unknown name
  // all leave the selection at 2.
  box->SetSelect(3, 0);
  box->SetSelect(-1, 0);
  box->SetSelect("nobody", 0);
  EXPECT_EQ(box->GetSelect(), 2);
  box->SetSelect("b", 0);
  EXPECT_EQ(box->GetSelect(), 1);
  // The selection counts from 0 while child numbers count from 1, so one has to be added:
  // selection 1 is child number 2, which is b.
  EXPECT_EQ(box->GetChildFromChildNumber(box->GetSelect() + 1), b);

  c->Deletion();
  b->Deletion();  // the selection is past the children now
  // Only a is left, so index 1 points at nothing. The box then reports -1 and does not fall back
  // to the first child.
  EXPECT_EQ(box->GetSelect(), -1);
}
