// The customise dialog on a started Orvix: its pages, the customisation mode
// it switches on for the toolbars, headers and lookups while it exists, what
// OK applies, and the mode's end with the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDnDCustomize.h"
#include "ZEMHeaderResources.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPalette.h"
#include "ZEMTrace.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture for the dialog tests, giving each one a freshly started Orvix. The helpers fall into two
// groups: those that act (Open, Act, PressOK, Switch) go through the event loop and let it settle
// before returning, and those that look up toolbars, workbenches and representations return null
// when nothing matches.
class CustomizeTest : public OrvixTest {
protected:
  CustomizeTest() {
    // Written in the constructor, so the texts are on disk before SetUp starts the application.
    // The "/p1" is the place of the workbench title: with Product Review current the label reads
    // "Toolbars of Product Review".
    WriteMsgCatalog("ZEMDnDCustomize",
                    "All.Category.Title = \"All\";\nHidePropertiesButton.Title = \"Hide\";\n"
                    "ToolbarsLabel.Title = \"Toolbars of /p1\";\n");
  }
  void SetUp() override {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);  // the start document and its workbench
  }

  // Starts the command of the named header and hands back the global dialog pointer, not a result
  // of the start itself. It is therefore null when no dialog came up, and the dialog already open
  // when the start made no new one.
  static ZEMDnDCustomize* Open(const char* header = "DragDropCustomize") {
    ZEMEventLoop::Get().RunAsAnalysis([header] { ZEMCommandHeader::StartCommand(ZEMString(header)); });
    ZEMEventLoop::Get().RunUntilIdle(50);
    return ZEMCurrentCustomizeDialog;
  }
  // Callers pass lambdas that capture locals by reference and read the results straight after, so
  // the action must have run by the time this returns.
  static void Act(const std::function<void()>& action) {
    ZEMEventLoop::Get().RunAsAnalysis(action);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }
  static void PressOK(ZEMDnDCustomize* dialog) {
    // Starts as a failure, so an action that did not run fails the expectation too. After this
    // call the tests look at ZEMCurrentCustomizeDialog, not at the pointer passed in.
    HRESULT hr = E_FAIL;
    Act([&] { hr = ZEMDialogDriver::PressOK(dialog); });
    EXPECT_EQ(hr, S_OK);
  }
  static ZEMCmdWorkshop* Workshop() { return l_ZEMApplicationFrame::GetFrame()->GetCurrentWorkshop(); }
  // Walks the owner's children in chain order and takes the first of that name. A saved clone
  // bears its original's name and follows it in the chain, so the original is found. A null owner
  // gives null, as does a child of that name that is no container.
  static ZEMCmdContainer* Toolbar(ZEMCmdAccess* owner, const char* name) {
    for (ZEMCmdAccess* child = owner ? owner->GetChild() : nullptr; child; child = child->GetNext())
      if (child->GetName() == name) return dynamic_cast<ZEMCmdContainer*>(child);
    return nullptr;
  }
  static ZEMCmdContainer* GlobalToolbar(const char* name) { return Toolbar(l_ZEMApplicationFrame::GetFrame(), name); }
  // Searches the current workshop's chain, so a workbench is found whether or not it is the
  // current one. A null result can be passed on to Toolbar, which accepts it.
  static ZEMCmdWorkbench* Workbench(const char* name) {
    for (ZEMCmdAccess* bench = Workshop()->GetWorkbench(); bench; bench = bench->GetNext())
      if (bench->GetName() == name) return static_cast<ZEMCmdWorkbench*>(bench);
    return nullptr;
  }
  // The representation of the toolbar's starter of that name.
  static ZEMCmdRep* Rep(ZEMCmdContainer* toolbar, const char* starter) {
    ZEMCmdAccess* child = toolbar ? toolbar->GetChild(ZEMString(starter)) : nullptr;
    return child ? child->GetRep() : nullptr;
  }
  // False also when the button has no representation or the toolbar no palette. A test expecting
  // false should first make sure that the representation exists, or it proves nothing about the
  // mode.
  static bool InMode(ZEMCmdContainer* toolbar, const char* starter) {
    ZEMCmdRep* rep = Rep(toolbar, starter);
    return rep && toolbar->GetPalette() && toolbar->GetPalette()->IsInDragDropMode(rep);
  }
  static void Switch(const char* workbench) { Act([workbench] { Workshop()->SetCurrentWorkbench(ZEMString(workbench)); }); }
  // List lines count from 0, whereas tab pages and dialog children in these tests count from 1. A
  // null list gives no lines.
  static Strings Lines(const ZEMDlgSelectorList* list) {
    Strings lines;
    for (int i = 0; list && i < list->GetLineCount(); ++i) lines.push_back(list->GetLine(i).ToUTF8());
    return lines;
  }
  static int WindowCount() { return static_cast<int>(WindowTitles().size()); }
};

