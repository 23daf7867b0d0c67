// Customising toolbars by dragging, driven as a user would: buttons moved
// within and between toolbars, placed before or after the button under the
// pointer, placeholders of emptied toolbars, icon boxes, the refusals, and
// a drag that never ends.
#include "ContainersTestSupport.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMFrameDnDNotification.h"

namespace {

// Shows toolbars in customising mode and drags their buttons with the dialog driver. The
// constructor enters the mode before a test builds its first toolbar. Since a dropped button gets
// a new name, tests find a widget by the name in the model with ButtonOf() but check the outcome
// by command with Commands().
class PaletteDragTest : public ContainersTest {
protected:
  PaletteDragTest() { BeginCustomize(); }
  // A toolbar shown while customising, its buttons taking drops.
  ZEMCmdContainer* Bar(const char* name, const std::vector<std::string>& children,
                       ZEMCmdContainer::ComponentPosition position = ZEMCmdContainer::Top) {
    // Every entry is taken as a command here. Unlike Toolbar(), this helper makes no exception for
    // "-".
    for (const std::string& child : children)
      if (!ZEMCommandHeader::GetHeaderFromList(ZEMString(child), 0)) Declare(child.c_str());
    ZEMCmdContainer* bar = Tree(name, children);
    bar->AddView(0, position);
    bar->FillViews(Window());
    // The palette is asked for only after the views have been filled, and its result is used
    // without a null check.
    bar->GetPalette()->SetDragDropMode();
    return bar;
  }
  // The lookup goes from the model to the representation and on to the widget. It gives null if
  // the child is absent or has no representation.
  static ZEMDialog* ButtonOf(ZEMCmdContainer* bar, const char* name) {
    ZEMCmdAccess* node = bar->GetChild(ZEMString(name));
    return node && node->GetRep() ? node->GetRep()->GetDialog() : nullptr;
  }
  // The commands of the model's children, blank-separated.
  static std::string Commands(ZEMCmdContainer* bar) {
    std::string out;
    for (ZEMCmdAccess* child = bar->GetChild(); child; child = child->GetNext()) {
      auto* starter = dynamic_cast<ZEMCmdStarter*>(child);
      // A child that is not a starter, such as an icon box, is written as its name in brackets,
      // for example "TstA [CustoButton001]".
      out += (out.empty() ? "" : " ") + (starter ? starter->GetHeaderIdentifier().str() : "[" + child->GetName().str() + "]");
    }
    return out;
  }
  // The point x, y belongs to the target button and decides on which side the drop goes. The
  // result is kept while Turns() runs, so callers can check the model and the widgets straight
  // away.
  HRESULT Drag(ZEMCmdContainer* from, const char* source, ZEMCmdContainer* to, const char* target, int x, int y = 0) {
    const HRESULT hr = ZEMDialogDriver::DragAndDrop(ButtonOf(from, source), ButtonOf(to, target), x, y);
    Turns();
    return hr;
  }
};

TEST_F(PaletteDragTest, DropsGoBeforeOrAfterTheButtonByThePointAndIconSize) {
  struct Case {
    const char* iconSize;
    ZEMCmdContainer::ComponentPosition position;
    const char* target;
    int x, y;
    const char* bar;
  };
  // The pairs sit on either side of the limit: with normal icons 13 goes before and 14 after, with
  // small ones 11 before and 12 after. On the left and right sides y decides instead of x, so the
  // point 40,13 still goes before the button.
  const Case cases[] = {
      {"normal", ZEMCmdContainer::Top, "TstA", 13, 0, "TstMoved TstA TstB"},
      {"normal", ZEMCmdContainer::Top, "TstA", 14, 0, "TstA TstMoved TstB"},
      {"small", ZEMCmdContainer::Top, "TstA", 11, 0, "TstMoved TstA TstB"},
      {"small", ZEMCmdContainer::Bottom, "TstA", 12, 0, "TstA TstMoved TstB"},
      {"normal", ZEMCmdContainer::Left, "TstA", 40, 13, "TstMoved TstA TstB"},
      {"normal", ZEMCmdContainer::Right, "TstA", 0, 14, "TstA TstMoved TstB"},
      {"normal", ZEMCmdContainer::Top, "TstB", 20, 0, "TstA TstB TstMoved"},
  };
  for (const Case& c : cases) {
    // The size is written before the toolbars are built, so that they are made and hit under the
    // setting of this case.
    ZEMSettingRepository::GetRepository("FrameGeneral")->WriteSetting("IconSize", ZEMString(c.iconSize));
    // The second button keeps the source from being emptied, which would leave a placeholder and
    // change what the source shows.
    ZEMCmdContainer* from = Bar("From", {"TstMoved", "TstKept"});
    ZEMCmdContainer* to = Bar("To", {"TstA", "TstB"}, c.position);
    EXPECT_EQ(Drag(from, "TstMoved", to, c.target, c.x, c.y), S_OK);
    EXPECT_EQ(Commands(to), c.bar) << c.iconSize << " " << c.x << "," << c.y;
    EXPECT_EQ(Commands(from), "TstKept") << "a move takes the button away";
    // Both searches must stop at the same place, which means that the first generated name in the
    // toolbar is number 001. The lookup below makes sure that there is one at all.
    EXPECT_EQ(Model(to).find("CustoButton001"), Model(to).find("CustoButton")) << Model(to);
    EXPECT_EQ(Shown(WindowOf(to)).find("TstMoved") == std::string::npos, true);
    ZEMCmdAccess* made = to->GetChild(ZEMString("CustoButton001"));
    ASSERT_NE(made, nullptr);
    // The starters of the fixture's trees are not the model here: a button made by a drop must be
    // marked as the user's own.
    EXPECT_EQ(made->GetPersistence(), ZEMCmdAccess::User);
    ZEMDialog* shown = ButtonOf(to, "CustoButton001");
    EXPECT_NE(shown, nullptr) << "the new button shows";
  }
}

TEST_F(PaletteDragTest, AMoveWithinOneToolbarIsOneBatch) {
  ZEMCmdContainer* bar = Bar("Bar", {"TstA", "TstB", "TstC"});
  int starts = 0, stops = 0;
  ZEMHandle<ZEMEventSubscriber> watcher = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  // Moving a button takes a removal and an insertion. Counting the start and stop events shows
  // whether both were wrapped in one transaction or announced separately.
  watcher->AddCallback(bar, ZEMCmdContainer::StartTransaction(),
                       [&](const char*, void*, ZEMNotification*, void*, int) { ++starts; });
  watcher->AddCallback(bar, ZEMCmdContainer::StopTransaction(),
                       [&](const char*, void*, ZEMNotification*, void*, int) { ++stops; });
  // The point 2 lies on the near side of TstA, so TstC goes in front: "TstA TstB TstC" becomes
  // "TstC TstA TstB".
  EXPECT_EQ(Drag(bar, "TstC", bar, "TstA", 2), S_OK);
  EXPECT_EQ(Commands(bar), "TstC TstA TstB");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(ZEMPalette::GetOneDndToolbar(), 0) << "reset by the end of the drag";
}

TEST_F(PaletteDragTest, TheOnlyButtonMovedOutLeavesAPlaceholderTheNextDropFills) {
  ZEMCmdContainer* from = Bar("From", {"TstOnly"});
  ZEMCmdContainer* to = Bar("To", {"TstA"});
  ZEMCmdContainer* third = Bar("Third", {"TstNew", "TstOther"});
  // The source has no other button, so its child is not removed but loses its command. Commands()
  // then reads "NoCmd" while the child keeps the name TstOnly.
  EXPECT_EQ(Drag(from, "TstOnly", to, "TstA", 20), S_OK);
  EXPECT_EQ(Commands(from), "NoCmd");
  // The placeholder is still found under its old name. The drop gives it the command TstNew and
  // adds no child, so the model goes on reading "TstOnly" and no generated name appears.
  EXPECT_EQ(Drag(third, "TstNew", from, "TstOnly", 2), S_OK);
  EXPECT_EQ(Commands(from), "TstNew") << "the placeholder takes the command";
  EXPECT_EQ(Model(from), "TstOnly");
}

TEST_F(PaletteDragTest, NewButtonsNeverTakeANameInUse) {
  std::vector<std::string> names;
  // All the three-digit names are used up, from CustoButton001 to CustoButton999, so the drop has
  // to go beyond the padded width.
  for (int i = 1; i <= 999; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "CustoButton%.3d", i);
    names.push_back(name);
  }
  ZEMCmdContainer* to = Tree("Full", {});
  // The starters are added before the toolbar has a view, so the whole row is there when the views
  // are filled.
  for (const std::string& name : names) to->AddChild(new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::User));
  Declare("TstA");
  to->AddChild(new ZEMCmdStarter(ZEMString("TstA"), ZEMCmdAccess::User));
  to->AddView(0, ZEMCmdContainer::Top);
  to->FillViews(Window());
  to->GetPalette()->SetDragDropMode();
  ZEMCmdContainer* from = Bar("From", {"TstMoved", "TstKept"});
  ASSERT_EQ(Drag(from, "TstMoved", to, "TstA", 20), S_OK);
  // The total is 999 filled names, TstA and the dropped button. A name used twice could have cost
  // one of the existing buttons.
  EXPECT_EQ(to->GetNumberOfChildren(), 1001) << "no button lost";
  EXPECT_NE(to->GetChild(ZEMString("CustoButton1000")), nullptr);
}

