// The frame's own command headers, made by the letter at construction.
#include <cstdlib>
#include <string>

#include "GlobalTestSupport.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMFrmCheckHeader.h"
#include "ZEMFrmNamedViewsRadioHeader.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMGlobalUndo.h"
#include "ZEMGroundHeader.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMessageLogHeader.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMRedoOrRepeatHeader.h"
#include "ZEMSettingRepository.h"

namespace {

// Sets the start mode, environment, record or settings, calls Build, then looks the made headers
// up by identifier and compares their fields with a table. The inputs have to be in place before
// Build, because it is the build that picks which headers to make, so a changed input shows only
// after another Build. A second group adds an application and process-wide switches to the same
// scheme, and its fixture puts those back afterwards. Many tests build several times in one body,
// so a round also has to undo what the round before it set.
class GlobalHeadersTest : public GlobalBuildTest {};

// Shared by both halves of the first test. The count of 7 expected there is the length of this
// list, so an identifier added here needs that number changed too.
const char* const kStartUp[] = {"AutoInit",        "CompassDisplayOn", "CompassDisplayOff", "CompassReset",
                                "CompassDisplay", "SelectHeader",     "Select"};

TEST_F(GlobalHeadersTest, AnyStartModeButZeroMakesOnlyTheSevenStartUpHeaders) {
  // The negative mode shows that the rule is "not zero" and not "greater than zero".
  for (int mode : {1, 2, -1}) {
    ZEMApplicationStartMode = mode;
    Build();
    // The exact count catches extra headers that the lookups by name would miss. It also has to
    // hold in the second and third rounds, so headers piling up from one Build to the next would
    // fail here.
    EXPECT_EQ(ZEMFrmHeaderList->GetCount(0), 7) << "mode " << mode;
    for (const char* id : kStartUp) EXPECT_TRUE(Has(id)) << id << " mode " << mode;
    EXPECT_FALSE(Has("Copy")) << "mode " << mode;
  }
  // Zero is both the last case and the way back to the full table. The loop uses only EXPECT,
  // which does not leave the test, so this line is reached even when a round fails.
  ZEMApplicationStartMode = 0;
  Build();
  // A lower bound is enough to tell the full table from the seven start-up rows, and it does not
  // break when a row is added or removed.
  EXPECT_GT(ZEMFrmHeaderList->GetCount(0), 100);
  for (const char* id : kStartUp) EXPECT_TRUE(Has(id)) << id;
}

TEST_F(GlobalHeadersTest, RowsCarryTheirLibraryCommandClassAndTreatment) {
  Build();
  // Two of the fields are digests: granted means that both bits of the availability mask 24 are
  // set, hidden means a visibility of 0. The two are independent: "ZEMPrjMngtCmd" is neither,
  // "AutoInit" is both.
  struct Case {
    const char* id;
    const char* library;
    const char* command;
    bool granted;
    bool hidden;
  };
  const Case cases[] = {
      {"AutoInit", "ZEMZafAutostart", "RegisterZEMIAApplicationCmd", true, true},
      {"CompassReset", "ZEMIAApplicationFrame", "ZEMFrmStWinCmd", true, false},
      {"Select", "ZEMIAApplicationFrame", "ZEMSelect", true, true},
      {"ZEMPrjMngtCmd", "PrjMngtUI", "ZEMPrjMngtCmd", false, false},
      {"TrapSelectLasso", "ZEMIAApplicationFrame", "ZEMLassoSelect", true, true},
      {"Copy", "ZEMFileMenu", "ZEMCCP_CopyCom", true, false},
      {"Link", "ZEMFileMenu", "ZEMCCP_LinkCom", true, false},
      {"ZEMZafCenterGraphOnPSOHdr", "ZEMIAApplicationFrame", "ZEMCenterGraphCmd", true, true},
      {"OLELinks", "ZEMFeatureCommands", "ZEMEditLinksCmd", true, true},
      {"OpenInNewWnd", "ZEMFileMenu", "ZEMFmuOpenInNewWndCmd", true, true},
      {"FileSaveAs", "ZEMFileMenu", "SavAsBox", true, false},
      {"SpaceConfigPrev3Dx", "ZEMApplicationFrame", "ZEMSpaceCmdConfig", true, false},
      {"FileOpen", "ZEMFileMenu", "OpenBox", true, false},
      {"WarmStart", "ZEMFileMenu", "ZEMCommRoll", true, true},
      {"HelpTopics", "ZEMApplicationFrame", "ZEMHtmlHelpCommand", false, false},
      {"GenXmlWorkshop", "ZEMGenXmlWorkshop", "ZEMGenWorkshop", false, true},
      {"ZEMScriptBatchCmd", "ZEMAutoUI", "ZEMScriptBatchCmd", true, true},
      {"NewWindow", "ZEMApplicationFrame", "ZEMFrmWindowCmd", true, false},
      {"RestoreWin", "ZEMApplicationFrame", "ZEMFrmWindowCmd", true, true},
      {"PlaneAcquisition", "ZEMIAApplicationFrame", "ZEMPlaneAcquisitionCmd", true, true},
      {"ZEMGraphicPropertiesWizardHdr", "GraphicPropertiesWizard", "ZEMGraphicPropertiesWizardCmd", true, false},
  };
  for (const Case& c : cases) {
    ZEMCommandHeader* header = Header(c.id);
    // ASSERT, not EXPECT: the lines below dereference the header, so a missing row must end the
    // test here.
    ASSERT_NE(header, nullptr) << c.id;
    EXPECT_EQ(header->GetName(), c.library) << c.id;
    EXPECT_EQ(header->GetClass(), c.command) << c.id;
    // 24 is 8 + 16, and comparing with 24 asks for both bits. A mask with only 8 set gives 8 after
    // the AND and counts as not granted, where a test for non-zero would accept it.
    EXPECT_EQ((header->GetAvailabilityMask() & 24u) == 24u, c.granted) << c.id;
    EXPECT_EQ(header->GetVisibility() == 0, c.hidden) << c.id;
    EXPECT_EQ(header->GetOrigin(), "Global") << c.id;
  }
}

TEST_F(GlobalHeadersTest, ArgumentsAreTheTextsThePointerOneOrNothing) {
  Build();
  auto text = [](const char* id) {
    const auto* argument = static_cast<const ZEMString*>(Header(id)->GetPtrArgument());
    return argument ? argument->str() : std::string("<none>");
  };
  EXPECT_EQ(text("CenterGraph"), "OnHSO");
  EXPECT_EQ(text("ZEMZafCenterGraphOnCSOHdr"), "OnCSO");
  EXPECT_EQ(text("CompassReset"), "CompassReset") << "the identifier as argument";
  EXPECT_EQ(text("TileWinV"), "TileWinV");
  EXPECT_EQ(text("Copy"), "<none>");
  // Here the pointer itself is the value: the number 1 stored as an address, with null as its
  // counterpart for "SpaceCameraPrev". Such an argument must never be dereferenced.
  EXPECT_EQ(Header("SpaceCameraNext")->GetPtrArgument(), reinterpret_cast<void*>(1));
  EXPECT_EQ(Header("SpaceCameraPrev")->GetPtrArgument(), nullptr);
  EXPECT_STREQ(static_cast<const char*>(Header("ZEMSetPDMProperties")->GetPtrArgument()), "SetPDM");
  const auto* open = static_cast<const ZEMUnicodeString*>(Header("FileOpen")->GetPtrArgument());
  // "FileOpen" has an argument object that holds no text, which differs from having no argument,
  // so the pointer is checked before the content.
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->IsEmpty());