// Two independent choices are tested together: the header decides which page is selected first,
// and the UI class decides whether UserWorkPage is among the tabs.
TEST_F(CustomizeTest, OpensOnThePageItsHeaderAsksWithTheTabsOfTheUIClass) {
  struct Case {
    const char* header;
    int uiClass;
    const char* selected;
    Strings tabs;
  };
  const Strings plain{"ConfigPage", "toolbarPage", "commandPage", "optionsPage"};
  // UI classes 2 and 3 get this set, with UserWorkPage in second place; classes 1 and 4 get the
  // plain one.
  const Strings withUser{"ConfigPage", "UserWorkPage", "toolbarPage", "commandPage", "optionsPage"};
  for (const Case& c : {Case{"DragDropCustomize", 1, "ConfigPage", plain},
                        Case{"DragDropCustomizeDirectAccess", 1, "toolbarPage", plain},
                        Case{"DragDropCustomize", 2, "ConfigPage", withUser},
                        Case{"DragDropCustomizeDirectAccess", 3, "toolbarPage", withUser},
                        Case{"DragDropCustomize", 4, "ConfigPage", plain}}) {
    SCOPED_TRACE(std::string(c.header) + " UI class " + std::to_string(c.uiClass));
    App()->SetUIClass(c.uiClass);
    // Starts from 0, so the 1 seen while the dialog is open comes from the dialog, and the 0 after
    // OK shows that it put the old value back.
    App()->SetDragAvailability(0);
    ZEMDnDCustomize* dialog = Open(c.header);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ZEMCustomizeMode, 1);
    EXPECT_EQ(ZEMCustomizeDialogExists, 1);
    EXPECT_EQ(dialog->GetName(), "DragDropCustomize");
    EXPECT_EQ(dialog->GetParent(), l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument());
    EXPECT_EQ(dialog->GetVisibility(), ZEMDlgShow);
    EXPECT_EQ(App()->GetDragAvailability(), 1);
    ZEMDlgTabContainer* tabs = dialog->GetTabContainer();
    ASSERT_NE(tabs, nullptr);
    Strings names;
    for (int i = 1; i <= tabs->GetPageCount(); ++i) names.push_back(tabs->GetPage(i)->GetName().ConvertToChar());
    EXPECT_EQ(names, c.tabs);
    EXPECT_EQ(tabs->GetSelectedPage()->GetName(), c.selected);
    EXPECT_EQ(dialog->GetResourceFilename(0), "ZEMDnDCustomize");

    // The dialog has to be closed in each round: with one still open, the next Open would return
    // that one, with the tabs and page of the previous case.
    PressOK(dialog);
    EXPECT_EQ(ZEMCurrentCustomizeDialog, nullptr);
    EXPECT_EQ(ZEMCustomizeMode, 0);
    EXPECT_EQ(ZEMCustomizeDialogExists, 0);
    EXPECT_EQ(App()->GetDragAvailability(), 0) << "switched off again";
  }
}

