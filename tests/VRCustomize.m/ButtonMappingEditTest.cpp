// Editing the mapping in the dialog: the configurations of the shown
// driver, one button's binding, drag and drop of commands between rows, and
// the dialog's own command (one at a time, OK, Cancel).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DriverFunctionsListDlg.h"
#include "MappingTestSupport.h"
#include "ZEMCmdRep.h"
#include "ZEMCommandsList.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMNotification.h"
#include "ZEMVRButtonDispatcher.h"

// Edits the mapping through the dialog itself: menus, lists, sub-dialogs, buttons and drags are
// worked by a dialog driver, and results are read from the working maps, the shown rows and the
// driver's records. Edits reach the dialog's working configuration and the driver straight away,
// but the stored settings change only on OK; Cancel or closing gives the driver the stored mapping
// back. Sub-dialogs open and go away through the event loop, so the loop is run before their
// pointers are looked at. Row arguments count from 0 on the shown page, so on the standard model
// row 0 is button 1.
extern "C" std::vector<std::string>* ZEMVRTstLog();

namespace {

class ButtonMappingEditTest : public MappingTest {
protected:
  // The headers are declared before any dialog opens, so rows and the commands list can show their
  // titles. An identifier and its title differ on purpose, as in FileNew and "New...", so mixing
  // them up shows in the results.
  ButtonMappingEditTest() {
    ZEMVRTstLog()->clear();
    Declare("FrontView", "Front View");
    Declare("TopView", "Top View");
    Declare("FileNew", "New...");
  }
  // The search goes through all levels below root. A null root gives null, so a dialog that did
  // not open is caught by the caller's check and not by a crash here.
  ZEMDialog* Child(ZEMDialog* root, const char* name) { return root ? root->FindChild(ZEMString(name), true) : nullptr; }
  // The line of the list whose text is title.
  static int LineOf(ZEMDlgSelectorList* list, const char* title) {
    // The first match wins, and -1 means that no line has this text.
    for (int line = 0; line < list->GetLineCount(); ++line)
      if (list->GetLine(line).ToUTF8() == title) return line;
    return -1;
  }
};

TEST_F(ButtonMappingEditTest, ConfigurationsAreMadeDeletedRenamedAndRestored) {
  StartMouse(0);
  Store({{1, "FrontView"}, {2, "fn 12"}});
  Open();
  ZEMSpaceCalibration* calibration = Calibration();
  // Each step is an action with the full state expected after it: combo lines, maps, the driver's
  // display and whether deletion is offered.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> combo;
    std::string maps;
    const char* infoLine;  // what the driver's display shows
    unsigned long deleteSensitivity;
  };
  // This returns an action to be run later, so it captures text by value; the pointer stays good
  // because the steps pass string literals. An ASSERT inside ends only the action, and the checks
  // of the step still run.
  auto rename = [this](const char* text) {
    return [this, text] {
      ZEMDlgContextualMenu* menu = dynamic_cast<ZEMDlgContextualMenu*>(Child(Frame(), "ConfigMenu"));
      ASSERT_EQ(ZEMDialogDriver::OpenContextualMenu(menu, Frame()->GetConfigCombo()), S_OK);
      ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(Child(menu, "RenameItem")), S_OK);
      // The rename dialog is built while the loop runs, so its pointer is fetched only afterwards.
      Loop().RunUntilIdle();
      ZEMDlgDialog* dialog = Frame()->GetRenameDialog();
      ASSERT_NE(dialog, nullptr);
      ASSERT_EQ(ZEMDialogDriver::TypeText(Child(dialog, "RenameEditor"), ZEMUnicodeString::FromUTF8(text)), S_OK);
      ASSERT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK);
      Loop().RunUntilIdle();
    };
  };
  auto restore = [this](bool all) {
    return [this, all] {
      PressNamed("RestoreButton");
      ZEMDlgDialog* dialog = Frame()->GetRestoreDialog();
      ASSERT_NE(dialog, nullptr);
      // Without touching the radio buttons the dialog restores the current configuration only; the
      // other choice has to be pressed.
      if (all) {
        ASSERT_EQ(ZEMDialogDriver::Press(Child(dialog, "AllRadioButton")), S_OK);
      }
      ASSERT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK);
      Loop().RunUntilIdle();
    };
  };
  // These are only the first six maps of the defaults, so steps that expect them compare just the
  // start of the text.
  const std::string defaults = "1:ShowButtonMapping 2:Reframe 3:TopView 4:LeftView 5:RightView 6:FrontView";
  // The steps build on each other and cannot be reordered. The rename takes "Configuration1", so
  // the first new one becomes "Configuration2" and the next "Configuration3". Deletion is not
  // offered while the first configuration is shown, which is the case at both ends of the list.
  const Step steps[] = {
      {"at the start", [] {}, {"*Default"}, "1:FrontView 2:fn12", "Default", ZEMDlgDisable},
      {"renamed to the counter's first name", rename("Configuration1"), {"*Configuration1"}, "1:FrontView 2:fn12",
       "Configuration1", ZEMDlgDisable},
      {"new: that name is taken, the next one", [this] { PressNamed("NewConfigButton"); },
       {"Configuration1", "*Configuration2"}, defaults, "Configuration2", ZEMDlgEnable},
      {"new again: the counter goes on", [this] { PressNamed("NewConfigButton"); },
       {"Configuration1", "Configuration2", "*Configuration3"}, defaults, "Configuration3", ZEMDlgEnable},
      {"renamed to nothing", rename(""), {"Configuration1", "Configuration2", "*"}, defaults, "", ZEMDlgEnable},
      {"deleted: the previous one is active", [this] { PressNamed("DeleteConfigButton"); },
       {"Configuration1", "*Configuration2"}, defaults, "Configuration2", ZEMDlgEnable},
      {"the first chosen", [this] { ZEMDialogDriver::SelectComboLine(Frame()->GetConfigCombo(), 0); },
       {"*Configuration1", "Configuration2"}, "1:FrontView 2:fn12", "Configuration1", ZEMDlgDisable},
      {"its defaults restored", restore(false), {"*Default"}, defaults, "Default", ZEMDlgDisable},
      {"all restored", restore(true), {"*Default"}, defaults, "Default", ZEMDlgDisable},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Loop().RunUntilIdle();
    EXPECT_EQ(ComboLines(), step.combo);
    // Comparing only as many characters as expected allows for further maps behind the listed
    // ones.
    EXPECT_EQ(Maps().substr(0, step.maps.size()), step.maps);
    EXPECT_EQ(calibration->GetDriverInfoLineText().ToUTF8(), step.infoLine);
    EXPECT_EQ(Child(Frame(), "DeleteConfigButton")->GetSensitivity(), step.deleteSensitivity);
  }
  // Button 2 had function 12 before the restore; the driver must be told 0, or it would go on
  // running the old function.
  EXPECT_EQ(calibration->GetDriverButtonAssignments().at(2), 0) << "the defaults' button 2 has no function";
  // The default header of button 1 is not declared in this test, so its row shows it as
  // unavailable although the map exists.
  EXPECT_EQ(Rows()[0], "Menu :  = <Unavailable> {I_Empty}");
}