  // A second run reuses the argument objects of the first.
  const void* first = Header("CenterGraph")->GetPtrArgument();
  Build();
  // Addresses are compared, not texts: a new object with the same "OnHSO" would fail.
  EXPECT_EQ(Header("CenterGraph")->GetPtrArgument(), first);
}

TEST_F(GlobalHeadersTest, CheckHeadersStartTheirOnAndOffHeaders) {
  Build();
  struct Case {
    const char* id;
    const char* on;
    const char* off;
  };
  for (const Case& c : {Case{"CompassDisplay", "CompassDisplayOn", "CompassDisplayOff"},
                        Case{"ScalePlane", "ScalePlaneOn", "ScalePlaneOff"}}) {
    // The cast gives null for a missing header as well as for one of another class, so the one
    // check below covers both.
    auto* check = dynamic_cast<ZEMFrmCheckHeader*>(Header(c.id));
    ASSERT_NE(check, nullptr) << c.id;
    // The check header refers to its partners by identifier. That is why the test also asks,
    // further down, whether headers with those two identifiers were made.
    EXPECT_EQ(check->GetCheckCommand(), c.on);
    EXPECT_EQ(check->GetUncheckCommand(), c.off);
    EXPECT_EQ(check->GetAvailabilityMask() & 24u, 24u) << c.id;
    EXPECT_TRUE(Has(c.on));
    EXPECT_TRUE(Has(c.off));
  }
}

