// The trap mode headers, the trap on geometry and their manager: one mode
// in force, its behaviour and style on the current viewer's indicator, at
// most one trap command running, never the last command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMTrapSelectionHeader.h"
#include "ZEMTrapSelectionManagerHeader.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// Plays user actions and frame events against the trap mode headers and compares the outcome with
// expected states. Act() runs one action inside the event loop and lets it settle, then State()
// condenses check marks, mode count, indicator, running trap and lock into one line of text.
// OpenWindow() has to come before either State() or Reset(), since both reach the indicator
// through the viewer. Reset() returns the shared headers to the starting state between sequences.
// The last test switches the current header list to tell the frame's manager from an editor's
// copy.
constexpr const char* kModes[] = {"TrapSelectModeInside",         "TrapSelectModeInsideIntersecting",
                                  "TrapSelectModeOutside",        "TrapSelectModeOutsideIntersecting",
                                  "TrapSelectModeFreeHand",       "TrapSelectModeFreeHandNotOccluded",
                                  "TrapSelectModePolygon"};

class TrapModesTest : public SelectionTest {
protected:
  // Looked up afresh on each call, so the answer changes with the current header list; the copy
  // test relies on this to reach the editor's manager.
  static ZEMTrapSelectionManagerHeader* Manager() { return ZEMTrapSelectionManagerHeader::Find(); }

  // "Inside+Polygon n=1 ind=1/2 trap=TrapSelectPolygon geo=checked,disabled"
  std::string State() {
    std::string checked;
    // The offset 14 skips the common prefix "TrapSelectMode", so "TrapSelectModeInside" is
    // reported as "Inside". A mode added to the table must keep that prefix.
    for (const char* mode : kModes)
      if (ZEMCheckHeader* header = Check(mode); header && header->IsChecked())
        checked += (checked.empty() ? "" : "+") + std::string(mode + 14);
    ZEMTrapSelectionManagerHeader* manager = Manager();
    ZEMCheckHeader* geometry = Check("TrapSelectionOnGeometry");
    std::string state = (checked.empty() ? "-" : checked) + " n=" + std::to_string(manager->GetSelectedModeCount()) +
                        " ind=" + std::to_string(Indicator()->GetMultiSelBehavior()) + "/" +
                        std::to_string(Indicator()->GetTrapStyle()) + " trap=";
    state += manager->GetRunningTrap() ? manager->GetTrapCommandIdentifier().str() : "-";
    state += std::string(" geo=") + (geometry->IsChecked() ? "checked" : "unchecked") + "," +
             (geometry->IsAvailable() ? "enabled" : "disabled");
    if (manager->IsLocked()) state += ",locked";
    return state;
  }

  // Nothing checked, nothing running, the indicator as made.
  void Reset() {
    // Check marks and the manager's count are cleared separately, because State() reports both and
    // a sequence must start from "- n=0". The inner loop ends only when the count reaches zero, so
    // each UnselectTrapMode() call has to lower it.
    for (int pass = 0; pass < 2; ++pass) {
      for (const char* mode : kModes) {
        if (Check(mode)->IsChecked()) Check(mode)->SetCheck(0, 0);
      }
      while (Manager()->GetSelectedModeCount() > 0) Manager()->UnselectTrapMode(ZEMString(""));
    }
    ZEMCheckHeader* geometry = Check("TrapSelectionOnGeometry");
    if (geometry->IsChecked()) geometry->SetCheck(0, 0);
    // Polygon mode leaves the geometry header disabled, which would carry over into the next
    // sequence's starting state.
    if (!geometry->IsAvailable()) geometry->BecomeAvailable();
    Manager()->StopTrap();
    Manager()->SetLocked(0);
    Indicator()->SetMultiSelBehavior(0);
    Indicator()->SetTrapStyle(0);
  }

  // One user action: "press <id>" (a single click), "double <id>", "end"
  // (the user finishes the running trap), "viewer", "uiactive", "access"
  // (the three frame events).
  void Act(const std::string& action) {
    // "press TrapSelectModeInside" splits at the first space into verb and identifier. An action
    // without a space, such as "end", is all verb and has an empty identifier.
    const std::string verb = action.substr(0, action.find(' '));
    const std::string id = action.find(' ') == std::string::npos ? "" : action.substr(action.find(' ') + 1);
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      if (verb == "press") {
        Header(id.c_str())->StartCommand();
      } else if (verb == "double") {
        ZEMCheckHeader* check = Check(id.c_str());
        // The final 1 marks a double click, which locks the geometry trap as well as toggling the
        // check; a plain press goes through StartCommand() and does not lock.
        check->SetCheckFromRep(check->IsChecked() ? 0 : 1, 0, 1);
      } else if (verb == "end") {
        EXPECT_EQ(ZEMSelTstEndTrap(), 1) << "a trap runs";
      } else if (verb == "viewer") {
        LayoutManager()->DispatchCallbacks(ZEMFrmWindow::VIEWER_ACTIVATED(), nullptr, viewer);
      } else if (verb == "uiactive") {
        LayoutManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(), nullptr);
      } else if (verb == "access") {
        auto* notification = new ZEMAfrAccessChangedNotification();
        l_ZEMApplicationFrame::GetFrame()->GetDispatcher()->DispatchCallbacks(
            ZEMAfrAccessChangedNotification::ClassName(), notification);
        notification->Release();
      }
    });
    Idle();
  }
};

