/*
 * Edits containers of commands and checks that the widgets follow. The tests build a toolbar or a
 * menu with the fixture's helpers, change the model through calls such as AddChild, RemoveChild or
 * SetCommand, and call Turns() before reading the screen. The result is judged mainly by the child
 * names of the model, the names of the widgets and the number of representations each command
 * header counts. Transactions and holds delay the widget work, so those tests also look at the
 * screen before the delay ends. Headers are found by identifier in the current list and shared
 * between containers, so loops that count them must empty or release what an earlier pass left.
 */
#include <functional>

#include "ContainersTestSupport.h"
#include "ZEMFrmSubMenu.h"

namespace {

using ContainerRepTest = ContainersTest;

// Each edit, made outside a transaction, leaves the toolbar showing the
// model's children in model order, one widget per child.
TEST_F(ContainerRepTest, ChildEventsKeepTheWidgetOrderEqualToTheModel) {
  struct Case {
    const char* what;
    std::function<void(ZEMCmdContainer*)> edit;
    const char* expected;
  };
  // The lambdas capture this by reference and AddChild takes its address, so it has to outlive the
  // loop that runs the cases.
  const ZEMString anchorB("B");
  const Case cases[] = {
      {"insert before a middle child", [&](ZEMCmdContainer* bar) { bar->AddChild(NewStarter("X"), &anchorB); }, "A X B C"},
      {"insert before the first child",
       [](ZEMCmdContainer* bar) {
         const ZEMString anchor("A");
         bar->AddChild(NewStarter("X"), &anchor);
       },
       "X A B C"},
      {"append", [](ZEMCmdContainer* bar) { bar->AddChild(NewStarter("X")); }, "A B C X"},
      {"remove a middle child", [](ZEMCmdContainer* bar) { bar->RemoveChild(ZEMString("B")); }, "A C"},
      {"remove the first child", [](ZEMCmdContainer* bar) { bar->RemoveChild(ZEMString("A")); }, "B C"},
      {"remove the last child", [](ZEMCmdContainer* bar) { bar->RemoveChild(ZEMString("C")); }, "A B"},
      {"a chain of two in the middle",
       [&](ZEMCmdContainer* bar) {
         ZEMCmdStarter* x = NewStarter("X");
         // The two starters are linked before the insertion, so a single AddChild call has to
         // place the whole chain: X and Y both land before B.
         x->SetNext(NewStarter("Y"));
         bar->AddChild(x, &anchorB);
       },
       "A X Y B C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case text doubles as the toolbar's name, so every pass works on a container of its own.
    ZEMCmdContainer* bar = Toolbar(c.what, {"A", "B", "C"});
    ASSERT_EQ(Shown(WindowOf(bar)), "A B C");
    c.edit(bar);
    Turns();
    EXPECT_EQ(Model(bar), c.expected);
    EXPECT_EQ(Shown(WindowOf(bar)), c.expected);
  }
}

TEST_F(ContainerRepTest, ChangingTheCommandOfAMiddleStarterRebuildsItAndItsFollowersInOrder) {
  ZEMCmdContainer* bar = Toolbar("Bar", {"A", "B", "C"});
  Declare("D");
  ZEMDialog* before[3];
  // Child numbers start at 1 and number 1 is the contextual menu, so i = 0, 1, 2 reads the numbers
  // 2, 3, 4, which are A, B and C.
  for (int i = 0; i < 3; ++i) before[i] = WindowOf(bar)->GetChildFromChildNumber(i + 2);  // after the menu
  ASSERT_EQ(before[0]->GetName(), "A");

  // Only the command changes, not the starter's name. The toolbar therefore still reads "A B C",
  // and the change can be seen only through the header of the representation.
  StarterOf(bar, "B")->SetCommand(ZEMString("D"), 0);
  Turns();

  EXPECT_EQ(Shown(WindowOf(bar)), "A B C");
  // The pointers are compared, not the names: a rebuilt A would have the same name but would not
  // be the widget remembered above.
  EXPECT_EQ(WindowOf(bar)->FindChild(ZEMString("A")), before[0]) << "what comes before stays";
  EXPECT_NE(RepOf(StarterOf(bar, "B")), nullptr);
  EXPECT_EQ(RepOf(StarterOf(bar, "B"))->GetHeader()->GetID(), "D");
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("B"), 0)->NbRep(), 0) << "the old header counts nothing";
  // C comes after the changed starter. A count of 1 shows that it is represented again and that no
  // earlier representation is still counted.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("C"), 0)->NbRep(), 1);
}