TEST_F(GlobalHeadersTest, AReplayBelowLevel26MakesThePlainScalePlane) {
  struct Case {
    bool record;
    bool replay;
    int level;
    bool plain;
  };
  // Levels 25 and 26 sit on the two sides of the limit. The last row records without replaying:
  // its level 3 is below 26, yet the check header is expected, so the level counts only in a
  // replay.
  const Case cases[] = {{false, false, 0, false}, {true, true, 25, true}, {true, true, 0, true},
                        {true, true, 26, false},  {true, false, 3, false}};
  for (const Case& c : cases) {
    // Both branches set the main record, since the one from the previous round would otherwise
    // still be in force.
    if (c.record) Record(c.replay, false, c.level);
    else ZEMRecord::SetMain(nullptr);
    Build();
    const std::string label = "replay " + std::to_string(c.replay) + " level " + std::to_string(c.level);
    ASSERT_TRUE(Has("ScalePlane")) << label;
    // A null cast stands for the plain header here. That reading is sound only because the ASSERT
    // above has already ruled out a missing "ScalePlane".
    EXPECT_EQ(dynamic_cast<ZEMFrmCheckHeader*>(Header("ScalePlane")) == nullptr, c.plain) << label;
    EXPECT_EQ(Has("ScalePlaneOn"), !c.plain) << label;
    EXPECT_EQ(Has("ScalePlaneOff"), !c.plain) << label;
  }
}

TEST_F(GlobalHeadersTest, NoSaveVariableLeavesOutTheFourSaveHeaders) {
  const char* const save[] = {"FileSave", "FileSaveAs", "FileSaveAll", "FileSaveAllAs"};
  // The FILE menu's starters leave placeholders under these identifiers:
  // the table's own headers are the ones of the module "ZEMFileMenu".
  auto made = [](const char* id) { return Has(id) && Header(id)->GetName() == "ZEMFileMenu"; };
  // This first build is the counter-check: it shows that the four headers are made without the
  // variable, so their absence below is due to it.
  Build();
  for (const char* id : save) EXPECT_TRUE(made(id)) << id;
  // The presence of the variable decides, not its value: "0" leaves the headers out just as "1"
  // does.
  for (const char* value : {"1", "0", ""}) {
    SetEnv("MyNoSaveEnvVariable", value);
    Build();
    for (const char* id : save) EXPECT_FALSE(made(id)) << id << " with \"" << value << "\"";
  }
}

// A variable the fixture set several times is back as it was before the
// first, so that the next test of the same process does not see it.
TEST(GlobalBuildFixture, RestoresWhatItSetInReverseOrder) {
  // The fixture is created by hand here, so the pure virtual TestBody needs a body, and the
  // using-declaration makes SetEnv callable from outside the class.
  struct Probe : GlobalBuildTest {
    void TestBody() override {}
    using GlobalBuildTest::SetEnv;
  };
  // Fixes the starting state as unset, whatever the environment of the process held, so that the
  // null expected at the end is the right answer.
  ZEMScopedEnv unset("MyNoSaveEnvVariable", nullptr);
  {
    // The inner block ends the probe's life before the check, since the restoring is done when the
    // probe is destroyed.
    Probe probe;
    // The three calls find the variable unset, then "1", then "0". Undone from the last to the
    // first, they end at unset; undone in calling order, they would end at "0" and the check below
    // would fail.
    for (const char* value : {"1", "0", ""}) probe.SetEnv("MyNoSaveEnvVariable", value);
  }
  EXPECT_EQ(std::getenv("MyNoSaveEnvVariable"), nullptr);
}