TEST_F(ButtonMappingEditTest, TheSpacePilotsTwoDefaultConfigurationsCannotBeDeleted) {
  StartMouse(29);
  Open();
  // Combo lines count from 0, so these are configurations 1 and 2.
  for (int line : {0, 1}) {
    ZEMDialogDriver::SelectComboLine(Frame()->GetConfigCombo(), line);
    EXPECT_EQ(Child(Frame(), "DeleteConfigButton")->GetSensitivity(), ZEMDlgDisable) << line;
  }
  // The new third configuration becomes the shown one, and unlike the model's own two it may be
  // deleted.
  PressNamed("NewConfigButton");
  EXPECT_EQ(Child(Frame(), "DeleteConfigButton")->GetSensitivity(), ZEMDlgEnable);
}

TEST_F(ButtonMappingEditTest, RestoringAllWithoutTheMouseEmptiesTheConfigurationAndTheDriverGetsItsDefaults) {
  StartDriver("Glove", 3);
  Open();
  // The map is put straight into the working configuration so that the restore has something to
  // take away.
  Frame()->GetWorkingConfiguration()->SetMapping(ZEMString("Glove"), Event(1), ZEMString("FrontView"), 0);
  PressNamed("RestoreButton");
  ASSERT_EQ(ZEMDialogDriver::Press(Child(Frame()->GetRestoreDialog(), "AllRadioButton")), S_OK);
  ASSERT_EQ(ZEMDialogDriver::PressOK(Frame()->GetRestoreDialog()), S_OK);
  Loop().RunUntilIdle();
  // The driver is listed again with one default configuration, and nothing follows the colon
  // because this driver has no default maps.
  EXPECT_EQ(ContentText(*Frame()->GetWorkingConfiguration()), "Glove#0@1{Default:}");
  EXPECT_EQ(Frame()->GetRestoreDialog(), nullptr);
}