// Inside a transaction nothing on screen moves; at the stop the widget
// shows exactly the model, for toolbars and for menus alike, and the
// headers count one representation per shown child.
TEST_F(ContainerRepTest, ATransactionChangesNoWidgetUntilItsStopThenShowsTheModelWhole) {
  struct Case {
    const char* kind;
    bool menu;
  };
  for (const Case c : {Case{"toolbar", false}, Case{"menu", true}}) {
    SCOPED_TRACE(c.kind);
    ZEMCmdContainer* edited = nullptr;
    ZEMDialog* widget = nullptr;
    if (c.menu) {
      // The toolbar pass runs first and may have declared these headers already, so only absent
      // ones are declared.
      for (const char* id : {"A", "B", "C"})
        if (!ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)) Declare(id);
      ZEMCmdContainer* menus = Tree("Menus", {});
      edited = new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared);
      for (const char* id : {"A", "B", "C"}) edited->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared));
      // The menu is filled and attached before MenuBar() is called, because that helper walks the
      // children it finds at that moment to create their menu representations.
      menus->AddChild(edited);
      widget = MenuBar(menus)->FindChild(ZEMString("File"));
      ASSERT_NE(dynamic_cast<ZEMFrmSubMenu*>(widget), nullptr);
    } else {
      edited = Toolbar("Edited", {"A", "B", "C"});
      widget = WindowOf(edited);
    }
    ASSERT_EQ(Shown(widget), "A B C");

    edited->BeginTransaction();
    // The model moves step by step while the widget must not: "A B C" becomes "A C", then "X A C",
    // then "X A C Y". Last, C keeps its name but takes the command Y.
    edited->RemoveChild(ZEMString("B"));
    const ZEMString anchor("A");
    edited->AddChild(NewStarter("X"), &anchor);
    edited->AddChild(NewStarter("Y"));
    StarterOf(edited, "C")->SetCommand(ZEMString("Y"), 0);
    Turns();
    EXPECT_EQ(Shown(widget), "A B C") << "nothing moves during the transaction";
    edited->EndTransaction();
    Turns();

    EXPECT_EQ(Model(edited), "X A C Y");
    EXPECT_EQ(Shown(widget), "X A C Y");
    // The representation must not keep anything counted as detached once the transaction has
    // stopped.
    EXPECT_EQ(dynamic_cast<ZEMCmdContainerRep*>(edited->GetRep())->GetDetachedCount(), 0);
    for (const char* id : {"X", "A"})
      EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)->NbRep(), 1) << id;
    // The starter Y and the starter C are both bound to the header Y, hence 2 where X and A have
    // 1.
    EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("Y"), 0)->NbRep(), 2) << "C names Y now";

    // After the transaction the model is followed again.
    edited->RemoveChild(ZEMString("A"));
    Turns();
    EXPECT_EQ(Shown(widget), "X C Y");
    // The container is emptied because both passes use the same identifiers. Widgets left by the
    // toolbar pass would add to the counts of 1 and 2 that the menu pass expects.
    edited->RemoveChild(ZEMString("X"));
    edited->RemoveChild(ZEMString("C"));
    edited->RemoveChild(ZEMString("Y"));
    Turns();
  }
}

TEST_F(ContainerRepTest, AButtonMovedBetweenToolbarsInOneTransactionEndsInTheTargetOnly) {
  ZEMCmdContainer* from = Toolbar("From", {"A", "B"});
  ZEMCmdContainer* to = Toolbar("To", {"C"});
  from->BeginTransaction();
  to->BeginTransaction();
  ZEMCmdAccess* moved = from->GetChild(ZEMString("B"));
  // The extra reference keeps the starter alive after its container has let go of it, since it is
  // cloned only after the removal. It is given back once the clone exists.
  moved->AddRef();
  from->RemoveChild(ZEMString("B"));
  ZEMCmdAccess* copy = moved->Clone(1, nullptr);
  moved->Release();
  to->AddChild(copy);
  // The source stops first and the target second, so the old button is dealt with before the new
  // one. B must then count 1: the original is no longer counted and the clone is.
  from->EndTransaction();
  to->EndTransaction();
  Turns();
  EXPECT_EQ(Shown(WindowOf(from)), "A");
  EXPECT_EQ(Shown(WindowOf(to)), "C B");
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("B"), 0)->NbRep(), 1);
}