TEST_F(GlobalHeadersTest, DeveloperHeadersNeedTheDevelopmentStage) {
  struct Case {
    bool development;
    bool advanced;
    bool replayLevel0;
    bool startCommand;
    bool saveAsWorkshop;
    bool viewConfigurations;
  };
  // The first row has the source directory and the replay but no development stage, and nothing is
  // made. The second has the stage alone and gets the start commands. The third and fourth each
  // add one condition to the stage and gain one further group.
  const Case cases[] = {
      {false, true, true, false, false, false},
      {true, false, false, true, false, false},
      {true, true, false, true, true, false},
      {true, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    // A null value stands for an unset variable. Both guards end with the round, so a row never
    // sees the variables of the row before.
    ZEMScopedEnv development("ZEM_DEVELOPMENT_STAGE", c.development ? "1" : nullptr);
    ZEMScopedEnv advanced("FRAMESOURCEDIR", c.advanced ? "/src" : nullptr);
    if (c.replayLevel0) Record(true, false, 0);
    else ZEMRecord::SetMain(nullptr);
    Build();
    const std::string label = "dev " + std::to_string(c.development) + " adv " + std::to_string(c.advanced) +
                              " replay " + std::to_string(c.replayLevel0);
    EXPECT_EQ(Has("StartCommand"), c.startCommand) << label;
    EXPECT_EQ(Has("Traces"), c.startCommand) << label;
    EXPECT_EQ(Has("DumpCommandsState"), c.startCommand) << label;
    EXPECT_EQ(Has("SaveAsWorkshop"), c.saveAsWorkshop) << label;
    EXPECT_EQ(Has("RestoreWorkshop"), c.saveAsWorkshop) << label;
    EXPECT_EQ(Has("ViewConfigurations"), c.viewConfigurations) << label;
    // Expected from the inputs and not from a column of its own: it takes the development stage
    // and the replay together.
    EXPECT_EQ(Has("VDTSnapshot"), c.development && c.replayLevel0) << label;
  }
  // The guards of the loop are gone by now, so the stage has to be set again before "Traces" can
  // be looked up.
  ZEMScopedEnv development("ZEM_DEVELOPMENT_STAGE", "1");
  Build();
  ASSERT_TRUE(Has("Traces"));
  EXPECT_EQ(Header("Traces")->GetClass(), "") << "made with a library and no command class";
}

// Rows of a header family are made of that class, so that their texts are
// sought under its resource file.
TEST_F(GlobalHeadersTest, FamilyRowsAreMadeOfTheirClass) {
  // "Traces" in the table below is made only in the development stage; without this line its
  // ASSERT would end the test.
  SetEnv("ZEM_DEVELOPMENT_STAGE");
  Build();
  struct Case {
    const char* id;
    const char* cls;
    const char* library;
    const char* command;
  };
  const Case cases[] = {
      {"AutoInit", "ZEMFrameHeader", "ZEMZafAutostart", "RegisterZEMIAApplicationCmd"},
      {"Traces", "ZEMFrameHeader", "ZEMSysTraces", ""},
      {"DebugGlobalHSO", "ZEMDebugHeader", "DebugVisu", "ZEMDebugVisManager"},
      {"TrapSelectLasso", "ZEMSelectHeader", "ZEMIAApplicationFrame", "ZEMLassoSelect"},
      {"OpenInNewWnd", "ZEMFileHeader", "ZEMFileMenu", "ZEMFmuOpenInNewWndCmd"},
      {"NewFrom", "ZEMNewFromHeader", "ZEMFileMenu", "ZEMNewFromCommand"},
      {"ZEMPrjMngtCmd", "ZEMPrjMngtCmdHeader", "PrjMngtUI", "ZEMPrjMngtCmd"},
      {"Ctxt", "ZEMPDMCmdHeader", "ZEMPDMBaseUI", "ZEMCtxtCommand"},
      {"Album", "ZEMPrintPermanentHeader", "ZEMZafPrint", "Album"},
      {"FrontView", "ZEMStandardNamedViews", "ZEMApplicationFrame", "ZEMFrmViewCmd"},
      {"PerpendicularView", "ZEMFrmCmdHeader", "ZEMIAApplicationFrame", "ZEMNormalViewCmd"},
      {"Stereoscopic", "ZEMFrmNavigHeader", "ZEMIAApplicationFrame", "ZEMFrmStWinCmd"},
      {"SelectionLoad", "ZEMCommandHeaderWithEditor", "ZEMFecGroupSelection", "ZEMFecSetSelectorCmd"},
      {"Copy", "ZEMCCPEditHeader", "ZEMFileMenu", "ZEMCCP_CopyCom"},
  };
  for (const Case& c : cases) {
    ZEMCommandHeader* header = Header(c.id);
    ASSERT_NE(header, nullptr) << c.id;
    EXPECT_STREQ(header->IsA(), c.cls) << c.id;
    EXPECT_EQ(header->GetName(), c.library) << c.id;
    EXPECT_EQ(header->GetClass(), c.command) << c.id;
    // The resource file is expected to bear the class name, so one column serves both checks. A
    // row made of the wrong class would look for its texts in the wrong file.
    EXPECT_EQ(header->GetResourceFile(0), c.cls) << c.id;
  }
  // The row of the dump exists only on request.
  SetEnv("ZEMAfrDeclarativeDump");
  // The variable is read during a build, so the headers already made do not show it and another
  // run is needed.
  Build();
  ASSERT_TRUE(Has("DAfrDumpToDeclarativeFileHdr"));
  EXPECT_STREQ(Header("DAfrDumpToDeclarativeFileHdr")->IsA(), "ZEMAfrDumpToDeclarativeHdr");
}

TEST_F(GlobalHeadersTest, SupportCommandOnlyInAdministrationOrWithADisplaySharingHost) {
  Build();
  EXPECT_FALSE(Has("ZEMSupportCommand"));

  ZEMSettingRepository* sharing = ZEMSettingRepository::GetRepository("ZEMDisplaySharing");
  ASSERT_NE(sharing, nullptr);
  // A number is written first, under the same key, to show that an existing setting is not enough:
  // its type counts as well.
  ASSERT_TRUE(SUCCEEDED(sharing->WriteSetting("HostName", 7)));
  Build();
  EXPECT_FALSE(Has("ZEMSupportCommand")) << "a host name that is not a unicode string";
  ASSERT_TRUE(SUCCEEDED(sharing->WriteSetting("HostName", ZEMUnicodeString::FromUTF8("host"))));
  Build();
  EXPECT_TRUE(Has("ZEMSupportCommand"));

  // While the host name from the step above still counts, the header is made in either mode, so
  // the administration case says something only from a reset state.
  ResetPlatformCaches();
  ZEMSettingRepository::SetAdminMode(true);
  Build();
  EXPECT_TRUE(Has("ZEMSupportCommand")) << "administration mode";
  // The mode is static and would outlast this test, so it is switched back by hand.
  ZEMSettingRepository::SetAdminMode(false);
}

TEST_F(GlobalHeadersTest, HelpTitlesTakeTheReleaseName) {
  // The release name takes the place of /p1. "Help on " and " R25" each bring a space, hence the
  // two spaces in the expected title.
  WriteMsgCatalog("ZEMFrameHeader", "ZEMFrameHeader.ZEMHelpOnCurrentCommand.PartialTitle = \"Help on /p1\";\n");
  auto* envelope = new ZEMApplicationFrame();  // no letter of its own: the frame the table asks
  envelope->SetReleaseName(ZEMUnicodeString::FromUTF8(" R25"));
  Build();
  EXPECT_EQ(Header("ZEMHelpOnCurrentCommand")->GetTitle().ToUTF8(), "Help on  R25");
  const std::string about = Header("ZEMHelpAboutCommand")->GetTitle().ToUTF8();
  // Only the ending is compared, because this title comes from a text the test did not write. "
  // R25" is four characters long, which gives the offset.
  EXPECT_EQ(about.substr(about.size() - 4), " R25") << about;
  // Drop comes before the release of the frame, so that what was built goes while the frame it
  // asked still exists.
  Drop();
  envelope->Release();
}

}  // namespace

