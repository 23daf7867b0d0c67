// The headers that add a rule around the start of their command: center
// graph, last command, edit and translate, other selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCSO.h"
#include "ZEMCenterGraphHeader.h"
#include "ZEMCenterGraphNotification.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMEditTranslateHeader.h"
#include "ZEMISO.h"
#include "ZEMLastCommandHeader.h"
#include "ZEMOtherSelectionHeader.h"
#include "ZEMPSO.h"
#include "ZEMPathElement.h"
#include "ZEMPickPath.h"
#include "ZEMViewerEvent.h"

namespace {

constexpr const char* kModule = "ZEMIAApplicationFrame";

// Base of both groups of tests here. Start() runs StartCommand() inside the event loop's analysis
// and then calls Idle(), so the checks that follow it see the state after the loop has settled,
// not the state inside the call.
class OwnStartRulesTest : public SelectionTest {
protected:
  static void Start(ZEMCommandHeader* header) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { header->StartCommand(); });
    Idle();
  }
};

TEST_F(OwnStartRulesTest, TheCenterGraphHeaderTellsTheCurrentEditorItsSetBeforeItsCommandStarts) {
  struct Case {
    const char* argument;  // null: none
    bool editor;
    const char* told;      // "" nothing
  };
  // An editor is told the set once: "OnHSO" and "OnPSO" pass through as given, while "OnCSO" and a
  // missing argument both arrive as "OnHSO". The last row has no current editor: nothing is told,
  // yet the command must still start.
  const Case cases[] = {{"OnHSO", true, "OnHSO"}, {"OnPSO", true, "OnPSO"}, {"OnCSO", true, "OnHSO"},
                        {nullptr, true, "OnHSO"}, {"OnPSO", false, ""}};
  ZEMFrmEditor* editor = NewEditor();
  std::vector<std::string> told;
  // Creation count of ZEMCenterGraphCmd at the moment the notification arrives. Starting at -1, it
  // cannot match a real count until the callback has run.
  int startedWhenTold = -1;
  ZEMEventSubscriber listener;
  listener.AddCallback(editor, ZEMCenterGraphNotification::ClassName(),
                       [&](const char*, void* sender, ZEMNotification* n, void*, int) {
                         // The sender is a void*, so the expected pointer must go through the same
                         // base class first. A direct cast from ZEMFrmEditor* could give another
                         // address if the subscriber is not its first base.
                         EXPECT_EQ(sender, static_cast<void*>(static_cast<ZEMEventSubscriber*>(editor)));
                         told.push_back(static_cast<ZEMCenterGraphNotification*>(n)->GetType().str());
                         startedWhenTold = ZEMSelTstCreated("ZEMCenterGraphCmd");
                       });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument ? c.argument : "no argument");
    MakeCurrent(c.editor ? editor : nullptr);
    // Kept in a local so that its address stays valid during the constructor. A null pointer, not
    // an empty string, is what stands for "no argument".
    ZEMString argument(c.argument ? c.argument : "");
    auto* header = new ZEMCenterGraphHeader(ZEMString("TstCenter"), ZEMString(kModule), ZEMString("ZEMCenterGraphCmd"),
                                            c.argument ? &argument : nullptr);
    ZEMHandle<ZEMCommandHeader> hold(header);
    EXPECT_TRUE(header->IsAvailable());
    told.clear();
    // The count adds up over the cases, so each one compares with its own starting value: if two
    // commands exist before the start, three are expected after it.
    const int before = ZEMSelTstCreated("ZEMCenterGraphCmd");
    Start(header);
    EXPECT_EQ(ZEMSelTstCreated("ZEMCenterGraphCmd"), before + 1) << "its command starts";
    // An empty c.told begins with the terminating zero and so selects the empty list. Otherwise
    // the list must hold that one string, which also catches a set told twice.
    EXPECT_EQ(told, *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    if (*c.told) {
      // If the command had been created first, the callback would have recorded before + 1. The
      // check is skipped when nothing is told, because startedWhenTold then still holds the value
      // of an earlier case.
      EXPECT_EQ(startedWhenTold, before) << "told before the start";
    }
  }
}