TEST_F(ButtonMappingEditTest, OneButtonIsBoundDeletedAndGivenBackItsDefault) {
  StartMouse(0);
  Store({{1, "FrontView"}, {2, "TopView"}, {3, "fn 96"}});
  Open();
  ZEMSpaceCalibration* calibration = Calibration();
  // Returns an action that binds a row through the commands list. The line is looked up by its
  // title, so the order of the list does not matter.
  auto pickCommand = [this](int row, const char* title) {
    return [this, row, title] {
      ASSERT_EQ(Choose(row, "GetCmdMenuItem"), S_OK);
      ZEMCommandsList* list = Frame()->GetCommandsList();
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(ZEMDialogDriver::SelectListLine(list->GetList(), LineOf(list->GetList(), title)), S_OK);
      ASSERT_EQ(ZEMDialogDriver::PressOK(list), S_OK);
      // The loop has to run before the frame lets go of the closed list and its pointer turns
      // null.
      Loop().RunUntilIdle();
      EXPECT_EQ(Frame()->GetCommandsList(), nullptr) << "closed";
    };
  };
  // Works like pickCommand, but through the driver functions dialog, whose OK button stays
  // disabled until a line is selected.
  auto pickFunction = [this](int row, const char* title) {
    return [this, row, title] {
      ASSERT_EQ(Choose(row, "DriverFctMenuItem"), S_OK);
      DriverFunctionsListDlg* dialog = Frame()->GetDriverFunctionsDialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->GetButtonSensitivity(ZEMDlgDialog::OKButton), ZEMDlgDisable);
      ASSERT_EQ(ZEMDialogDriver::SelectListLine(dialog->GetList(), LineOf(dialog->GetList(), title)), S_OK);
      ASSERT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK);
      Loop().RunUntilIdle();
      EXPECT_EQ(Frame()->GetDriverFunctionsDialog(), nullptr) << "closed";
    };
  };
  // The expected maps are in stored order, which shows whether a step changed a map in place or
  // removed it and added a new one.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string maps;
    std::string row;  // the acted row as shown
    int rowIndex;
    std::map<int, int> assignments;  // the driver's functions of buttons 1 to 3
  };
  // Each step starts from the maps the one before left. Deleting button 1 and binding it again
  // puts it at the end, giving "2:TopView 1:FileNew", while rebinding button 2 keeps its place as
  // "2:fn12 1:FileNew". A function and a command replace each other here, and the driver is told 0
  // as soon as the function goes.
  const Step steps[] = {
      {"deleted", [this] { Choose(0, "DeleteMenuItem"); }, "2:TopView 3:fn96", "Menu :  =   {I_Empty}", 0,
       {{1, 0}, {2, 0}, {3, 96}}},
      {"a driver function's binding deleted: the driver forgets it", [this] { Choose(2, "DeleteMenuItem"); },
       "2:TopView", "Button  T :  =   {I_Empty}", 2, {{1, 0}, {2, 0}, {3, 0}}},
      {"a command from the commands list", pickCommand(0, "New..."), "2:TopView 1:FileNew", "Menu :  = New... {I_Empty}", 0,
       {{1, 0}, {2, 0}, {3, 0}}},
      {"a driver function from its dialog: the command goes", pickFunction(1, "Fit"), "2:fn12 1:FileNew",
       "Fit :  = <3Dx Driver: Fit> {I_3DxDriver}", 1, {{1, 0}, {2, 12}, {3, 0}}},
      {"a command over a driver function: the driver lets it go", pickCommand(1, "Front View"), "2:FrontView 1:FileNew",
       "Fit :  = Front View {I_Empty}", 1, {{1, 0}, {2, 0}, {3, 0}}},
      {"the default of a command button", [this] { Choose(2, "DefaultMenuItem"); }, "2:FrontView 1:FileNew 3:TopView",
       "Button  T :  = Top View {I_Empty}", 2, {{1, 0}, {2, 0}, {3, 0}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Maps(), step.maps);
    EXPECT_EQ(Rows()[static_cast<std::size_t>(step.rowIndex)], step.row);
    // A button missing from the driver's records counts as having function 0, so at() is called
    // only where an entry exists.
    for (const auto& [button, function] : step.assignments)
      EXPECT_EQ(calibration->GetDriverButtonAssignments().count(button) ? calibration->GetDriverButtonAssignments().at(button) : 0,
                function)
          << "button " << button;
  }
}