TEST_F(ContainerRepTest, TheEditingContextQuestionsGoToEveryChild) {
  // The "-" entry stands for a separator, for which the helper declares no header. The answers of
  // 1 below thus cover both kinds of child.
  ZEMCmdContainer* bar = Toolbar("Bar", {"A", "-", "B"});
  auto* rep = dynamic_cast<ZEMCmdContainerRep*>(bar->GetRep());
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->ContextCanChange(), 1) << "starter and separator buttons follow the context";
  EXPECT_EQ(rep->ForgetContext(), 1);
  EXPECT_EQ(rep->UpdateContext(), 1);
  // A representation with neither container nor window still says that the context can change, but
  // the two calls that would act on children answer 0.
  auto* loose = new ZEMCmdContainerRep(nullptr, nullptr);
  EXPECT_EQ(loose->ContextCanChange(), 1);
  EXPECT_EQ(loose->ForgetContext(), 0);
  EXPECT_EQ(loose->UpdateContext(), 0);
  ZEMCommandDeletion(loose);
}

// A header can go while its button is shown (a window's own commands go
// with the last window). The button goes with the starter's representation
// all the same: a toolbar built again, or a command set again, shows the
// starter once.
TEST_F(ContainerRepTest, AButtonWhoseHeaderWentGoesWithItsRepresentation) {
  struct Case {
    const char* what;
    std::function<void(ZEMCmdContainer*)> edit;
    const char* expected;
  };
  const Case cases[] = {
      {"the identifier declared again, the command set again",
       [](ZEMCmdContainer* bar) {
         // The old header has been destroyed by the time the edit runs, so B is declared first to
         // give SetCommand a header to find. The identifier is the one the starter already had,
         // yet the button must be tied to the new header.
         Declare("B");
         StarterOf(bar, "B")->SetCommand(ZEMString("B"), 0);
       },
       "A B C"},
      {"another command", [](ZEMCmdContainer* bar) { StarterOf(bar, "B")->SetCommand(ZEMString("D"), 0); }, "A B C"},
      {"the starter removed", [](ZEMCmdContainer* bar) { bar->RemoveChild(ZEMString("B")); }, "A C"},
      {"the toolbar's buttons made again",
       [](ZEMCmdContainer* bar) {
         Declare("B");
         // The buttons are taken down and made again through the palette while the model stays as
         // it is. A button that outlived its header would show up here as a second B.
         bar->GetPalette()->DeleteButtons(0, 1);
         bar->GetPalette()->CreateButtons(nullptr, bar, WindowOf(bar), 0);
       },
       "A B C"},
  };
  Declare("D");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMCmdContainer* bar = Toolbar(c.what, {"A", "B", "C"});
    ASSERT_EQ(Shown(WindowOf(bar)), "A B C");
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("B"), 0);
    // The weak reference is taken before the release and must read null after it. If something
    // else kept the header alive, the cases would not test a vanished header, so the pass stops
    // there.
    ZEMSysWeakRef gone(header);
    header->Release();
    ASSERT_EQ(gone.Get(), nullptr);
    c.edit(bar);
    Turns();
    EXPECT_EQ(Shown(WindowOf(bar)), c.expected);
    // Two of the cases never declare B again, so the lookup may find nothing. Where a new header
    // exists it must count the one button shown. It is then released, because this pass's toolbar
    // stays up and its button would be counted along with that of the next toolbar.
    if (ZEMCommandHeader* again = ZEMCommandHeader::GetHeaderFromList(ZEMString("B"), 0)) {
      EXPECT_EQ(again->NbRep(), 1);
      again->Release();
    }
  }
}