TEST_F(OwnStartRulesTest, TheLastCommandHeaderLeavesTheLastCommandAsItWas) {
  MakeCurrent(NewEditor());
  auto* header = new ZEMLastCommandHeader(ZEMString("TstLast"), ZEMString(kModule), ZEMString("ZEMSelTstRepeat"), nullptr);
  ZEMHandle<ZEMCommandHeader> hold(header);
  // Both values are static and shared by the headers, so they are given recognisable text before
  // the start. A header that recorded its own command would overwrite them.
  ZEMCommandHeader::LastCommandName = ZEMString("TstPrevious");
  ZEMCommandHeader::LastCommandArgument = ZEMString("its argument");
  Start(header);
  EXPECT_EQ(ZEMSelTstCreated("ZEMSelTstRepeat"), 1);
  EXPECT_EQ(ZEMCommandHeader::LastCommandName, "TstPrevious");
  EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, "its argument");
  // Asserted because the next line dereferences it. The creation count of 1 together with an empty
  // running list shows that the command did start and was then stopped, rather than never having
  // started.
  ASSERT_NE(header->GetRunningCommands(), nullptr);
  EXPECT_EQ(header->GetRunningCommands()->Size(), 0) << "stopped once started";
}

TEST_F(OwnStartRulesTest, TheEditTranslateHeaderStopsItsCommandUnlessHeld) {
  MakeCurrent(NewEditor());
  struct Case {
    const char* name;
    std::vector<const char*> before;  // "hold", "select", "none" (SetSelectCommand with null)
    bool stopped;
    std::vector<std::string> events;
  };
  // A hold keeps the command alive through QueryStopCommand(). A later SetSelectCommand() ends
  // that hold whether it gets a command or null, but null after a hold sends no
  // SelectCommandChangedEvent, so the last row expects the hold event alone.
  const Case cases[] = {
      {"nothing", {}, true, {}},
      {"held", {"hold"}, false, {"HoldManipPanelEvent"}},
      {"held, then a select command", {"hold", "select"}, true, {"HoldManipPanelEvent", "SelectCommandChangedEvent"}},
      {"held, then no select command", {"hold", "none"}, true, {"HoldManipPanelEvent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* header = new ZEMEditTranslateHeader(ZEMString("TstTranslate"), ZEMString(kModule), ZEMString("ZEMSelect"),
                                              nullptr, 1);
    ZEMHandle<ZEMCommandHeader> hold(header);
    EXPECT_FALSE(header->IsAvailable()) << "unavailable until a command says otherwise";
    std::vector<std::string> events;
    // Declared after events, so it is destroyed first: its callbacks write to events by reference.
    ZEMEventSubscriber listener;
    for (const char* name : {ZEMEditTranslateHeader::SelectCommandChangedEvent(),
                             ZEMEditTranslateHeader::HoldManipPanelEvent()})
      listener.AddCallback(header, name, [&events, header](const char* event, void* sender, ZEMNotification* n, void*, int) {
        EXPECT_EQ(n, nullptr);
        EXPECT_EQ(sender, static_cast<void*>(static_cast<ZEMEventSubscriber*>(header)));
        std::string text = event;
        // Cuts 22 characters from the front, the length of "ZEMEditTranslateHeader", and 3 from
        // the end. A string of 44 characters thus leaves the 19 of "HoldManipPanelEvent". The
        // event strings must have at least 25 characters, or the unsigned length would wrap.
        events.push_back(text.substr(22, text.size() - 25));
      });
    // The header begins unavailable, as just checked, so it has to be enabled before the start.
    header->BecomeAvailable();
    Start(header);
    // Without one running command here, the count of 0 expected later would prove nothing about
    // the stop.
    ASSERT_EQ(header->GetRunningCommands()->Size(), 1);
    // Lives on the stack and is destroyed before the header at the end of the iteration, so the
    // header must have dropped its pointer by then.
    TstCommand selector(nullptr, ZEMCommandModeShared);
    // Each step is copied into a std::string so that the comparisons below look at the text and
    // not at the addresses of the literals.
    for (const std::string step : c.before) {
      if (step == "hold") header->HoldCommand();
      if (step == "select") header->SetSelectCommand(&selector);
      if (step == "none") header->SetSelectCommand(nullptr);
    }
    ZEMEventLoop::Get().RunAsAnalysis([&] { header->QueryStopCommand(); });
    Idle();
    EXPECT_EQ(header->GetRunningCommands()->Size(), c.stopped ? 0 : 1);
    EXPECT_EQ(events, c.events);
    // Takes the pointer to selector out of the header before selector is destroyed. In the "held"
    // case it also ends the hold, so that the stop below can finish the command that is still
    // running. The events were compared already, so one sent here does no harm.
    header->SetSelectCommand(nullptr);
    ZEMEventLoop::Get().RunAsAnalysis([&] { header->StopCommand(); });
    Idle();
  }
  std::vector<int> agents;
  // Declared before the header that is given its address, so it outlives that header.
  ZEMListPtrZEMBaseUnknown list;
  auto* header = new ZEMEditTranslateHeader(ZEMString("TstTranslate"), ZEMString(kModule), ZEMString("ZEMSelect"),
                                            nullptr, 1);
  ZEMHandle<ZEMCommandHeader> hold(header);
  header->SetAgentList(&list);
  // Any value but 0 would do: the copy must come back with 0, which shows that the index was not
  // carried over.
  header->SetSelectedAgentIndex(2);
  auto copy = ZEMHandle<ZEMCommandHeader>::Take(header->Clone());
  auto* translate = dynamic_cast<ZEMEditTranslateHeader*>(copy.get());
  ASSERT_NE(translate, nullptr);
  EXPECT_EQ(translate->GetAgentList(), nullptr) << "a copy keeps nothing";
  EXPECT_EQ(translate->GetSelectedAgentIndex(), 0);
  EXPECT_FALSE(translate->IsAvailable());
}

// The 3D viewers of the windows of an editor, the other selection header
// made while it is current, and the contextual menus the user asks for.
class OtherSelectionTest : public OwnStartRulesTest {
protected:
  // Runs before the members and the base fixture are destroyed, so the header lets go of its set
  // and viewers, and the loop settles, while the rest of the fixture still stands.
  ~OtherSelectionTest() override {
    header = nullptr;
    Idle();
  }
  // Gives the window its viewer and then drops the creating reference, so the returned pointer is
  // good only as long as something else, such as the window, holds the viewer. Viewers made before
  // MakeHeader() and after it test two different ways of being followed.
  ZEM3DViewer* NewWindow(ZEMFrmEditor* of) {
    auto* w = new ZEMFrmWindow(ZEMString("a.model"), of);
    auto* v = new ZEM3DViewer(nullptr, ZEMString("viewer"));
    w->SetViewer(v);
    v->Release();
    windows.emplace_back(w);
    return v;
  }
  // A right click in the viewer, on its 3D viewpoint (or nothing picked).
  static void AskMenu(ZEMViewer* v, bool picked = true) {
    auto pick = ZEMHandle<ZEMPickPath>::Take(new ZEMPickPath(v->GetMain3DViewpoint()));
    // With picked false the event carries a null pick path, as for a click on empty space, and the
    // path built above goes unused.
    auto event = ZEMHandle<ZEMViewerEvent>::Take(new ZEMViewerEvent(picked ? pick.get() : nullptr));
    ZEMEventLoop::Get().RunAsAnalysis([&] { v->RequestContextualMenu(event.get()); });
  }
  static ZEMDialog* Item(ZEMViewer* v) {
    ZEMDlgContextualMenu* menu = v->GetContextualMenu();
    // Children are numbered from 1. A viewer with no open menu gives a null menu, which ends the
    // loop at once and returns null, the same answer as a menu without the item.
    for (int i = 1; menu && i <= menu->GetChildCount(); ++i)
      if (menu->GetChildFromChildNumber(i)->GetName() == "OtherSelection") return menu->GetChildFromChildNumber(i);
    return nullptr;
  }
  static void CloseMenus(std::initializer_list<ZEMViewer*> viewers) {
    for (ZEMViewer* v : viewers) v->CloseContextualMenu();
    Idle();
  }
  // Empties both sets first, so a case does not inherit the selection of the one before. Selected
  // and preselected paths are built on the same object.
  void Select(ZEMFrmEditor* of, bool selected, bool preselected) {
    of->GetCSO()->Empty();
    of->GetPSO()->Empty();
    if (selected) of->GetCSO()->AddElement(ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(object.get())).get());
    if (preselected) of->GetPSO()->AddElement(ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(object.get())).get());
  }
  // Bound to the current editor's set.
  void MakeHeader() {
    header = ZEMHandle<ZEMCommandHeader>::Take(new ZEMOtherSelectionHeader(
        ZEMString("TstOtherSelection"), ZEMString("ZEMApplicationFrame"), ZEMString("ZEMOtherSelectionHeader"), nullptr));
  }
  // Held by the selections too, which go with their editors.
  ZEMHandle<ZEMBaseUnknown> object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown);
  ZEMHandle<ZEMCommandHeader> header;
  // Weak references, so that the fixture does not keep a window alive and a test can close one
  // with DeleteWindow().
  std::vector<ZEMWeakRef<ZEMFrmWindow>> windows;
};