// Each sequence starts with no mode checked and nothing running; after each
// action the state is as written.
TEST_F(TrapModesTest, OneModeStaysInForceAndAtMostOneTrapRuns) {
  struct Step {
    const char* action;
    const char* state;
  };
  struct Sequence {
    const char* name;
    std::vector<Step> steps;
  };
  // The text ind=3/1 means selection behaviour 3 and trap style 1. Checking a mode alone starts no
  // trap, except for Polygon, which starts its own and disables the geometry header. Unchecking
  // the only mode falls back to Inside, so pressing Inside by itself leaves it checked. With no
  // mode checked, the geometry header runs plain TrapSelect.
  const Sequence sequences[] = {
      {"a mode checked while another is",
       {{"press TrapSelectModeInside", "Inside n=1 ind=1/1 trap=- geo=unchecked,enabled"},
        {"press TrapSelectModeOutside", "Outside n=1 ind=3/1 trap=- geo=unchecked,enabled"}}},
      {"the only mode unchecked",
       {{"press TrapSelectModeOutside", "Outside n=1 ind=3/1 trap=- geo=unchecked,enabled"},
        {"press TrapSelectModeOutside", "Inside n=1 ind=1/1 trap=- geo=unchecked,enabled"},
        {"press TrapSelectModeInside", "Inside n=1 ind=1/1 trap=- geo=unchecked,enabled"}}},
      {"polygon then another mode",
       {{"press TrapSelectionOnGeometry", "- n=0 ind=0/0 trap=TrapSelect geo=checked,enabled"},
        {"press TrapSelectModePolygon",
         "Polygon n=1 ind=1/2 trap=TrapSelectPolygon geo=unchecked,disabled"},
        {"press TrapSelectModeFreeHand", "FreeHand n=1 ind=1/3 trap=- geo=unchecked,enabled"}}},
      {"polygon while the geometry trap is locked",
       {{"double TrapSelectionOnGeometry", "- n=0 ind=0/0 trap=TrapSelect geo=checked,enabled,locked"},
        {"press TrapSelectModePolygon",
         "Polygon n=1 ind=1/2 trap=TrapSelectPolygon geo=checked,disabled,locked"}}},
      {"a single click on the geometry trap arms one trap",
       {{"press TrapSelectModeOutside", "Outside n=1 ind=3/1 trap=- geo=unchecked,enabled"},
        {"press TrapSelectionOnGeometry", "Outside n=1 ind=3/1 trap=TrapSelectOutside geo=checked,enabled"},
        {"end", "Outside n=1 ind=3/1 trap=- geo=unchecked,enabled"}}},
      {"a double click repeats the trap until unchecked",
       {{"press TrapSelectModeInsideIntersecting", "InsideIntersecting n=1 ind=2/1 trap=- geo=unchecked,enabled"},
        {"double TrapSelectionOnGeometry",
         "InsideIntersecting n=1 ind=2/1 trap=TrapSelectIntersect geo=checked,enabled,locked"},
        {"end", "InsideIntersecting n=1 ind=2/1 trap=TrapSelectIntersect geo=checked,enabled,locked"},
        {"end", "InsideIntersecting n=1 ind=2/1 trap=TrapSelectIntersect geo=checked,enabled,locked"},
        {"press TrapSelectionOnGeometry", "InsideIntersecting n=1 ind=2/1 trap=- geo=unchecked,enabled"}}},
      {"the frame events",
       {{"press TrapSelectModeOutside", "Outside n=1 ind=3/1 trap=- geo=unchecked,enabled"},
        {"press TrapSelectionOnGeometry", "Outside n=1 ind=3/1 trap=TrapSelectOutside geo=checked,enabled"},
        {"uiactive", "Outside n=1 ind=3/1 trap=- geo=checked,enabled"},
        {"access", "Outside n=1 ind=3/1 trap=- geo=checked,enabled"}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    OpenWindow();
    ASSERT_NE(Manager(), nullptr);
    ASSERT_EQ(State(), "- n=0 ind=0/0 trap=- geo=unchecked,enabled");
    const int traps = ZEMSelTstCreated("ZEMTrapSelectIntersect");
    ZEMCommandHeader::LastCommandName = ZEMString("TstBefore");
    ZEMCommandHeader::LastCommandArgument = ZEMString("its argument");
    for (const Step& step : sequence.steps) {
      Act(step.action);
      EXPECT_EQ(State(), step.state) << step.action;
      // The trap headers would record themselves: the start keeps both.
      EXPECT_EQ(ZEMCommandHeader::LastCommandName, "TstBefore") << "a trap is never the last command";
      EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, "its argument");
    }
    // The sequence is picked by the word "double" in its name, so renaming it would skip this
    // check. The double click creates one trap and each of the two "end" steps creates another, 1
    // + 2 = 3, while the final press adds none.
    if (std::string(sequence.name).find("double") != std::string::npos) {
      EXPECT_EQ(ZEMSelTstCreated("ZEMTrapSelectIntersect") - traps, 3) << "one trap per end, then none";
    }
    Reset();
    Idle();
  }
}

TEST_F(TrapModesTest, AModeRegisteredTwiceIsRefused) {
  ZEMTrapSelectionManagerHeader* manager = Manager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->AddTrapHeader(ZEMString("TrapSelectModePolygon")), E_FAIL);
  EXPECT_EQ(manager->AddTrapHeader(ZEMString("TstMode")), S_OK);
  // Seven modes are registered beforehand. The refused duplicate adds nothing and TstMode makes
  // eight.
  EXPECT_EQ(manager->GetTrapHeaders().Size(), 8);
}