// The other workbench's headers exist once the dialog is open; while it is,
// a missed lookup loads nothing.
TEST_F(CustomizeTest, OpeningLoadsTheWorkshopsWorkbenchesAndThenLookupsLoadNothing) {
  // Establishes that the header is not there beforehand; without this the same lookup after
  // opening would not show that the opening loaded it.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductMeasure"), 0), nullptr);
  // Raised here and expected at 0 after the opening, which thus uses up the request.
  l_ZEMApplicationFrame::SetLoadAllWorkbenches(1);
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductMeasure"), 0), nullptr);
  EXPECT_EQ(l_ZEMApplicationFrame::GetLoadAllWorkbenches(), 0);

  ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList();
  // Lowered by hand so that a load set off by the lookup below would show as a raised flag. The
  // header name is one that does not exist, which makes the lookup miss.
  list->SetHeaderLoaded(0);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstNoSuchCommand"), 1), nullptr);
  EXPECT_EQ(list->GetHeaderLoaded(), 0) << "no loading while the dialog exists";
  PressOK(dialog);
}

// The three chains are in the mode while the dialog exists: not the other
// workbench's toolbar, nor a saved clone; the chains current at the end
// leave it.
TEST_F(CustomizeTest, TheToolbarsOfTheThreeChainsAreInDragDropModeWhileTheDialogExists) {
  // Going to ProductReview and back gives that workbench its buttons while leaving
  // ProductStructure current. The later check that "ProductMeasure" is out of the mode then
  // concerns a button that exists.
  Switch("ProductReview");
  Switch("ProductStructure");
  ZEMCmdContainer* standard = GlobalToolbar("Standard");
  ZEMCmdContainer* structure = Toolbar(Workbench("ProductStructure"), "ProductStructureToolbar");
  ZEMCmdContainer* review = Toolbar(Workbench("ProductReview"), "ProductReviewToolbar");
  ASSERT_TRUE(standard && structure && review);
  ASSERT_TRUE(Rep(review, "ProductMeasure")) << "the buttons of the workbench left are kept";
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(InMode(standard, "New"));
  // The buttons of an icon box, and the box itself.
  auto* box = dynamic_cast<ZEMCmdContainer*>(standard->GetChild(ZEMString("UndoCont")));
  ASSERT_NE(box, nullptr);
  // Checked against the palette of the Standard toolbar, not one of the box, which is why
  // InMode(box, ...) is not used here.
  for (ZEMCmdRep* rep : {Rep(box, "Undo"), Rep(box, "UndoHistory"), box->GetRep()})
    EXPECT_TRUE(rep && standard->GetPalette()->IsInDragDropMode(rep));
  EXPECT_TRUE(InMode(structure, "ProductInsertComponent"));
  EXPECT_FALSE(InMode(review, "ProductMeasure"));

  // A switch while open: the new workbench's buttons enter the mode as they
  // are made; the end takes out the chains current then.
  Switch("ProductReview");
  EXPECT_TRUE(InMode(review, "ProductMeasure"));
  // ProductReview is current by now, so its button must leave the mode although it was not in it
  // when the dialog opened.
  PressOK(dialog);
  EXPECT_FALSE(InMode(standard, "New"));
  EXPECT_FALSE(InMode(review, "ProductMeasure"));
}

// Counts the palette's own traces at closing: the clone shares the name "Standard", so a walk that
// took it in as well would give two lines for that name instead of one.
TEST_F(CustomizeTest, ASavedCloneIsPassedOverByTheToolbarWalk) {
  ZEMCmdContainer* standard = GlobalToolbar("Standard");
  ASSERT_NE(standard, nullptr);
  standard->SaveClone();
  ASSERT_TRUE(standard->GetNext() && standard->GetNext()->GetName() == "Standard");
  // Reset before the variable is set, so that no trace activation from earlier carries over into
  // this test.
  ZEMTrace::ResetActivation();
  ScopedEnv traces("ZEM_TRACE", "MOREFRAME");
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ::testing::internal::CaptureStderr();
  // The capture starts after the opening, so the lines counted come from the closing alone.
  PressOK(dialog);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ZEMTrace::ResetActivation();
  std::size_t unsets = 0;
  // The searched text is 30 characters long, so at + 30 is where the next word starts. The inner
  // find skips that word to the following space, and the 9 characters after it must be "Standard"
  // and the line end. The line end keeps longer names that begin with "Standard" from counting.
  for (std::size_t at = err.find("ZEMPalette::UnsetDragDropMode "); at != std::string::npos;
       at = err.find("ZEMPalette::UnsetDragDropMode ", at + 1))
    if (err.compare(err.find(' ', at + 30) + 1, 9, "Standard\n") == 0) ++unsets;
  EXPECT_EQ(unsets, 1u) << err;
}

