// "Select" and the two select boxes: the select command they start, the
// traps the radio box starts beside it, and the icon box of starters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "ZEMCmdRadioRepTBar.h"
#include "ZEMCmdStarter.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDocument.h"
#include "ZEMExtension.h"
#include "ZEMFrmToolBar.h"
#include "ZEMICmdSelect.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSelectArrowHeader.h"
#include "ZEMSelectBoxHeader.h"
#include "ZEMSelectBoxHeader2.h"

namespace {

// The module classes of the select and trap commands, in item order.
constexpr const char* kClasses[] = {"ZEMSelect",       "ZEMTrapSelect",        "ZEMTrapSelectIntersect",
                                    "ZEMPolygonSelect", "ZEMLassoSelect",       "ZEMTrapSelectOutside",
                                    "ZEMTrapSelectNoInside"};

// Turns the running creation counts of the module classes into short strings, so that a step can
// state exactly which commands it made. The digits are positions in kClasses counted from 1.
class SelectBoxesTest : public SelectionTest {
protected:
  // The module commands made since the last look, by item ("1 3": Select,
  // then item 3's trap).
  std::string Started() {
    std::string started;
    for (int item = 1; item <= 7; ++item) {
      const int now = ZEMSelTstCreated(kClasses[item - 1]);
      // Adds the item number once per new command: with 1 seen and 3 made, item 3 gives "3 3". The
      // result is in item order, not in the order of creation, and "-" stands for nothing new.
      for (int n = _seen[item - 1]; n < now; ++n) started += (started.empty() ? "" : " ") + std::to_string(item);
      _seen[item - 1] = now;
    }
    return started.empty() ? "-" : started;
  }
private:
  // Starts at zero, so the first call reports all that was counted before it. Tests therefore call
  // Started() once and ignore the answer when they need a fresh start.
  int _seen[7] = {};
};

// What another module puts on the select header: the command of the
// editor it is given.
struct TstCmdSelect : ZEMExtension, ZEMICmdSelect {
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Its own interface is tried first and the rest is left to the base class, so the base's
    // interfaces remain reachable.
    if (ZEMAnswerInterfaces<ZEMICmdSelect>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT SetEditor(ZEMFrmEditor* editor, int mode) override {
    given = editor;
    givenMode = mode;
    return S_OK;
  }
  HRESULT GetCommand(ZEMCommand** command) override {
    made = new TstCommand(nullptr, ZEMCommandModeShared, "TstOtherEditorsSelect");
    // The pointer handed out carries a reference for the caller, as COM requires of an out
    // parameter.
    made->AddRef();
    *command = made;
    return S_OK;
  }
  static inline ZEMFrmEditor* given = nullptr;
  // Begins at -1, so the 0 expected later can only come from a call to SetEditor().
  static inline int givenMode = -1;
  // Holds no counted reference of its own, so the test uses it just to compare addresses.
  static inline ZEMCommand* made = nullptr;
};

TEST_F(SelectBoxesTest, SelectIsNeverTheLastCommandAndAnotherEditorsSelectComesFromItsInterface) {
  ZEMFrmEditor* first = OpenWindow();
  ZEMCommandHeader::LastCommandName = ZEMString("Before");
  ZEMCommand* select = nullptr;
  ZEMEventLoop::Get().RunAsAnalysis([&] { select = ZEMCommandHeader::StartCommand(ZEMString("Select")); });
  Idle();
  EXPECT_NE(select, nullptr);
  EXPECT_EQ(Started(), "1");
  EXPECT_EQ(ZEMCommandHeader::LastCommandName, "Before");

  // The first editor's copy of the header, started while another editor is
  // current.
  auto* own = new ZEMCommandHeaderList(*ZEMCommandHeaderList::GetCurrentList(), 1);
  // The copied list is made current only for the lookup, so that Header("Select") finds the copy
  // instead of the global header. The global list is put back at once, before anything is started.
  ZEMCommandHeaderList* global = ZEMCommandHeaderList::GetCurrentList();
  ZEMCommandHeaderList::SetCurrentList(own);
  ZEMCommandHeader* copy = Header("Select");
  ZEMCommandHeaderList::SetCurrentList(global);
  // The copy must belong to the first editor for the rest to mean anything: the test then makes
  // another editor current and checks that the copy still works for its own.
  ASSERT_EQ(copy->GetEditor(), first);
  MakeCurrent(NewEditor());
  // A value that is not null, so the null expected below shows that ExecuteCommand() really
  // returned it.
  ZEMCommand* none = reinterpret_cast<ZEMCommand*>(1);
  ZEMEventLoop::Get().RunAsAnalysis([&] { none = copy->ExecuteCommand(); });
  EXPECT_EQ(none, nullptr) << "the header answers no ZEMICmdSelect";
  // From here on, a query for ZEMICmdSelect on the header class finds TstCmdSelect, so the same
  // copy that has just returned null can now deliver a command.
  ZEMInterfaceDictionary::Register("ZEMSelectArrowHeader", IID_ZEMICmdSelect, "ZEMICmdSelect",
                                   &ZEMMakeExtension<TstCmdSelect>);
  ZEMEventLoop::Get().RunAsAnalysis([&] { select = copy->StartCommand(); });
  Idle();
  EXPECT_EQ(select, TstCmdSelect::made);
  // The interface receives the editor the header belongs to, not the current one.
  EXPECT_EQ(TstCmdSelect::given, first);
  EXPECT_EQ(TstCmdSelect::givenMode, 0);
  EXPECT_EQ(Started(), "-") << "nothing else starts";
  // Deleted after the last use of copy, which was looked up in this list.
  delete own;
  Idle();
}

// The radio box, as the user chooses its items and the select command
// comes and goes. Each case starts with no command running.
TEST_F(SelectBoxesTest, TheRadioBoxStartsAndStopsTheSelectAndTrapCommands) {
  struct Step {
    const char* action;  // "choose <k>", "activate", "deactivate", "cancel", "end", "unavailable", "available"
    const char* started; // module commands made by the step, by item
    const char* state;   // item shown, pending item, select command, running trap, checked button, availability
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // Choosing a trap with no select command starts Select alone and leaves the trap pending:
  // "choose 3" makes "1", and "activate" then makes "3" and sets pending back to 1. With Select
  // running the trap starts at once, and choosing it again stops it and shows item 1. Deactivation
  // disables the box but keeps the trap, while cancel ends the trap and unchecks the buttons. Item
  // 8 is stored but starts nothing. Traps stopped because the viewer forbids them do not restart
  // when it allows them again.
  const Case cases[] = {
      {"item 1", {{"choose 1", "1", "item=1 pending=1 select trap=- button=1 enabled"}}},
      {"a trap before the select command",
       {{"choose 3", "1", "item=3 pending=3 select trap=- button=3 enabled"},
        {"activate", "3", "item=3 pending=1 select trap=3 button=3 enabled"}}},
      {"the same trap twice",
       {{"choose 1", "1", "item=1 pending=1 select trap=- button=1 enabled"},
        {"choose 3", "3", "item=3 pending=1 select trap=3 button=3 enabled"},
        {"choose 3", "-", "item=1 pending=1 select trap=- button=1 enabled"}}},
      {"another trap",
       {{"choose 1", "1", "item=1 pending=1 select trap=- button=1 enabled"},
        {"choose 3", "3", "item=3 pending=1 select trap=3 button=3 enabled"},
        {"choose 4", "4", "item=4 pending=1 select trap=4 button=4 enabled"},
        {"end", "-", "item=1 pending=1 select trap=- button=1 enabled"}}},
      {"the select command's cancel and deactivation",
       {{"choose 1", "1", "item=1 pending=1 select trap=- button=1 enabled"},
        {"choose 4", "4", "item=4 pending=1 select trap=4 button=4 enabled"},
        {"deactivate", "-", "item=4 pending=1 select trap=4 button=4 disabled"},
        {"cancel", "-", "item=1 pending=1 select trap=- button=- enabled"}}},
      {"items outside 1 to 7", {{"choose 8", "-", "item=8 pending=1 - trap=- button=- enabled"}}},
      {"the viewer allows no trap",
       {{"choose 1", "1", "item=1 pending=1 select trap=- button=1 enabled traps=enabled"},
        {"choose 2", "2", "item=2 pending=1 select trap=2 button=2 enabled traps=enabled"},
        {"unavailable", "-", "item=1 pending=1 select trap=- button=1 enabled traps=disabled"},
        {"available", "-", "item=1 pending=1 select trap=- button=1 enabled traps=enabled"}}},
  };
  OpenWindow();
  // Discards what opening the window may have created, so that the first step reports its own
  // commands alone.
  Started();
  auto* box = new ZEMSelectBoxHeader(ZEMString("SelectHeader"));
  ZEMHandle<ZEMCommandHeader> hold(box);
  ZEMCmdStarter* starter = Button("SelectHeader");
  auto* rep = dynamic_cast<ZEMCmdRadioRepTBar*>(starter->GetRep());
  ASSERT_NE(rep, nullptr);
  ASSERT_EQ(rep->GetButtonCount(), 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the text compared with Step::state from the header, the running commands and the
    // toolbar buttons together, so a button that disagrees with the header's item shows up as a
    // difference.
    auto state = [&] {
      std::string checked = "-";
      for (int n = 1; n <= 7; ++n)
        if (auto* button = dynamic_cast<ZEMDlgCheckButton*>(rep->GetButton(n)); button && button->GetState() == ZEMDlgChecked)
          checked = std::to_string(n);
      // The loop keeps the highest running item, so a single number is printed even if two traps
      // ran at once.
      int trap = 0;
      for (int item = 2; item <= 7; ++item)
        if (box->GetTrapCommand(item)) trap = item;
      std::string text = "item=" + std::to_string(box->GetSelected()) + " pending=" +
                         std::to_string(box->GetPendingItem()) + (box->GetSelectCommand() ? " select" : " -") +
                         " trap=" + (trap ? std::to_string(trap) : "-") + " button=" + checked +
                         (box->GetAvailability(1) ? " enabled" : " disabled");
      if (std::string(c.name) == "the viewer allows no trap") {
        // The header and the button must agree: "enabled" needs both TrapSelect's availability and
        // the sensitivity of button 2.
        const bool enabled = Header("TrapSelect")->GetAvailability(1) && rep->GetButton(2)->GetSensitivity() == 8;
        text += enabled ? " traps=enabled" : " traps=disabled";
      }
      return text;
    };
    for (const Step& step : c.steps) {
      const std::string action = step.action;
      ZEMEventLoop::Get().RunAsAnalysis([&] {
        // Read anew for each step, since earlier steps create the command. With no select command,
        // "activate", "deactivate" and "cancel" send nothing, and the state comparison then
        // decides.
        ZEMCommand* select = box->GetSelectCommand();
        // Searching backwards from position 0 tests for the prefix alone. Its 7 characters are
        // then skipped, so "choose 3" gives item 3.
        if (action.rfind("choose ", 0) == 0) box->SetSelected(std::stoi(action.substr(7)), 1);
        else if (action == "end") EXPECT_EQ(ZEMSelTstEndTrap(), 1);
        else if (action == "unavailable") box->TrapSelectionBecomeUnavailable();
        else if (action == "available") box->TrapSelectionBecomeAvailable();
        else if (select && action == "activate") select->GetCallbackManager()->DispatchCallbacks(ZEMCommand::Activate(), nullptr);
        else if (select && action == "deactivate") select->GetCallbackManager()->DispatchCallbacks(ZEMCommand::Desactivate(), nullptr);
        else if (select && action == "cancel") select->GetCallbackManager()->DispatchCallbacks(ZEMCommand::Cancel(), nullptr);
      });
      Idle();
      EXPECT_EQ(Started(), step.started) << action;
      EXPECT_EQ(state(), step.state) << action;
    }
    // The next case starts with nothing running.
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      // Ends the traps before the select command they run beside. Destruction is delayed, so the
      // commands are gone only once Idle() has run.
      for (int item = 2; item <= 7; ++item)
        if (ZEMCommand* trap = box->GetTrapCommand(item)) trap->RequestDelayedDestruction();
      if (ZEMCommand* select = box->GetSelectCommand()) select->RequestDelayedDestruction();
    });
    Idle();
    if (!Header("TrapSelect")->GetAvailability(1)) box->TrapSelectionBecomeAvailable();
    // Item and buttons are reset by hand because a case may leave them elsewhere: choosing item 8
    // leaves item=8 with no button checked.
    box->SetSelected(1, 0);
    rep->SetState(ZEMDlgUnchecked, 0);
    // Swallows whatever the clean-up created, so it is not counted in the first step of the next
    // case.
    Started();
  }
  // Lets the buttons go while the box they show is still held.
  DropButtons();
}

// The icon box: one container of starters per button, released with it;
// the hidden-objects free hand starter as the environment says, read once
// per process (each case in a process of its own).
TEST_F(SelectBoxesTest, TheIconBoxOffersTheStartersOfItsButtonAndReleasesThemWithIt) {
  // In this style the child process runs the test binary afresh instead of continuing from a fork,
  // so a value read once per process is read again for each case.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Unset and "1" give nine starters, "0" gives eight. "1x" counts as 1 and "2" as 0, so text
  // after the number is ignored and a number other than 1 turns the starter off.
  const std::pair<const char*, int> cases[] = {{nullptr, 9}, {"1", 9}, {"0", 8}, {"1x", 9}, {"2", 8}};
  for (const auto& [value, count] : cases) {
    SCOPED_TRACE(value ? value : "unset");
    // The block runs in the child, so the environment change never reaches this process. Two
    // buttons must make two boxes; destroying one representation leaves one, and dropping the
    // buttons leaves none. The child exits with 0 only if all of that and the child count hold,
    // and the counts printed to stderr are both matched here and shown on failure. _Exit ends the
    // child without static destructors or the fixture's teardown.
    EXPECT_EXIT(
        {
          if (value) ::setenv("FreeHandNotOccludedSelectionTrapUI", value, 1);
          else ::unsetenv("FreeHandNotOccludedSelectionTrapUI");
          auto* header = dynamic_cast<ZEMSelectBoxHeader2*>(Header("SelectHeader"));
          ZEMCmdStarter* first = Button("SelectHeader");
          ZEMCmdStarter* second = Button("SelectHeader");
          ZEMDialog* box = first->GetRep() ? first->GetRep()->GetDialog() : nullptr;
          const int made = header ? header->GetIconBoxCount() : -1;
          const int children = box ? box->GetChildCount() : -1;
          std::string names;
          for (int i = 1; box && i <= box->GetChildCount(); ++i)
            names += std::string(names.empty() ? "" : " ") + box->GetChildFromChildNumber(i)->GetName().str();
          second->DestroyToolbarRep();
          const int left = header->GetIconBoxCount();
          DropButtons();
          std::fprintf(stderr, "made=%d children=%d left=%d after=%d names=%s\n", made, children, left,
                       header->GetIconBoxCount(), names.c_str());
          std::fflush(stderr);
          std::_Exit(made == 2 && children == count && left == 1 && header->GetIconBoxCount() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "children=" + std::to_string(count));
  }
  // Its start is the select command's, followed by the header.
  OpenWindow();
  auto* header = dynamic_cast<ZEMSelectBoxHeader2*>(Header("SelectHeader"));
  ASSERT_NE(header, nullptr);
  // Clears the counts, so the "1" below can come only from the header's start.
  Started();
  ZEMEventLoop::Get().RunAsAnalysis([&] { header->StartCommand(); });
  Idle();
  EXPECT_EQ(Started(), "1");
  ASSERT_NE(header->GetSelectCommand(), nullptr);
  // Sends the notification alone, without deactivating the command. There is no Idle() before the
  // check, so the header must change its availability during the dispatch itself.
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    header->GetSelectCommand()->GetCallbackManager()->DispatchCallbacks(ZEMCommand::Desactivate(), nullptr);
  });
  EXPECT_EQ(header->GetAvailability(1), 0);
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    header->GetSelectCommand()->GetCallbackManager()->DispatchCallbacks(ZEMCommand::Activate(), nullptr);
  });
  EXPECT_EQ(header->GetAvailability(1), 1);
  // The header must forget the command once it is destroyed; otherwise GetSelectCommand() would
  // return a dangling pointer.
  ZEMEventLoop::Get().RunAsAnalysis([&] { header->GetSelectCommand()->RequestDelayedDestruction(); });
  Idle();
  EXPECT_EQ(header->GetSelectCommand(), nullptr);
}

}  // namespace