TEST_F(PaletteDragTest, RefusedDragsAddAndBindNothing) {
  ZEMCmdContainer* to = Bar("To", {"TstA"});
  // From another process, with or without the prefix.
  for (const char* text : {"ZEMCommandHeader:TstEvil", "TstEvil", "AddIconBox"}) {
    // The value starts at -1 so that the 0 expected below must have been written by the drop.
    int effect = -1;
    // The driver answers S_OK even though the toolbar refuses the text, so the refusal has to be
    // read from the effect and from the unchanged commands.
    EXPECT_EQ(ZEMDialogDriver::DropExternalText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()),
                                                ZEMUnicodeString::FromUTF8(text), ButtonOf(to, "TstA"), 2, 0, 0, &effect),
              S_OK);
    Turns();
    EXPECT_EQ(effect, 0) << text;
    EXPECT_EQ(Commands(to), "TstA") << text;
  }
  // The refused text must not have created a header under that name either.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstEvil"), 0), nullptr);
  // A command of the category "User" is taken on a toolbar of global
  // commands.
  ZEMCmdContainer* global = Bar("Global", {"TstGlobal"});
  ZEMCmdContainer* from = Bar("From", {"TstWorkbench", "TstUser"});
  ZEMCommandHeader* user = ZEMCommandHeader::GetHeaderFromList(ZEMString("TstUser"), 0);
  ASSERT_NE(user, nullptr);
  // The category is set on the header after the toolbar is built and before the drag, and it is
  // what the drop is expected to go by.
  user->SetCategory2(ZEMUnicodeString::FromUTF8("User"));
  EXPECT_EQ(Drag(from, "TstUser", global, "TstGlobal", 20), S_OK);
  EXPECT_EQ(Commands(global), "TstGlobal TstUser") << "a user command is taken";
}