// While open a press starts nothing; after OK the same press starts its
// command again.
TEST_F(CustomizeTest, AToolbarPressStartsNothingUntilTheDialogIsClosed) {
  ZEMCmdRep* rep = Rep(GlobalToolbar("Standard"), "New");
  ASSERT_NE(rep, nullptr);
  auto* button = dynamic_cast<ZEMDlgCheckButton*>(rep->GetDialog());
  ASSERT_NE(button, nullptr);
  // Taken before the opening, yet compared while the dialog is open: the dialog itself is not in
  // this count, so a change would mean that the command made a window.
  const int before = WindowCount();
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The driver reports success for the press itself. That nothing was started shows in the
  // unchanged window count and in the button staying unchecked.
  Act([&] { EXPECT_EQ(ZEMDialogDriver::Press(button), S_OK); });
  EXPECT_EQ(WindowCount(), before);
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
  PressOK(dialog);
  Act([&] { EXPECT_EQ(ZEMDialogDriver::Press(button), S_OK); });
  EXPECT_EQ(WindowCount(), before + 1);
}

// ButtonSelected is given the command and the toolbar in every case; the page in front decides
// which of them is used. The toolbar page moves the toolbar selection, the commands page sets the
// selected command, and the other two leave both alone.
TEST_F(CustomizeTest, AButtonSelectedShowsItsCommandOrItsToolbarAsThePageAsks) {
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductInsertComponent"), 0);
  ZEMCmdContainer* toolbar = Toolbar(Workbench("ProductStructure"), "ProductStructureToolbar");
  ASSERT_TRUE(header && toolbar);
  ZEMDlgSelectorList* bars = dialog->GetToolbarList();
  ZEMDlgSelectorList* commands = dialog->GetCommandsList();
  ASSERT_TRUE(bars && commands);
  struct Case {
    const char* page;
    std::string toolbarLine;
    ZEMCommandHeader* command;
  };
  for (const Case& c : {Case{"ConfigPage", "Standard", nullptr}, Case{"optionsPage", "Standard", nullptr},
                        Case{"toolbarPage", toolbar->GetTitle().ToUTF8(), nullptr},
                        Case{"commandPage", "Standard", header}}) {
    SCOPED_TRACE(c.page);
    bars->SetSelect(0, 0);
    commands->SetSelect(-1, 0);
    ZEMDlgTabContainer* tabs = dialog->GetTabContainer();
    for (int i = 1; i <= tabs->GetPageCount(); ++i)
      if (tabs->GetPage(i)->GetName() == c.page) Act([&] { tabs->SetSelectedPage(tabs->GetPage(i), 1); });
    // Called after the page change has settled, since the page in front decides the outcome.
    Act([&] { dialog->ButtonSelected(header, toolbar); });
    EXPECT_EQ(bars->GetLine(bars->GetSelect()).ToUTF8(), c.toolbarLine);
    EXPECT_EQ(dialog->GetSelectedCommand(), c.command);
  }
  PressOK(dialog);
}