TEST_F(OtherSelectionTest, OneItemAtMostWhileSomethingIsSelectedOrPreselected) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  // One viewer is made before the header and one after it, so the count of 2 covers both the
  // viewers found at construction and those attached later.
  ZEM3DViewer* first = NewWindow(editor);
  MakeHeader();
  ZEM3DViewer* second = NewWindow(editor);
  auto* other = static_cast<ZEMOtherSelectionHeader*>(header.get());
  EXPECT_EQ(other->GetFollowedViewerCount(), 2) << "the viewer there before and the one attached after";
  struct Case {
    bool selected, preselected, both, picked;
    int items;
  };
  // With both sets filled and both menus open there is still one item in total. The last row has a
  // selection but nothing picked, and the menu then offers none.
  const Case cases[] = {{false, false, false, true, 0}, {true, false, false, true, 1}, {false, true, false, true, 1},
                        {true, true, true, true, 1},    {true, false, true, true, 1},  {true, false, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selected ? "selected " : "") + (c.preselected ? "preselected " : "") +
                 (c.both ? "two viewers " : "one viewer ") + (c.picked ? "" : "nothing picked"));
    Select(editor, c.selected, c.preselected);
    AskMenu(first, c.picked);
    // The first menu is still open at this point, which is what makes the second viewer go without
    // the item.
    if (c.both) AskMenu(second, c.picked);
    EXPECT_EQ((Item(first) ? 1 : 0) + (Item(second) ? 1 : 0), c.items);
    EXPECT_EQ(ZEMOtherSelectionHeader::IsItemShown(), c.items);
    if (ZEMDialog* item = Item(first)) {
      EXPECT_EQ(item->GetTitle(), other->GetTitle());
    }
    CloseMenus({first, second});
    EXPECT_EQ(ZEMOtherSelectionHeader::IsItemShown(), 0) << "gone with its menu";
  }
  // A menu closed by the user takes its item with it.
  Select(editor, true, false);
  AskMenu(second);
  ASSERT_NE(Item(second), nullptr);
  // Closes the menu through the dialog driver, as a user would, instead of through the viewer as
  // CloseMenus() does. The header has to notice this path too, or it would go on believing that
  // its item is shown and refuse it to the first viewer below.
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::CloseContextualMenu(second->GetContextualMenu()); });
  Idle();
  EXPECT_EQ(ZEMOtherSelectionHeader::IsItemShown(), 0);
  AskMenu(first);
  EXPECT_NE(Item(first), nullptr) << "another viewer offers it again";
  CloseMenus({first});

  // A window that closes: its viewer is no longer followed.
  windows.front()->DeleteWindow();
  Idle();
  EXPECT_EQ(other->GetFollowedViewerCount(), 1);
}