namespace {

// Adds to the common fixture an optional application with a chosen UI class, and the cleanup of
// the global switches these tests change.
class GlobalViewHeadersTest : public GlobalBuildTest {
protected:
  // What was built is dropped first, while the application still exists. The undo and auto-save
  // switches belong to the process and not to the fixture, so they return to 0 for the next test.
  // The application goes last, and only if a test created one.
  ~GlobalViewHeadersTest() override {
    Drop();
    ZEMGlobalUndo = 0;
    ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(0);
    ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(0);
    if (ZEMInteractiveApplication* application = _application.Get()) ZEMCommandDeletion(application);
  }
  void UIClass(int uiClass) {
    // Created on the first call and kept until the destructor, so later calls only change the UI
    // class of the same application.
    if (!_application.Get()) _application = new ZEMInteractiveApplication();
    _application.Get()->SetUIClass(uiClass);
  }
  // Joins the item identifiers with spaces, so that a whole list and its order can be compared in
  // one go. A missing or different header gives the marker text, while a radio header without
  // items gives an empty text.
  static std::string Items(const char* id) {
    std::string items;
    ZEMListValZEMString list;
    if (auto* radio = dynamic_cast<ZEMFrmRadioHeader*>(Header(id))) list = radio->GetCmdList();
    else return "<no radio header>";
    // The list is counted from 1, so the last index is Size() itself; the separator goes before
    // each item but the first.
    for (int i = 1; i <= list.Size(); ++i) items += (i > 1 ? " " : "") + list[i].str();
    return items;
  }
  // Has is asked first because Header(id) is dereferenced after it. The library name tells a
  // header of the table from a placeholder with the same identifier.
  static bool FromLibrary(const char* id, const char* library) { return Has(id) && Header(id)->GetName() == library; }

private:
  ZEMWeakRef<ZEMInteractiveApplication> _application;
};

TEST_F(GlobalViewHeadersTest, GroundAndImmersiveHeadersFollowTheUIClass) {
  struct Case {
    int uiClass;  // 0: no application
    const char* groundLibrary;
    const char* groundCommand;
    bool k3On;
    bool immersiveUI;
  };
  // The row without an application has to stay first: UIClass keeps the application it creates, so
  // further down this row would run with the UI class of the row above it.
  const Case cases[] = {{0, "ZEMApplicationFrame", "ZEMFrmViewCmd", true, false},
                        {2, "ZEMApplicationFrame", "ZEMFrmViewCmd", true, false},
                        {3, "K3Frame", "ZEMK3GroundCmd", false, true},
                        {4, "K3Frame", "ZEMK3GroundCmd", false, true}};
  for (const Case& c : cases) {
    if (c.uiClass) UIClass(c.uiClass);
    Build();
    ASSERT_TRUE(Has("SetNoGround")) << c.uiClass;
    EXPECT_EQ(Header("SetNoGround")->GetName(), c.groundLibrary) << c.uiClass;
    EXPECT_EQ(Header("SetNoGround")->GetClass(), c.groundCommand) << c.uiClass;
    // The argument is the same for both libraries; only the command behind the identifier changes
    // with the UI class.
    EXPECT_EQ(static_cast<const ZEMString*>(Header("SetNoGround")->GetPtrArgument())->str(), "SetNoGround");
    EXPECT_EQ(Has("K3On"), c.k3On) << c.uiClass;
    EXPECT_EQ(Has("K3Off"), c.k3On) << c.uiClass;
    EXPECT_EQ(Has("SetCuboidRoom"), c.k3On) << c.uiClass;
    EXPECT_EQ(Has("ShowImmersiveUI"), c.immersiveUI) << c.uiClass;
    EXPECT_EQ(Has("StopGridAnimation"), c.immersiveUI) << c.uiClass;
    EXPECT_TRUE(Has("K3GridOn")) << c.uiClass;
    EXPECT_TRUE(Has("K3GridOff")) << c.uiClass;
  }
}

TEST_F(GlobalViewHeadersTest, StatesAndArgumentsOfTheViewAndToolHeaders) {
  Build();
  ZEMCommandHeader* normal = Header("NormalViewHeader");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->GetAvailabilityMask() & 24u, 24u) << "granted";
  // The grant bits and the availability are separate states: a header can have both bits set and
  // still be unavailable.
  EXPECT_EQ(normal->IsAvailable(), 0) << "and yet unavailable";
  // Editor-dependent: unavailable in the global list made before any editor.
  EXPECT_EQ(Header("PerpendicularView")->IsAvailable(), 0);
  EXPECT_EQ(Header("SelectionSave")->IsAvailable(), 0) << "made with state 0";
  EXPECT_EQ(Header("SelectionLoad")->IsAvailable(), 0);
  EXPECT_EQ(Header("SelectionSetOwner")->IsAvailable(), 0);
  struct Level {
    const char* id;
    int value;
  };
  for (const Level& l : {Level{"FeatureTreeLevel1", 1}, Level{"FeatureTreeLevel2", 2},
                         Level{"FeatureTreeLevel3", 3}, Level{"FeatureTreeLevelAll", 0},
                         Level{"DragDropCustomizeDirectAccess", 1}}) {
    // These arguments point to an int. For "FeatureTreeLevelAll" the pointer is valid and the
    // number behind it is 0, unlike the null argument of "DragDropCustomize" below.
    const auto* value = static_cast<const int*>(Header(l.id)->GetPtrArgument());
    ASSERT_NE(value, nullptr) << l.id;
    EXPECT_EQ(*value, l.value) << l.id;
  }
  EXPECT_EQ(Header("DragDropCustomize")->GetPtrArgument(), nullptr);
  EXPECT_EQ(Header("NoCmd")->GetClass(), "");
  EXPECT_EQ(Header("NoCmd")->GetName(), "NoCmd");
  EXPECT_EQ(Header("CurrentWorkbench")->GetRepeatability(), 0);
  EXPECT_EQ(Header("Stereoscopic")->GetVisibility(), 1) << "the one display toggle shown";
  EXPECT_EQ(Header("BKGColor")->GetVisibility(), 0);
  EXPECT_NE(dynamic_cast<ZEMMessageLogHeader*>(Header("MessageLog")), nullptr);
  EXPECT_NE(dynamic_cast<ZEMRedoOrRepeatHeader*>(Header("RedoOrRepeat")), nullptr);
  EXPECT_EQ(static_cast<const ZEMString*>(Header("VRScaleShow")->GetPtrArgument())->str(), "show");
}