// An update counts when its header is the selected command; one for another header or for null
// leaves the field as it was. A disable has a further condition, the number of representations.
TEST_F(CustomizeTest, TheAcceleratorFieldFollowsOnlyTheSelectedCommand) {
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ZEMCommandHeader* selected = ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductInsertComponent"), 0);
  ZEMCommandHeader* other = ZEMCommandHeader::GetHeaderFromList(ZEMString("FileNew"), 0);
  ASSERT_TRUE(selected && other);
  Act([&] { dialog->SelectCommand(selected); });
  ASSERT_EQ(dialog->GetSelectedCommand(), selected);
  ZEMDlgEditor* field = dialog->GetResourcesPanel()->GetAcceleratorField();
  // The disable cases rest on this count. With 1 representation the field is disabled; with one
  // added the count is 2 and the field stays enabled.
  ASSERT_EQ(selected->NbRep(), 1);
  struct Case {
    ZEMCommandHeader* header;
    unsigned int state;
    int reps;  // representations counted meanwhile (0: as they are)
    unsigned long before;
    unsigned long after;
  };
  for (const Case& c : {Case{selected, ZEMDlgEnable, 0, ZEMDlgDisable, ZEMDlgEnable},
                        Case{other, ZEMDlgEnable, 0, ZEMDlgDisable, ZEMDlgDisable},
                        Case{nullptr, ZEMDlgEnable, 0, ZEMDlgDisable, ZEMDlgDisable},
                        Case{selected, ZEMDlgDisable, 0, ZEMDlgEnable, ZEMDlgDisable},
                        Case{selected, ZEMDlgDisable, 1, ZEMDlgEnable, ZEMDlgEnable}}) {
    SCOPED_TRACE(std::to_string(c.state) + " reps+" + std::to_string(c.reps));
    // Set to the opposite of the requested state, so a field that was left alone can be told from
    // one that was updated.
    field->SetSensitivity(c.before);
    for (int i = 0; i < c.reps; ++i) selected->AddRep();
    dialog->UpdateAcceleratorEditor(c.header, c.state);
    EXPECT_EQ(field->GetSensitivity(), c.after);
    // Gives back what the case added, so that the count is 1 again for whatever follows.
    for (int i = 0; i < c.reps; ++i) selected->ReleaseRep();
  }
  // Disabled first, so the enabled state below can come from EnableAcceleratorEditor alone. That
  // call takes no header.
  dialog->GetResourcesPanel()->SetAcceleratorSensitivity(ZEMDlgDisable);
  dialog->EnableAcceleratorEditor();
  EXPECT_EQ(field->GetSensitivity(), ZEMDlgEnable);
  PressOK(dialog);
}