// A workbench's list holds the global commands (copies) and its own: its
// own may not go onto a toolbar whose first button is a global command.
TEST_F(PaletteDragTest, AWorkbenchCommandIsRefusedOnAToolbarOfGlobalCommands) {
  Declare("TstGlobalCmd");
  ZEMCommandHeaderList* global = ZEMCommandHeaderList::GetCurrentList();
  // TstGlobalCmd is declared before the list is copied and the other two after the switch. That
  // order makes the first a global command and the others the workbench's own.
  auto* workbench = new ZEMCommandHeaderList(*global, 1);
  ZEMCommandHeaderList::SetCurrentList(workbench);
  for (const char* id : {"TstWbCmd", "TstWbKept"}) Declare(id);
  {
    ZEMCmdContainer* globalBar = Bar("GlobalBar", {"TstGlobalCmd"});
    ZEMCmdContainer* from = Bar("From", {"TstWbCmd", "TstWbKept"});
    int effect = -1;
    // As with refused text, the driver reports S_OK and only the effect tells that the drop was
    // not taken.
    ASSERT_EQ(ZEMDialogDriver::DragAndDrop(ButtonOf(from, "TstWbCmd"), ButtonOf(globalBar, "TstGlobalCmd"), 20, 0, 0,
                                           &effect),
              S_OK);
    Turns();
    EXPECT_EQ(effect, 0) << "no drop effect: refused";
    EXPECT_EQ(Commands(globalBar), "TstGlobalCmd");
    EXPECT_EQ(Commands(from), "TstWbCmd TstWbKept") << "nothing moved";
    // The views are cleared while the workbench's list still exists, because the buttons represent
    // headers from it. Only then is the global list made current again and the other deleted.
    for (ZEMCmdContainer* bar : {globalBar, from}) bar->ClearViews(1);
    Turns();
  }
  ZEMCommandHeaderList::SetCurrentList(global);
  delete workbench;
  Turns();
}