TEST_F(ButtonMappingEditTest, TheDefaultOfADriverFunctionButtonIsThatFunction) {
  StartMouse(50729);
  // The settings are stored for the same model as the mouse, since defaults depend on it: here
  // button 1 defaults to function 96 and not to a command.
  Store({{1, "FrontView"}}, 50729);
  Open();
  Choose(0, "DefaultMenuItem");
  EXPECT_EQ(Maps(), "1:fn96");
  EXPECT_EQ(Calibration()->GetDriverButtonAssignments().at(1), 96);
  EXPECT_EQ(Rows()[0], "Menu :  = <3Dx Driver: Menu> {I_3DxDriver}");
}

TEST_F(ButtonMappingEditTest, TheDriverFunctionItemNeedsTheMouseShownAndAFunction) {
  StartMouse(0);
  StartDriver("Glove", 3);
  Open();
  auto item = [this](int row) { return Frame()->GetRowMenu(row)->FindChild(ZEMString("DriverFctMenuItem")); };
  // The item's state is checked afresh each time the menu is opened, so the menu is closed and
  // opened again after each change.
  ASSERT_EQ(ZEMDialogDriver::OpenContextualMenu(Frame()->GetRowMenu(0), Frame()->GetCommandButton(0)), S_OK);
  EXPECT_EQ(item(0)->GetSensitivity(), ZEMDlgEnable);
  ZEMDialogDriver::CloseContextualMenu(Frame()->GetRowMenu(0));
  Calibration()->SetFunctionList({});
  ZEMDialogDriver::OpenContextualMenu(Frame()->GetRowMenu(0), Frame()->GetCommandButton(0));
  EXPECT_EQ(item(0)->GetSensitivity(), ZEMDlgDisable);
  ZEMDialogDriver::CloseContextualMenu(Frame()->GetRowMenu(0));
  // The functions are given back first, so the last check can fail only because of the driver
  // shown.
  Calibration()->SetFunctionList({{12, ZEMUnicodeString(u"Fit")}});
  ZEMDialogDriver::SelectComboLine(Frame()->GetDriverCombo(), 1);
  ZEMDialogDriver::OpenContextualMenu(Frame()->GetRowMenu(0), Frame()->GetCommandButton(0));
  EXPECT_EQ(item(0)->GetSensitivity(), ZEMDlgDisable) << "another driver shown";
}