// OK and closing the window apply the shown panel's title and accelerator to
// the selected command, only on the commands page; the platform's cancel
// applies nothing (what was typed went to the header already).
TEST_F(CustomizeTest, ClosingAppliesThePropertiesShownOnTheCommandsPage) {
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductInsertComponent"), 0);
  ASSERT_NE(header, nullptr);
  header->SetAccelerator(ZEMUStr("Ctrl+I"));
  enum class End { OK, WindowClose, PlatformCancel };
  struct Case {
    const char* label;
    bool showPanel;
    const char* page;
    End end;
    const char* accelerator;
    // Whether the header ends with the new title, by whichever route it got there: as it was typed
    // or at closing.
    bool applied;
    // An accelerator the editor accepts goes to the header as it is typed.
    bool acceleratorApplied;
  };
  // In the hidden-panel case the fields are filled without typing, so neither route carries the
  // texts over and the header keeps "Insert Component" and "Ctrl+I". The emptied accelerator is a
  // valid value, and the header ends with none. In the cancel case the typed texts are on the
  // header already, so the configuration mark is what tells it from OK.
  for (const Case& c : {Case{"OK", true, "commandPage", End::OK, "Ctrl+J", true, true},
                        Case{"window closed, accelerator emptied", true, "commandPage", End::WindowClose, "", true, true},
                        Case{"panel hidden", false, "commandPage", End::OK, "Ctrl+J", false, false},
                        // A title typed goes to the header as it is typed too.
                        Case{"another page", true, "toolbarPage", End::OK, "Ctrl+J", true, true},
                        Case{"platform cancel", true, "commandPage", End::PlatformCancel, "Ctrl+J", true, true}}) {
    SCOPED_TRACE(c.label);
    // The header outlives the dialog, so what one case applied has to be undone before the next,
    // and the mark lowered with it.
    header->SetTitle(ZEMUStr("Insert Component"));
    header->SetAccelerator(ZEMUStr("Ctrl+I"));
    ZEMConfigurationChanged = 0;
    ZEMDnDCustomize* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ZEMDlgTabContainer* tabs = dialog->GetTabContainer();
    ZEMDlgTabPage* commands = nullptr;
    for (int i = 1; i <= tabs->GetPageCount(); ++i)
      if (tabs->GetPage(i)->GetName() == "commandPage") commands = tabs->GetPage(i);
    Act([&] { EXPECT_EQ(ZEMDialogDriver::SelectTabPage(commands), S_OK); });
    Act([&] { dialog->SelectCommand(header); });
    ASSERT_EQ(dialog->GetSelectedCommand(), header);
    ZEMHeaderResources* panel = dialog->GetResourcesPanel();
    if (c.showPanel) {
      auto* properties = dynamic_cast<ZEMDlgPushButton*>(commands->FindChild(ZEMString("properties"), true));
      ASSERT_NE(properties, nullptr);
      Act([&] { EXPECT_EQ(ZEMDialogDriver::Press(properties), S_OK); });
      ASSERT_EQ(panel->GetVisibility(), ZEMDlgShow);
      EXPECT_EQ(properties->GetTitle().ToUTF8(), "Hide");
      EXPECT_EQ(panel->GetTitleField()->GetText().ToUTF8(), "Insert Component");
      EXPECT_EQ(panel->GetAcceleratorField()->GetText().ToUTF8(), "Ctrl+I");
      // Enabled outright, so that the typing below does not depend on the state the selection left
      // the field in.
      panel->SetAcceleratorSensitivity(ZEMDlgEnable);
      EXPECT_EQ(ZEMDialogDriver::TypeText(panel->GetTitleField(), ZEMUStr("Place Component")), S_OK);
      EXPECT_EQ(ZEMDialogDriver::TypeText(panel->GetAcceleratorField(), ZEMUStr(c.accelerator)), S_OK);
    } else {
      // SetText fills the fields without going through the driver's typing. The header is expected
      // not to follow, which is what sets this case apart from the ones above.
      panel->GetTitleField()->SetText(ZEMUStr("Place Component"));
      panel->GetAcceleratorField()->SetText(ZEMUStr(c.accelerator));
    }
    // The page is changed after the typing, so the commands page is no longer in front when the
    // dialog closes.
    if (std::string(c.page) != "commandPage")
      for (int i = 1; i <= tabs->GetPageCount(); ++i)
        if (tabs->GetPage(i)->GetName() == c.page) Act([&] { ZEMDialogDriver::SelectTabPage(tabs->GetPage(i)); });
    switch (c.end) {
      case End::OK: PressOK(dialog); break;
      case End::WindowClose: Act([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(dialog), S_OK); }); break;
      case End::PlatformCancel: Act([&] { dialog->Cancel(nullptr, nullptr); }); break;
    }
    EXPECT_EQ(ZEMCurrentCustomizeDialog, nullptr) << "closed";
    EXPECT_EQ(header->GetTitle().ToUTF8(), c.applied ? "Place Component" : "Insert Component");
    EXPECT_EQ(header->GetAccelerator().ToUTF8(), c.acceleratorApplied ? c.accelerator : "Ctrl+I");
    // OK and closing the window raise the mark even when no title was applied, as in the
    // hidden-panel case; the platform's cancel leaves it at 0.
    EXPECT_EQ(ZEMConfigurationChanged, c.end == End::PlatformCancel ? 0 : 1);
  }
  // The next save of preferences reads the mark and lowers it.
  EXPECT_EQ(l_ZEMApplicationFrame::GetFrame()->SavePreferences(), S_OK);
  EXPECT_EQ(ZEMConfigurationChanged, 0);
}