// Under a hold the edits destroy what they must at once and make the rest
// at the hold's end: the widget then shows the model whole, in order, what
// came before the first edit keeps its widget, and every header counts the
// one representation shown. Nested holds make only at the outermost end.
TEST_F(ContainerRepTest, EditsUnderAHoldShowTheModelWholeAtItsEnd) {
  struct Case {
    const char* what;
    std::function<void(ZEMCmdContainer*)> edit;
    const char* expected;
  };
  const ZEMString anchorB("B");
  const ZEMString anchorA("A");
  const Case cases[] = {
      {"appends", [](ZEMCmdContainer* bar) {
         bar->AddChild(NewStarter("X"));
         bar->AddChild(NewStarter("Y"));
       },
       "A B C X Y"},
      {"inserts before a middle child, then before the first",
       [&](ZEMCmdContainer* bar) {
         // The second insertion is placed relative to a model that the first has already changed:
         // X before B gives "A X B C", then Y before A gives "Y A X B C".
         bar->AddChild(NewStarter("X"), &anchorB);
         bar->AddChild(NewStarter("Y"), &anchorA);
       },
       "Y A X B C"},
      {"a removal, then an append", [](ZEMCmdContainer* bar) {
         bar->RemoveChild(ZEMString("B"));
         bar->AddChild(NewStarter("X"));
       },
       "A C X"},
      {"an append removed again", [](ZEMCmdContainer* bar) {
         // X comes and goes within the same hold, so the end of the hold must not make a widget
         // for it.
         bar->AddChild(NewStarter("X"));
         bar->RemoveChild(ZEMString("X"));
       },
       "A B C"},
      {"every child removed", [](ZEMCmdContainer* bar) {
         for (const char* name : {"A", "B", "C"}) bar->RemoveChild(ZEMString(name));
       },
       ""},
      {"another command for the middle starter",
       [](ZEMCmdContainer* bar) { StarterOf(bar, "B")->SetCommand(ZEMString("D"), 0); }, "A B C"},
  };
  Declare("D");
  // Six cases run for a toolbar and again for a menu, twelve passes in all. Both kinds of widget
  // must obey the same rules.
  for (const bool menu : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(menu ? "menu: " : "toolbar: ") + c.what);
      ZEMCmdContainer* edited = nullptr;
      ZEMDialog* widget = nullptr;
      if (menu) {
        ZEMCmdContainer* menus = Tree((std::string("Menus ") + c.what).c_str(), {});
        edited = new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared);
        for (const char* id : {"A", "B", "C"}) edited->AddChild(NewStarter(id));
        menus->AddChild(edited);
        widget = MenuBar(menus)->FindChild(ZEMString("File"));
      } else {
        edited = Toolbar(c.what, {"A", "B", "C"});
        widget = WindowOf(edited);
      }
      ASSERT_EQ(Shown(widget), "A B C");
      // This widget is remembered so that it can be told apart from a rebuilt one with the same
      // name.
      ZEMDialog* first = widget->FindChild(ZEMString("A"));
      {
        // The edit runs under two holds. The inner one ends first and must make nothing, which is
        // why the screen is checked after Turns() while the outer one is still open.
        ZEMCmdContainerRep::Hold outer;
        {
          ZEMCmdContainerRep::Hold inner;
          c.edit(edited);
        }
        Turns();
        EXPECT_EQ(widget->FindChild(ZEMString("X")), nullptr) << "nothing made before the outermost end";
      }
      Turns();
      EXPECT_EQ(Model(edited), c.expected);
      EXPECT_EQ(Shown(widget), c.expected);
      // Blanks on both sides let a name be searched as a whole word, even at the ends: "A C X"
      // becomes " A C X ".
      const std::string shown = std::string(" ") + c.expected + " ";
      // A keeps its widget only if nothing was put before it or took it away. "Y A X B C" starts
      // with Y and the emptied container has no A, so both skip this check.
      if (shown.rfind(" A ", 0) == 0) {
        EXPECT_EQ(widget->FindChild(ZEMString("A")), first) << "what comes before the edits stays";
      }
      for (ZEMCmdAccess* child = edited->GetChild(); child; child = child->GetNext())
        EXPECT_NE(child->GetRep(), nullptr) << child->GetName().str();
      // B is left out because its name does not always tell its header: in the last case the
      // starter B stays in the model but is bound to D.
      for (const char* id : {"A", "C", "X", "Y"}) {
        const bool inModel = shown.find(std::string(" ") + id + " ") != std::string::npos;
        if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)) {
          EXPECT_EQ(header->NbRep(), inModel ? 1 : 0) << id;
        }
      }
      // The next sibling is read before the removal, which may destroy the child. Emptying the
      // container brings the shared headers back to no representation, so that the next pass can
      // expect exact counts.
      for (ZEMCmdAccess* child = edited->GetChild(); child;) {
        ZEMCmdAccess* next = child->GetNext();
        edited->RemoveChild(child->GetName());
        child = next;
      }
      Turns();
    }
  }
}