// Chosen, the item starts "OtherSelections" even when unavailable, whose
// own state comes back; a lock of a command set still refuses the start.
TEST_F(OtherSelectionTest, ChoosingTheItemStartsOtherSelectionsAndPutsItsAvailabilityBack) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  ZEM3DViewer* viewer = NewWindow(editor);
  MakeHeader();
  Select(editor, true, false);
  // Found in the header list rather than made here, so what a case changes on it lasts into the
  // next one. That is why the lock is removed and the command stopped at the end of each pass.
  ZEMCommandHeader* target = ZEMCommandHeader::GetHeaderFromList(ZEMString("OtherSelections"), 1);
  ASSERT_NE(target, nullptr);
  struct Case {
    const char* name;
    bool available, locked;
    int started;
  };
  for (const Case& c : {Case{"available", true, false, 1}, Case{"unavailable", false, false, 1},
                        Case{"locked by a command set", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    if (c.available) target->BecomeAvailable();
    else target->BecomeUnavailable();
    if (c.locked) target->SetLockUnavailable("TstSet", 1);
    const int before = ZEMSelTstCreated("ZEMOtherSelections");
    AskMenu(viewer);
    ZEMDialog* item = Item(viewer);
    // The item is offered in all three cases: neither the target's availability nor its lock hides
    // it.
    ASSERT_NE(item, nullptr);
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::ChooseMenuItem(item); });
    Idle();
    EXPECT_EQ(ZEMSelTstCreated("ZEMOtherSelections") - before, c.started);
    // Read while the lock is still on: the locked case expects 1, so this value reports the
    // target's own state and not the lock. In the unavailable case the command has started, yet
    // the value must be back at 0.
    EXPECT_EQ(target->GetAvailability(1), c.available ? 1 : 0) << "its own state as before";
    EXPECT_EQ(ZEMOtherSelectionHeader::IsItemShown(), 0);
    if (c.locked) target->SetLockUnavailable("TstSet", 0);
    ZEMEventLoop::Get().RunAsAnalysis([&] { target->StopCommand(); });
    Idle();
  }
}