// Counterpart of the first test, where the value was 0 before and after. Together they show that
// the dialog puts back the value it found and does not simply switch dragging off.
TEST_F(CustomizeTest, AnOpenDragAvailabilityStaysOnAfterTheDialog) {
  App()->SetDragAvailability(1);
  PressOK(Open());
  EXPECT_EQ(App()->GetDragAvailability(), 1);
}

// One dialog at a time: a second start brings the open one forward; closing
// it ends the mode.
TEST_F(CustomizeTest, ASecondStartBringsTheOpenDialogForward) {
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("DragDropCustomizeDirectAccess"), 0);
  ASSERT_NE(header, nullptr);
  // Open returns the global pointer, so equality here means that the second start did not replace
  // the dialog.
  EXPECT_EQ(Open("DragDropCustomizeDirectAccess"), dialog);
  EXPECT_EQ(ZEMDlgWindow::GetFrontWindow(), dialog);
  EXPECT_EQ(header->GetCmdState(), 0) << "the second start ended at once";
  // The second header would select toolbarPage on a new dialog; the open one keeps the page it
  // had.
  EXPECT_EQ(dialog->GetTabContainer()->GetSelectedPage()->GetName(), "ConfigPage");
  int boxes = 0;
  ZEMDialog* main = l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument();
  // Counts the main window's direct children of that name, each match adding 1, so a second dialog
  // hidden behind the first would show as 2.
  for (int i = 1; i <= main->GetChildCount(); ++i) boxes += main->GetChildFromChildNumber(i)->GetName() == "DragDropCustomize";
  EXPECT_EQ(boxes, 1);
  PressOK(dialog);
  EXPECT_EQ(ZEMCustomizeMode, 0);
  EXPECT_EQ(ZEMCurrentCustomizeDialog, nullptr);
}

// The pages follow a workbench switch: the toolbar list and its label show
// the new workbench, each refresh step traced.
TEST_F(CustomizeTest, AWorkbenchSwitchWhileOpenRefreshesThePages) {
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ZEMDlgSelectorList* bars = dialog->GetToolbarList();
  // Can be read before the switch, because Workbench searches the whole chain and not just the
  // current one.
  const std::string reviewTitle = Toolbar(Workbench("ProductReview"), "ProductReviewToolbar")->GetTitle().ToUTF8();
  ZEMTrace::ResetActivation();
  ScopedEnv traces("ZEM_TRACE", "ViewToolBars");
  ::testing::internal::CaptureStderr();
  Switch("ProductReview");
  const std::string err = ::testing::internal::GetCapturedStderr();
  ZEMTrace::ResetActivation();
  // Searched as one piece, so the steps must come in this order with no other trace between them.
  // A step added to the refresh, or a new trace within it, has to be entered here.
  EXPECT_NE(err.find("ZEMDnDCustomize::UpdatePages\nZEMDnDCustomize::UpdateBarList\nZEMDnDCustomize::UpdateToolbarButtons\n"
                     "ZEMDnDCustomize::UpdateCatList\nZEMDnDCustomize::UpdateComList\nZEMDnDCustomize::UpdateIconFrame\n"
                     "ZEMDnDCustomize::UpdateOptions\n"
                     "ZEMDnDCustomize::UpdateLists\n"),
            std::string::npos)
      << err;
  const Strings lines = Lines(bars);
  EXPECT_NE(std::find(lines.begin(), lines.end(), reviewTitle), lines.end());
  EXPECT_EQ(lines.front(), GlobalToolbar("Standard")->GetTitle().ToUTF8()) << "the global toolbars first";
  // The label is found by its name in the dialog, at any depth. Its title combines the catalogue
  // text with the title of the workbench switched to.
  auto* label = dynamic_cast<ZEMDialog*>(dialog->FindChild(ZEMString("tata"), true));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetTitle().ToUTF8(), "Toolbars of Product Review");
  PressOK(dialog);
}