TEST_F(GlobalViewHeadersTest, RadioAndCheckHeadersOfTheViewOptions) {
  Build();
  auto* quick = dynamic_cast<ZEMFrmNamedViewsRadioHeader*>(Header("QuickView"));
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->GetSize(), 8) << "the seven standard views and the viewpoint";
  EXPECT_EQ(Items("ProjectionType"), "ConicView CylindricView");
  EXPECT_EQ(Items("NavigationMode"), "Examine Walk Fly");
  // An empty text means that the radio header exists and has no items yet; a missing one would
  // give the marker text from Items.
  EXPECT_EQ(Items("WindowMode"), "");
  EXPECT_EQ(Header("WindowMode")->GetAvailabilityMask() & 24u, 0u) << "not granted";
  for (const char* id : {"QuickView", "ProjectionType", "NavigationMode", "ViewModeOption", "Ground"})
    EXPECT_EQ(Header(id)->GetVisibility(), 0) << id;
  // The ground header does not follow the On and Off naming of the check headers below, so its two
  // commands are spelled out.
  auto* ground = dynamic_cast<ZEMGroundHeader*>(Header("Ground"));
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->GetCheckCommand(), "SetHorizontalGround");
  EXPECT_EQ(ground->GetUncheckCommand(), "SetNoGround");
  // The partners are derived from the identifier, so "TreeDisplay" must start "TreeDisplayOn" and
  // "TreeDisplayOff". Of these nine, "MirrorDisplay" alone is expected to be hidden.
  for (const char* id : {"Navig2DOverview", "Overview3D", "TreeDisplay", "SubTreeDisplay", "NormalDisplay",
                         "MirrorDisplay", "ViewpointSnap", "MultiViewpoint", "GeometryDisplay"}) {
    auto* check = dynamic_cast<ZEMFrmCheckHeader*>(Header(id));
    ASSERT_NE(check, nullptr) << id;
    EXPECT_EQ(check->GetCheckCommand(), std::string(id) + "On");
    EXPECT_EQ(check->GetUncheckCommand(), std::string(id) + "Off");
    EXPECT_EQ(check->GetVisibility() == 0, std::string(id) == "MirrorDisplay") << id;
  }
}