TEST_F(ButtonMappingEditTest, PagesTurnWithinTheirCount) {
  StartMouse(0);
  Open();
  EXPECT_EQ(Child(Frame(), "PageBackButton")->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(Child(Frame(), "PageLabel")->GetTitle().ToUTF8(), "Page 1 of 2");
  PressNamed("PageNextButton");
  EXPECT_EQ(Frame()->GetCurrentPage(), 1);
  // On the last page the button is disabled, so the callback is called directly to show that it
  // keeps to the page range on its own.
  Frame()->PageNextCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(Frame()->GetCurrentPage(), 1) << "no page past the last";
  PressNamed("PageBackButton");
  // The press before this already reached page 0; the extra call must not take it to -1.
  Frame()->PageBackCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(Frame()->GetCurrentPage(), 0);

  ZEMCommandDeletion(Command());
  ZEMVRManager::ResetForTests();
  // This model has 11 captions in rows of 12, so they fit on one page and neither direction is
  // offered.
  StartMouse(14);
  Open();
  EXPECT_EQ(Child(Frame(), "PageLabel")->GetVisibility(), ZEMDlgHide) << "one page: no label";
  EXPECT_EQ(Child(Frame(), "PageBackButton")->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(Child(Frame(), "PageNextButton")->GetSensitivity(), ZEMDlgDisable);
}

TEST_F(ButtonMappingEditTest, TheCustomizeButtonStartsTheCustomiseDialogOutsideCustomisation) {
  StartMouse(0);
  Declare("DragDropCustomize");
  Open();
  // While customisation is on, the button must not start the command; the mode is set back to 0
  // before the presses that may.
  ZEMCustomizeMode = 1;
  PressNamed("CustomizeButton");
  EXPECT_EQ(ZEMVRTstLog()->size(), 0u) << "customising already";
  ZEMCustomizeMode = 0;
  // The first press starts the command and the second finds it running, so the log gains one entry
  // and not two.
  PressNamed("CustomizeButton");
  PressNamed("CustomizeButton");
  EXPECT_EQ(ZEMVRTstLog()->size(), 1u) << "once while it runs";
}

TEST_F(ButtonMappingEditTest, ActionsOutsideThePageDoNothing) {
  StartMouse(0);
  Store({{1, "FrontView"}});
  Open();
  // The row number travels in the callback's data pointer. A page of 15 rows has indexes 0 to 14,
  // so -1 lies just below the range, 15 just past it and 1000 far outside.
  for (int row : {-1, 15, 1000}) {
    Frame()->DeleteMappingCB(nullptr, nullptr, reinterpret_cast<void*>(static_cast<std::intptr_t>(row)));
    Frame()->DefaultMappingCB(nullptr, nullptr, reinterpret_cast<void*>(static_cast<std::intptr_t>(row)));
  }
  EXPECT_EQ(Maps(), "1:FrontView");
}

// --- drag and drop ----------------------------------------------------------------

TEST_F(ButtonMappingEditTest, ACommandDraggedToAnotherRowBindsBoth) {
  StartMouse(0);
  Store({{2, "FrontView"}, {3, "fn 12"}});
  Open();
  int effect = -1;
  // Row 1 is button 2 and row 4 is button 5; the drag goes from a bound row to an empty one.
  ASSERT_EQ(ZEMDialogDriver::DragAndDrop(Frame()->GetCommandButton(1), Frame()->GetCommandButton(4), 1, 1, 0, &effect), S_OK);
  Loop().RunUntilIdle();
  EXPECT_EQ(effect, ZEMDlgDropCopy);
  // A copy leaves the source bound, and the target gets a map of its own at the end.
  EXPECT_EQ(Maps(), "2:FrontView 3:fn12 5:FrontView");
  EXPECT_EQ(Rows()[4], "Button  R :  = Front View {I_Empty}");
  // S_FALSE means that no drag began. Only a row bound to a command can be a source.
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(Frame()->GetCommandButton(2), Frame()->GetCommandButton(5), 1, 1, 0, &effect), S_FALSE)
      << "a driver function does not drag";
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(Frame()->GetCommandButton(0), Frame()->GetCommandButton(5), 1, 1, 0, &effect), S_FALSE)
      << "nor an empty row";
}

TEST_F(ButtonMappingEditTest, AMoveEmptiesTheSourceRow) {
  StartMouse(0);
  Store({{2, "FrontView"}});
  Open();
  // A target elsewhere that takes the command away.
  auto* trash = new ZEMDialog(Frame(), ZEMString("Trash"));
  // The target's drop callback does nothing, so whatever empties the source row must come from the
  // frame's own handling of the move.
  Frame()->AddAnalyseNotificationCB(trash, trash->GetDropNotification()->IsA(), [](ZEMCommand*, ZEMNotification*, void*) {});
  // Both entering and moving over the target set the effect, so that it is still a move at the
  // moment of the drop.
  for (ZEMNotification* n : {trash->GetDragEnterNotification(), trash->GetDragOverNotification()})
    Frame()->AddAnalyseNotificationCB(trash, n->IsA(), [this](ZEMCommand*, ZEMNotification*, void*) {
      _application->SetDropEffect(ZEMDlgDropMove);
    });
  int effect = -1;
  ASSERT_EQ(ZEMDialogDriver::DragAndDrop(Frame()->GetCommandButton(1), trash, 1, 1, 0, &effect), S_OK);
  Loop().RunUntilIdle();
  EXPECT_EQ(effect, ZEMDlgDropMove);
  // Button 2 held the only map, so nothing is left.
  EXPECT_EQ(Maps(), "");
  EXPECT_EQ(Rows()[1], "Fit :  =   {I_Empty}");
  ZEMUnicodeString left;
  EXPECT_EQ(ZEMInteractiveApplication::GetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()), left), E_FAIL)
      << "the drag data is cleared";
}