// Bound to the set of the editor current when it was made, it lets go of
// that set and of every viewer when it goes, whichever editor is current.
TEST_F(OtherSelectionTest, ItLetsGoOfTheSetAndTheViewersItFollowedWhenItGoes) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  ZEM3DViewer* viewer = NewWindow(editor);
  ZEMISO* set = editor->GetISO();
  // Counts taken before the header exists. It must add two callbacks to the set and one to the
  // viewer, and removing it must bring both back to these values.
  const int setCallbacks = set->GetCallbackCount();
  const int viewerCallbacks = viewer->GetCallbackManager()->GetCallbackCount();
  MakeHeader();
  EXPECT_EQ(set->GetCallbackCount(), setCallbacks + 2);
  EXPECT_EQ(viewer->GetCallbackManager()->GetCallbackCount(), viewerCallbacks + 1);
  // Another editor becomes current before the header goes. A header that looked up the current
  // editor's set while detaching would leave its two callbacks on the first one.
  MakeCurrent(NewEditor());
  header = nullptr;
  Idle();
  EXPECT_EQ(set->GetCallbackCount(), setCallbacks);
  EXPECT_EQ(viewer->GetCallbackManager()->GetCallbackCount(), viewerCallbacks);
  MakeCurrent(editor);
  // A selection and a picked viewpoint would give one item if the header still listened, so a menu
  // without it confirms that the link is gone.
  Select(editor, true, false);
  AskMenu(viewer);
  EXPECT_EQ(Item(viewer), nullptr);
  CloseMenus({viewer});
}

}  // namespace