TEST_F(GlobalViewHeadersTest, ViewModeItemsFollowTheRecordLevel) {
  struct Case {
    bool replay;
    int level;
    const char* items;
  };
  // Order matters as well as content. Level 9 loses "Hlr" and gains the hidden-edges mode, level
  // 11 has the newer list without "Nhr", and level 13 equals the list made without a replay. The
  // rows are samples and do not fix the exact level at which a list changes.
  const Case cases[] = {
      {false, 0,
       "Shading ShadingWithEdges ShadingWithEdgesWithoutSmoothEdges ShadingWithEdgesAndHiddenEdges "
       "ShadingWithTexture Nhr CustomizeViewMode"},
      {true, 0, "Nhr Hlr Hrd Shading ShadingWithEdges CustomerViewOption"},
      {true, 9, "Nhr Hrd Shading ShadingWithEdges ShadingWithEdgesAndHiddenEdges CustomerViewOption"},
      {true, 11,
       "Shading ShadingWithEdges ShadingWithEdgesWithoutSmoothEdges ShadingWithEdgesAndHiddenEdges "
       "ShadingWithTexture CustomizeViewMode"},
      {true, 13,
       "Shading ShadingWithEdges ShadingWithEdgesWithoutSmoothEdges ShadingWithEdgesAndHiddenEdges "
       "ShadingWithTexture Nhr CustomizeViewMode"},
  };
  for (const Case& c : cases) {
    if (c.replay) Record(true, false, c.level);
    else ZEMRecord::SetMain(nullptr);
    Build();
    EXPECT_EQ(Items("ViewModeOption"), c.items) << "replay " << c.replay << " level " << c.level;
  }
  Record(true, false, 0);
  Build();
  // The selection is counted from 1: in the level 0 list "Nhr Hlr Hrd Shading ..." the fourth item
  // is "Shading".
  EXPECT_EQ(dynamic_cast<ZEMRadioHeader*>(Header("ViewModeOption"))->GetSelected(), 4) << "Shading chosen";
}