TEST_F(ButtonMappingEditTest, OnlyThisProcesssPrefixedDragBindsARow) {
  StartMouse(0);
  Store({{2, "TopView"}});
  Open();
  const ZEMString format(ZEMCmdRep::CommandBindNativeFormat());
  // The first text has the right prefix and names a declared header, so it is refused only because
  // it comes from outside. The others lack the prefix, the name or both.
  for (const char* text : {"ZEMCommandHeader:FrontView", "FrontView", "ZEMCommandHeader:", ""}) {
    SCOPED_TRACE(text);
    int effect = -1;
    // S_OK says that the drop was carried out by the driver; the refusal shows in the effect and
    // in the unchanged maps.
    EXPECT_EQ(ZEMDialogDriver::DropExternalText(format, ZEMUnicodeString::FromUTF8(text), Frame()->GetCommandButton(0), 1, 1, 0,
                                                &effect),
              S_OK);
    EXPECT_EQ(effect, ZEMDlgDropNone);
    EXPECT_EQ(Maps(), "2:TopView");
  }
  // This process's own drag of a bare identifier, as another widget might give it.
  auto* source = new ZEMDialog(Frame(), ZEMString("Source"));
  Frame()->AddAnalyseNotificationCB(source, source->GetDragButtonNotification()->IsA(), [this, format](ZEMCommand*, ZEMNotification*, void*) {
    // The text is set between OpenDrag and CloseDrag, and the drag starts only after that,
    // offering a copy.
    ZEMInteractiveApplication::OpenDrag();
    ZEMInteractiveApplication::SetDragText(format, ZEMUnicodeString(u"FrontView"));
    ZEMInteractiveApplication::CloseDrag();
    _application->StartDrag(ZEMDlgDropCopy);
  });
  int effect = -1;
  ZEMDialogDriver::DragAndDrop(source, Frame()->GetCommandButton(0), 1, 1, 0, &effect);
  // Coming from this process is not enough: without the prefix the row still refuses the text.
  EXPECT_EQ(effect, ZEMDlgDropNone);
  EXPECT_EQ(Maps(), "2:TopView");
}

TEST_F(ButtonMappingEditTest, RowsDragOnlyWhileDraggingIsAvailable) {
  StartMouse(0);
  Store({{2, "FrontView"}});
  Open();
  // Dragging is switched off after Open because opening the dialog switches it on.
  _application->SetDragAvailability(0);
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(Frame()->GetCommandButton(1), Frame()->GetCommandButton(4), 1, 1), S_FALSE);
  EXPECT_EQ(Maps(), "2:FrontView");
}

// --- the dialog's command ------------------------------------------------------------

TEST_F(ButtonMappingEditTest, OneDialogAtATimeWithDraggingOnWhileItIsOpen) {
  StartMouse(0);
  // Starting with dragging off lets the test tell "switched on by the dialog" from "already on",
  // and shows that the former state comes back at the end.
  _application->SetDragAvailability(0);
  Open();
  ZEMSpaceCmdShowMapping* first = Command();
  EXPECT_EQ(ZEMSpaceCmdShowMapping::IsDialogOpen(), 1);
  EXPECT_EQ(_application->GetDragAvailability(), 1);
  EXPECT_EQ(first->GetDialog()->GetTitle().ToUTF8(), "Button Mapping");
  EXPECT_EQ(first->GetDialog()->GetParent(), nullptr) << "no frame here: a window of its own";

  auto* second = new ZEMSpaceCmdShowMapping(nullptr);
  // The weak reference turns null when the command is deleted, so the test can check that without
  // touching a dead pointer.
  ZEMWeakRef<ZEMSpaceCmdShowMapping> secondRef(second);
  EXPECT_EQ(second->GetDialog(), nullptr);
  Loop().RunUntilIdle();
  EXPECT_EQ(secondRef.Get(), nullptr) << "it ended at once";
  // The second command's end must not clear the mark that belongs to the first, or a third dialog
  // could open beside it.
  EXPECT_EQ(ZEMSpaceCmdShowMapping::IsDialogOpen(), 1);

  first->Activate(nullptr, nullptr);
  ASSERT_EQ(ZEMDialogDriver::PressCancel(first->GetDialog()), S_OK);
  Loop().RunUntilIdle();
  EXPECT_EQ(Command(), nullptr);
  EXPECT_EQ(ZEMSpaceCmdShowMapping::IsDialogOpen(), 0);
  // The dialog puts back the availability it found, which was 0, instead of a fixed value.
  EXPECT_EQ(_application->GetDragAvailability(), 0) << "given back";
}