TEST_F(PaletteDragTest, IconBoxesMoveAndTheMarkerMakesOne) {
  ZEMCmdContainer* to = Bar("To", {"TstA"});
  ZEMCmdContainer* from = Tree("From", {"TstKept"});
  ZEMCmdContainer* box = Tree("Box", {"TstIn1", "TstIn2"});
  for (const char* id : {"TstIn1", "TstIn2"})
    if (!ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)) Declare(id);
  if (!ZEMCommandHeader::GetHeaderFromList(ZEMString("TstKept"), 0)) Declare("TstKept");
  // The test keeps its own reference, since the box leaves its toolbar during the drag. It is
  // released at the end.
  box->AddRef();
  from->AddChild(box);
  from->AddView(0, ZEMCmdContainer::Top);
  from->FillViews(Window());
  from->GetPalette()->SetDragDropMode();
  // The drag starts from a button inside the box, yet the whole box must move: the target gets one
  // container with both commands, and the source keeps only TstKept.
  ZEMCmdAccess* inner = box->GetChild();
  ASSERT_TRUE(inner && inner->GetRep());
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(inner->GetRep()->GetDialog(), ButtonOf(to, "TstA"), 20, 0), S_OK);
  Turns();
  EXPECT_EQ(Commands(to), "TstA [CustoButton001]");
  auto* moved = dynamic_cast<ZEMCmdContainer*>(to->GetChild(ZEMString("CustoButton001")));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(Commands(moved), "TstIn1 TstIn2");
  EXPECT_EQ(Commands(from), "TstKept") << "the icon box moved";
  box->Release();
}

// A drag that starts and never ends: the next drag starts from nothing,
// the batch a drop opened is closed and no clone is left.
TEST_F(PaletteDragTest, ADragThatNeverEndsLeavesNothingBehind) {
  ZEMCmdContainer* bar = Bar("Bar", {"TstA", "TstB"});
  ZEMCmdStarterRep* rep = RepOf(bar->GetChild());
  ASSERT_NE(rep, nullptr);
  // The start is sent by hand from the starter's representation to the palette and no end follows.
  // The state it leaves is what the next, complete drag has to cope with.
  auto* started = new ZEMFrameDnDNotification(7);
  // The dispatch destroys the notification, so the test must not delete it.
  started->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
  rep->SendNotification(bar->GetPalette(), started);
  EXPECT_EQ(Drag(bar, "TstB", bar, "TstA", 2), S_OK);
  EXPECT_EQ(Commands(bar), "TstB TstA");
  EXPECT_EQ(ZEMPalette::GetOneDndToolbar(), 0);
  // The container's representation settled: a later change rebuilds.
  Declare("TstA2");
  // An open transaction would hold the widgets back, so the new button can show only if the batch
  // was closed.
  bar->AddChild(new ZEMCmdStarter(ZEMString("TstA2"), ZEMCmdAccess::User));
  Turns();
  EXPECT_NE(Shown(WindowOf(bar)).find("TstA2"), std::string::npos) << Shown(WindowOf(bar));
}

}  // namespace