TEST_F(GlobalViewHeadersTest, ConditionalToolHeaders) {
  // Each row gives the inputs and two lists to check. Identifiers in neither list are left
  // unchecked, so a row names only what its inputs are meant to change.
  struct Case {
    const char* label;
    std::vector<const char*> variables;
    int globalUndo;
    int autoSaveEnv;
    int autoSaveSetting;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {"plain", {}, 0, 0, 0, {"UndoHistory", "RedoHistory", "MPConfig", "MPCulling", "Mail", "Directory"},
       {"UndoRedoHistory", "AutoSaveHeader", "WarmStartKillSessionHeader", "MmuPurgePart",
        "DAfrDumpToDeclarativeFileHdr"}},
      {"global undo", {}, 1, 0, 0, {"UndoRedoHistory"}, {"UndoHistory", "RedoHistory"}},
      {"no MP configuration", {"ZEMMPKConfig"}, 0, 0, 0, {"MPCulling"}, {"MPConfig"}},
      {"auto save", {}, 0, 1, 1, {"AutoSaveHeader", "WarmStartHeader"}, {"WarmStartKillSessionHeader"}},
      {"warm start debug", {"ZEMWarmStartDebug"}, 0, 0, 0, {"WarmStartKillSessionHeader"}, {"AutoSaveHeader"}},
      {"purge and dump", {"PURGE_PART", "ZEMAfrDeclarativeDump"}, 0, 0, 0,
       {"MmuPurgePart", "DAfrDumpToDeclarativeFileHdr"}, {}},
  };
  for (const Case& c : cases) {
    // The number of variables differs from row to row, so the guards are kept in a vector; they
    // end with the round and put the variables back.
    std::vector<std::unique_ptr<ZEMScopedEnv>> variables;
    for (const char* name : c.variables) variables.push_back(std::make_unique<ZEMScopedEnv>(name, "1"));
    // All three switches are set in each round, zeros included, so that a 1 from an earlier row
    // does not carry over.
    ZEMGlobalUndo = c.globalUndo;
    ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(c.autoSaveEnv);
    ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(c.autoSaveSetting);
    Build();
    // Starters of the global tree leave placeholders behind, with neither
    // command class nor grant.
    auto made = [](const char* id) {
      // A command class or both grant bits are enough to count as made. Has alone would accept a
      // placeholder and fail the rows that expect an absence.
      return Has(id) && (!Header(id)->GetClass().IsEmpty() || (Header(id)->GetAvailabilityMask() & 24u) == 24u);
    };
    for (const char* id : c.present) EXPECT_TRUE(made(id)) << c.label << ": " << id;
    for (const char* id : c.absent) EXPECT_FALSE(made(id)) << c.label << ": " << id;
  }
  SetEnv("MyNoSaveEnvVariable");
  Build();
  // Both were present in the "plain" row, so it is the variable set just above that removes them.
  // The library is compared because a placeholder may remain under the identifier.
  EXPECT_FALSE(FromLibrary("Mail", "ZEMDASendTo"));
  EXPECT_FALSE(FromLibrary("Directory", "ZEMDASendTo"));
}

}  // namespace