// A representation that went during the hold (its menus made again by a
// workshop switch) makes nothing at the end: the new one shows each entry
// once.
TEST_F(ContainerRepTest, ARepresentationRemadeDuringAHoldShowsEachChildOnce) {
  ZEMCmdContainer* bar = Toolbar("Remade", {"A", "B"});
  {
    ZEMCmdContainerRep::Hold hold;
    bar->AddChild(NewStarter("X"));
    // X is still waiting to be made when the views are cleared and filled again. The new
    // representation is built from a model that already holds X, so the old one must not make it a
    // second time when the hold ends.
    bar->ClearViews(0);
    bar->FillViews(Window());
    // With no anchor the starter is appended, so Y comes last.
    bar->AddChild(NewStarter("Y"), nullptr);
  }
  Turns();
  EXPECT_EQ(Shown(WindowOf(bar)), "A B X Y");
  // The names alone could hide a leftover representation. A count of 1 for each header rules it
  // out.
  for (const char* id : {"A", "B", "X", "Y"})
    EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)->NbRep(), 1) << id;
}

// A plain menu item follows the header of another list (the list of the
// document entered) in the same widget: its state, the counts and the
// events become the new header's.
TEST_F(ContainerRepTest, AMenuItemFollowsTheHeaderOfAnotherListInItsWidget) {
  Declare("A");
  ZEMCmdContainer* menus = Tree("Menus", {});
  auto* file = new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared);
  file->AddChild(new ZEMCmdStarter(ZEMString("A"), ZEMCmdAccess::Declared));
  menus->AddChild(file);
  ZEMDialog* shown = MenuBar(menus)->FindChild(ZEMString("File"));
  ZEMDialog* item = shown->FindChild(ZEMString("A"));
  ZEMCmdStarter* starter = StarterOf(file, "A");
  ZEMCommandHeader* globalA = ZEMCommandHeader::GetHeaderFromList(ZEMString("A"), 0);
  ZEMCommandHeaderList* global = ZEMCommandHeaderList::GetCurrentList();
  // The new list is built from the global one but has its own header for A, as the check on the
  // two pointers confirms. The two can therefore differ in state.
  auto* own = new ZEMCommandHeaderList(*global, 1);
  ZEMCommandHeader* ownA = own->GetHeader(ZEMString("A"), 0);
  ASSERT_NE(ownA, globalA);
  // The two headers are put in different states before the switch, so the sensitivity of the item
  // tells which one it follows.
  ownA->BecomeUnavailable();
  ZEMCommandHeaderList::SetCurrentList(own);

  EXPECT_EQ(starter->FollowCurrentHeader(), 1);
  EXPECT_EQ(shown->FindChild(ZEMString("A")), item) << "the same widget";
  EXPECT_EQ(RepOf(starter)->GetHeader(), ownA);
  EXPECT_EQ(item->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(ownA->NbRep(), 1);
  EXPECT_EQ(globalA->NbRep(), 0);
  // The former header ends up available. An item still listening to it would be enabled by this,
  // so staying disabled proves that it was let go.
  globalA->BecomeUnavailable();
  globalA->BecomeAvailable();
  EXPECT_EQ(item->GetSensitivity(), ZEMDlgDisable) << "the former header is no longer heard";
  ownA->BecomeAvailable();
  EXPECT_EQ(item->GetSensitivity(), ZEMDlgEnable) << "the new one is";

  // Back to the first list: the same widget again, as its header stands.
  ownA->BecomeUnavailable();
  ZEMCommandHeaderList::SetCurrentList(global);
  EXPECT_EQ(starter->FollowCurrentHeader(), 1);
  EXPECT_EQ(shown->FindChild(ZEMString("A")), item);
  EXPECT_EQ(item->GetSensitivity(), ZEMDlgEnable);
  EXPECT_EQ(ownA->NbRep(), 0);
  EXPECT_EQ(globalA->NbRep(), 1);
  // The list goes only after the global one is current again and the item has been moved back,
  // when its header counts no representation.
  delete own;
}

}  // namespace