namespace {

using CustomiseEndToEndTest = ContainersTest;

// As a user would: with the customise dialog open, a button dragged to
// another toolbar and a command dropped from the dialog's list; saved; the
// next frame on the same settings shows both toolbars changed.
TEST_F(CustomiseEndToEndTest, DraggedChangesComeBackInTheNextFrame) {
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  config->WriteSetting("Version", 12);
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  for (const char* id : {"TstA", "TstB", "TstC", "TstListed"}) Declare(id);
  auto* first = new ZEMCmdContainer(ZEMString("TstFirst"), ZEMCmdAccess::Declared);
  first->AddChild(new ZEMCmdStarter(ZEMString("TstA"), ZEMCmdAccess::Declared));
  first->AddChild(new ZEMCmdStarter(ZEMString("TstB"), ZEMCmdAccess::Declared));
  auto* second = new ZEMCmdContainer(ZEMString("TstSecond"), ZEMCmdAccess::Declared);
  second->AddChild(new ZEMCmdStarter(ZEMString("TstC"), ZEMCmdAccess::Declared));
  ASSERT_EQ(letter->AddChild(first), S_OK);
  ASSERT_EQ(letter->AddChild(second), S_OK);

  auto* dialog = new ZEMDnDCustomize();
  ZEMDlgTabContainer* tabs = dialog->GetTabContainer();
  // Pages are numbered from 1, and the wanted one is found by its name, so its position does not
  // matter.
  for (int i = 1; i <= tabs->GetPageCount(); ++i)
    if (tabs->GetPage(i)->GetName() == "commandPage") {
      ASSERT_EQ(ZEMDialogDriver::SelectTabPage(tabs->GetPage(i)), S_OK);
    }
  Turns();
  ZEMDlgSelectorList* list = dialog->GetCommandsList();
  ASSERT_NE(list, nullptr);
  int line = -1;
  for (int i = 1; i <= dialog->GetCommandIds().Size(); ++i)
    if (dialog->GetCommandIds()[i] == "TstListed") line = i - 1;
  ASSERT_GE(line, 0) << "the command is in the list";
  for (ZEMCmdContainer* bar : {first, second}) {
    bar->AddView(0, ZEMCmdContainer::Top);
    bar->FillViews(Window());
    bar->GetPalette()->SetDragDropMode();
  }
  auto button = [](ZEMCmdContainer* bar, const char* name) {
    ZEMCmdAccess* node = bar->GetChild(ZEMString(name));
    return node && node->GetRep() ? node->GetRep()->GetDialog() : nullptr;
  };
  int effect = 0;
  ASSERT_EQ(ZEMDialogDriver::DragAndDrop(button(first, "TstA"), button(second, "TstC"), 20, 0, 0, &effect), S_OK);
  EXPECT_EQ(effect, ZEMDlgDropMove);
  Turns();
  // With the selection cleared the driver must answer S_FALSE. This shows that the later drag
  // takes its command from the selected line.
  list->SetSelect(-1, 0);
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(list, button(first, "TstB"), 2, 0, 0, &effect), S_FALSE)
      << "nothing selected, nothing dragged";
  ASSERT_EQ(ZEMDialogDriver::SelectListLine(list, line), S_OK);
  ASSERT_EQ(ZEMDialogDriver::DragAndDrop(list, button(first, "TstB"), 2, 0, 0, &effect), S_OK);
  EXPECT_EQ(effect, ZEMDlgDropMove);
  Turns();
  ZEMUnicodeString left;
  ZEMInteractiveApplication::GetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()), left);
  EXPECT_TRUE(left.IsEmpty()) << "the end of the drop forgets the text";
  // TstA left the first toolbar and TstListed was dropped before TstB. The generated names are
  // unique only within a toolbar, so both toolbars have a CustoButton001, each with a different
  // command.
  EXPECT_EQ(Model(first), "CustoButton001 TstB");
  EXPECT_EQ(Model(second), "TstC CustoButton001");
  ZEMCommandDeletion(dialog);
  Turns();
  l_ZEMApplicationFrame::ConfigurationModified = 1;
  ASSERT_EQ(letter->SavePreferences(), S_OK);

  // The toolbars are not added to this frame by the test. Finding them here shows that they were
  // restored from the saved settings.
  auto* next = new l_ZEMApplicationFrame();
  auto* firstBack = dynamic_cast<ZEMCmdContainer*>(next->GetChild(ZEMString("TstFirst")));
  auto* secondBack = dynamic_cast<ZEMCmdContainer*>(next->GetChild(ZEMString("TstSecond")));
  ASSERT_TRUE(firstBack && secondBack);
  EXPECT_EQ(Model(firstBack), "CustoButton001 TstB");
  EXPECT_EQ(Model(secondBack), "TstC CustoButton001");
  // The name CustoButton001 does not tell which command came back, so the identifier of the first
  // starter is checked as well.
  auto* listed = dynamic_cast<ZEMCmdStarter*>(firstBack->GetChild());
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->GetHeaderIdentifier(), "TstListed");
  next->Release();
  Turns();
}

}  // namespace