TEST_F(ButtonMappingEditTest, OKWritesAndReloadsTheDispatcherCancelAndClosingWriteNothing) {
  StartMouse(0);
  Store({{1, "FrontView"}});
  // The stored text is kept from before any dialog, so both ways of leaving without OK are
  // compared with the same starting point.
  const std::string stored = StoredText();
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  // The dispatcher must have polled and found the calibration before the dialogs open, so that it
  // has a loaded configuration for OK to reload.
  Loop().AdvanceClock(1000);
  ASSERT_EQ(dispatcher->HasCalibration(), 1);
  for (const char* end : {"cancel", "close"}) {
    SCOPED_TRACE(end);
    Open();
    Choose(0, "DeleteMenuItem");
    // The deletion shows on the driver before OK, which is why leaving the dialog has to undo it
    // there.
    EXPECT_EQ(Calibration()->GetDriverButtonTexts().at(1).ToUTF8(), "") << "the driver follows the dialog";
    ZEMDlgDialog* dialog = Command()->GetDialog();
    ASSERT_EQ(std::string(end) == "cancel" ? ZEMDialogDriver::PressCancel(dialog) : ZEMDialogDriver::CloseWindow(dialog), S_OK);
    Loop().RunUntilIdle();
    EXPECT_EQ(StoredText(), stored);
    EXPECT_EQ(Calibration()->GetDriverButtonTexts().at(1).ToUTF8(), "Front View") << "the stored mapping is back";
  }
  // Neither earlier round wrote anything, so button 1 is bound again and can be deleted once more,
  // this time with OK.
  Open();
  Choose(0, "DeleteMenuItem");
  ASSERT_EQ(ZEMDialogDriver::PressOK(Command()->GetDialog()), S_OK);
  Loop().RunUntilIdle();
  EXPECT_EQ(StoredText(), "SpaceDaemon#0@1{Default:}");
  // The dispatcher was loaded with one map. An empty list of events now proves that OK made it
  // read the settings again.
  EXPECT_EQ(dispatcher->GetConfiguration()->GetEventNames(ZEMString("SpaceDaemon")).Size(), 0) << "reloaded";
  // The dispatcher is a single shared instance that the test made itself, so the test also ends
  // it.
  ZEMVRButtonDispatcher::Destroy();
}

TEST_F(ButtonMappingEditTest, CancelGivesTheDriverTheStoredMappingBackWithoutADispatcher) {
  StartMouse(0);
  Store({{1, "FrontView"}, {2, "fn 12"}});
  Open();
  // With no dispatcher there is nobody to reload, so the stored mapping can come back only through
  // the dialog's own command.
  ASSERT_EQ(ZEMVRButtonDispatcher::GetInstance(), nullptr);
  // The deleted function and the new active configuration change all three things the driver
  // holds: texts, assignments and the name on its display.
  Choose(1, "DeleteMenuItem");
  PressNamed("NewConfigButton");
  EXPECT_EQ(Calibration()->GetDriverButtonAssignments().at(2), 0);
  ASSERT_EQ(ZEMDialogDriver::PressCancel(Command()->GetDialog()), S_OK);
  Loop().RunUntilIdle();
  // Function 12 is back, so Cancel restores the driver's functions as well as the texts and the
  // configuration name checked below.
  EXPECT_EQ(Calibration()->GetDriverButtonAssignments().at(2), 12);
  EXPECT_EQ(Calibration()->GetDriverButtonTexts().at(1).ToUTF8(), "Front View");
  EXPECT_EQ(Calibration()->GetDriverInfoLineText().ToUTF8(), "Default");
}

}  // namespace