// An editor's list holds copies of the frame's headers: its manager
// subscribes as a new one, without the running command or the lock, follows
// the viewers of its editor's windows, and reacts to the UI-active and
// access changes only while its list is the current one.
TEST_F(TrapModesTest, AnEditorsCopyOfTheManagerSubscribesAsANewOneAndActsOnlyWhileCurrent) {
  OpenWindow();
  Act("viewer");
  EXPECT_EQ(State(), "- n=0 ind=0/0 trap=- geo=unchecked,enabled") << "the frame's manager has no editor";
  Act("press TrapSelectModeOutside");
  Act("double TrapSelectionOnGeometry");
  ZEMTrapSelectionManagerHeader* manager = Manager();
  ASSERT_NE(manager->GetRunningTrap(), nullptr);
  ASSERT_TRUE(manager->IsLocked());
  // Taken before the list is copied, so the same number can be expected again once the copy is
  // deleted.
  const int layoutCallbacks = LayoutManager()->GetCallbackCount();
  ZEMCommandHeaderList* global = ZEMCommandHeaderList::GetCurrentList();
  auto* own = new ZEMCommandHeaderList(*global, 1);
  // The copied list is current just long enough for Manager() to find its manager. The frame's
  // list is then restored, so the next event should act on the frame's manager alone.
  ZEMCommandHeaderList::SetCurrentList(own);
  ZEMTrapSelectionManagerHeader* copy = Manager();
  ZEMCommandHeaderList::SetCurrentList(global);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, manager);
  EXPECT_EQ(copy->GetRunningTrap(), nullptr);
  EXPECT_FALSE(copy->IsLocked());
  EXPECT_EQ(copy->GetDefaultHeader(), "TrapSelectModeInside");
  EXPECT_EQ(copy->GetTrapHeaders().Size(), manager->GetTrapHeaders().Size());
  EXPECT_GT(LayoutManager()->GetCallbackCount(), layoutCallbacks);

  Act("uiactive");
  EXPECT_EQ(manager->GetRunningTrap(), nullptr) << "the current list's manager stops its trap";
  ZEMCommandHeaderList::SetCurrentList(own);
  // The copied list took over the Outside check mark, so the copy starts TrapSelectOutside
  // although the running trap itself was not copied.
  copy->StartTrap();
  ZEMCommandHeaderList::SetCurrentList(global);
  ASSERT_NE(copy->GetRunningTrap(), nullptr);
  EXPECT_EQ(copy->GetTrapCommandIdentifier(), "TrapSelectOutside") << "its list's checked mode";
  Act("uiactive");
  Act("access");
  EXPECT_NE(copy->GetRunningTrap(), nullptr) << "not the current list's manager";
  ZEMCommandHeaderList::SetCurrentList(own);
  // Clearing the style first means the 1 read below can only come from the viewer event.
  Indicator()->SetTrapStyle(0);
  Act("viewer");
  EXPECT_EQ(Indicator()->GetTrapStyle(), 1) << "the window is its editor's: the checked mode shows";
  Act("uiactive");
  // The frame's list has to be current again before own is deleted, or the current list would be a
  // destroyed object.
  ZEMCommandHeaderList::SetCurrentList(global);
  EXPECT_EQ(copy->GetRunningTrap(), nullptr) << "while it is, it does";

  // The test owns this list. Its headers go with it, so copy must not be used from here on.
  delete own;
  Idle();
  EXPECT_EQ(LayoutManager()->GetCallbackCount(), layoutCallbacks) << "the copies' subscriptions went with them";
  Reset();
}

}  // namespace