TEST_F(CustomizeTest, WithoutItsCatalogueTheToolbarLabelReadsToolbars) {
  // The fixture has already written the catalogue, so what may have been read of it is dropped and
  // the file removed, both before the dialog asks for its texts. The fallback is the plain word,
  // without a workbench title.
  ZEMMsgCatalog::ResetForTests();
  std::remove((ResourceDir() + "/msgcatalog/ZEMDnDCustomize.ZEMNls").c_str());
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->FindChild(ZEMString("tata"), true)->GetTitle().ToUTF8(), "Toolbars");
  PressOK(dialog);
}

// The toolbars and commands pages both have "LabelHelp1"...: a text under
// the page's name wins over the bare one, which serves where none is given.
TEST_F(CustomizeTest, EachPageShowsItsOwnHelpLines) {
  // Replaces the fixture's catalogue. The reset keeps texts read earlier from hiding the new file.
  // LabelHelp2 is given without a page name alone, so both pages must fall back to "bare two".
  ZEMMsgCatalog::ResetForTests();
  WriteMsgCatalog("ZEMDnDCustomize",
                  "LabelHelp1.Title = \"bare one\";\nLabelHelp2.Title = \"bare two\";\n"
                  "toolbarPage.LabelHelp1.Title = \"toolbars one\";\n"
                  "commandPage.LabelHelp1.Title = \"commands one\";\n");
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ZEMDlgTabContainer* tabs = dialog->GetTabContainer();
  ZEMDlgTabPage* toolbars = nullptr;
  ZEMDlgTabPage* commands = nullptr;
  for (int i = 1; i <= tabs->GetPageCount(); ++i) {
    if (tabs->GetPage(i)->GetName() == "toolbarPage") toolbars = tabs->GetPage(i);
    if (tabs->GetPage(i)->GetName() == "commandPage") commands = tabs->GetPage(i);
  }
  ASSERT_NE(toolbars, nullptr);
  ASSERT_NE(commands, nullptr);
  Act([&] { EXPECT_EQ(ZEMDialogDriver::SelectTabPage(toolbars), S_OK); });
  Act([&] { EXPECT_EQ(ZEMDialogDriver::SelectTabPage(commands), S_OK); });
  // Searches below the given page and not the whole dialog, where the same label name occurs
  // twice. A missing label gives "(none)", which fails the comparison with a readable value.
  const auto title = [](ZEMDlgTabPage* page, const char* name) {
    ZEMDialog* label = page->FindChild(ZEMString(name), true);
    return label ? label->GetTitle().ToUTF8() : std::string("(none)");
  };
  EXPECT_EQ(title(toolbars, "LabelHelp1"), "toolbars one");
  EXPECT_EQ(title(commands, "LabelHelp1"), "commands one");
  EXPECT_EQ(title(toolbars, "LabelHelp2"), "bare two");
  EXPECT_EQ(title(commands, "LabelHelp2"), "bare two");
  PressOK(dialog);
}

// A plain TEST without the fixture: the events and their classes must be available with no
// application started by this test.
TEST(CustomizeEvents, TheToolbarLockEventsAreNotificationClassesMadeOnce) {
  // std::pair turns the literals into const char*, so both entries have one type despite their
  // different lengths, as the braced list needs.
  for (const auto& [name, event] : {std::pair{"ZEMDnDCustomizeLockTlbEventEvt", &ZEMDnDCustomize::LockTlbEvent},
                                    std::pair{"ZEMDnDCustomizeUnlockTlbEventEvt", &ZEMDnDCustomize::UnlockTlbEvent}}) {
    SCOPED_TRACE(name);
    const char* first = event();
    EXPECT_STREQ(first, name);
    // Compares addresses, not text: a second call must return the very same string. The text
    // itself is checked above.
    EXPECT_EQ(event(), first);
    // Looked up after the event function has been called, so the class needs to be known by then
    // and not before.
    const ZEMMetaClass* meta = ZEMMetaClass::Find(name);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetKind(), ZEMMetaClass::Component);
    EXPECT_STREQ(meta->GetBaseName(), "ZEMNotification");
    EXPECT_STREQ(meta->GetExtendedTypeName(), "ZEMNull");
    EXPECT_STREQ(meta->GetFrameworkName(), "ApplicationFrame");
  }
}

}  // namespace
