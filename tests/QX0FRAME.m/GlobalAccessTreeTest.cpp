// The global workshop's menu bar and toolbars, built by the letter.
#include <string>

#include "GlobalTestSupport.h"
#include "ZEMCommand.h"
#include "ZEMGlobalUndo.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMetaClass.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMPalette.h"
#include "ZEMSettingRepository.h"

namespace {

// Fixture for the tree that the letter builds. A test first sets the switches it needs (start
// mode, environment, recorder, application), then calls Build() and reads the result through the
// helpers below. A changed switch shows in the tree after another Build().
class GlobalAccessTreeTest : public GlobalBuildTest {
protected:
  // The undo mode and the auto save switch outlive a test, so they go back to 0 here. Drop() comes
  // before the deletion of the application, so the built frame is dismissed first. The weak
  // reference is asked again at the end: it is null when no test step made an application, and
  // then there is nothing to delete.
  ~GlobalAccessTreeTest() override {
    ZEMGlobalUndo = 0;
    ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(0);
    Drop();
    if (ZEMInteractiveApplication* application = _application.Get()) ZEMCommandDeletion(application);
  }
  // Makes the application on first use and reuses it for later calls, changing its class alone.
  // The member is a weak reference and does not keep the object alive; the destructor hands it to
  // ZEMCommandDeletion.
  void UIClass(int uiClass) {
    if (!_application.Get()) _application = new ZEMInteractiveApplication();
    _application.Get()->SetUIClass(uiClass);
  }
  // Needs a menu bar, so Build() must have run with start mode 0. The result is null when the
  // child found is not a container.
  ZEMCmdContainer* Menu(const char* name) const {
    return dynamic_cast<ZEMCmdContainer*>(Letter()->GetMenu()->GetChild(ZEMString(name)));
  }
  // Dumps what lies below the menu, not the menu's own node, and expects the menu to exist.
  std::string MenuDump(const char* name) const { return DumpTree(Menu(name)->GetChild()); }
  std::string Toolbars() const { return ChainNames(Letter()->GetChild()); }
  // Searches the top level of the toolbar chain and does not descend into the toolbars. The first
  // node with the name decides; the result is null when there is none or when that node is not a
  // container.
  ZEMCmdContainer* Toolbar(const char* name) const {
    for (ZEMCmdAccess* node = Letter()->GetChild(); node; node = node->GetNext())
      if (node->GetName() == name) return dynamic_cast<ZEMCmdContainer*>(node);
    return nullptr;
  }

private:
  ZEMWeakRef<ZEMInteractiveApplication> _application;
};

// The start mode is set before Build() because it decides whether the tree is made at all. Both
// the letter's own menu and the frame-wide menu pointer must stay null, as must the head of the
// toolbar chain.
TEST_F(GlobalAccessTreeTest, AnyStartModeButZeroBuildsNeitherMenuBarNorToolbars) {
  ZEMApplicationStartMode = 1;
  Build();
  EXPECT_EQ(Letter()->GetMenu(), nullptr);
  EXPECT_EQ(l_ZEMApplicationFrame::GetFrameMenu(), nullptr);
  EXPECT_EQ(Letter()->GetChild(), nullptr);
}

TEST_F(GlobalAccessTreeTest, TheMenuBarHoldsTheEightMenusWithTheirFixedItems) {
  Build();
  ZEMCmdContainer* bar = Letter()->GetMenu();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetName(), "MenuBar");
  EXPECT_EQ(l_ZEMApplicationFrame::GetFrameMenu(), bar);
  EXPECT_EQ(ChainNames(bar->GetChild()), "START FILE EDIT VIEW INSERT TOOLS WINDOW HELP");
  // In a dump a starter is written as its name, "=" and the identifier of its header, and a
  // separator ends in "|". The children of a submenu follow indented by two spaces, as "MailItem"
  // and "DirectItem" do below "SendTo". One string therefore checks names, order, nesting and
  // headers together.
  EXPECT_EQ(MenuDump("START"),
            "Work=Workbenches\nUcDwb=UserCategories\nSol=MarketSolutions\nWindows=WindowList\nWMRUSeparator|\n"
            "WMRU=FileMRU\nEXIT=FileExit\n");
  EXPECT_EQ(MenuDump("FILE"),
            "NEW=FileNew\nNEW_FROM=NewFrom\nOPEN=FileOpen\nFileClose=FileClose\nFileSaveSeparator|\n"
            "FileSave=FileSave\nFileSaveAs=FileSaveAs\nFileSaveAll=FileSaveAll\nFileSaveAllAs=FileSaveAllAs\n"
            "PrtSeparator|\nprint=Print\nPrinterManager=PrinterManager\nPropSeparator|\nDeskItem=Desk\n"
            "SendTo\n  MailItem=Mail\n  DirectItem=Directory\nFileProperties=FileProperties\nExitSeparator|\n"
            "MRU=FileMRU\nEXIT=FileExit\n");
  EXPECT_EQ(MenuDump("EDIT"),
            "Undo=Undo\nRedo=RedoOrRepeat\nNewSeparator001|\nCut=Cut\nCopy=Copy\nPaste=Paste\n"
            "PasteSpecial=PasteSpecial\nNewSeparator002|\nDelete=Delete\nSaveSeparator|\nSearch=Search\n"
            "SearchSeparator|\nSelectionLoad=SelectionLoad\nSelectionSave=SelectionSave\n"
            "SelectionSetOwner=SelectionSetOwner\nSetsSeparator|\nLinks=Links\nProperty=OpenProperty\n"
            "OtherSelections=OtherSelections\nUIActivation=FrmActivate\n");
  EXPECT_EQ(MenuDump("VIEW"),
            "Toolbars\n  Tlbs=ViewToolbars\n  ZEMAfrViewTlbCustomizeStr=DragDropCustomizeDirectAccess\n"
            "CommandsList=CommandsList\n");
  EXPECT_EQ(MenuDump("INSERT"), "Object=Object\n");
  EXPECT_EQ(MenuDump("TOOLS"),
            "Knowledge=Calculator\nIMAGE\n  Capture=Capture\n  Album=Album\n  Video=Video\nAlbumSeparator|\n"
            "MACRO\n  MACROEDIT=MacroEdit\n  MACROON=MacroOn\n  MACROOFF=MacroOff\n  ScriptingSeparator0|\n"
            "  VBE=VBE\nUTILITY=ZEMBatchMonitorCmd\nCUSTOMIZE=DragDropCustomize\nVisuFilters=VisuFilters\n"
            "Options=OpenSettings\nStandards=OpenStandard\n");
  EXPECT_EQ(MenuDump("WINDOW"),
            "NewWindow=NewWindow\nTileWinH=TileWinH\nTileWinV=TileWinV\nCascadeWin=CascadeWin\n"
            "WindowList=WindowList\n");
  EXPECT_EQ(MenuDump("HELP"),
            "ZEMHelpOnCurrentCommand=ZEMHelpOnCurrentCommand\nZEMAfrMentorixStr=ZEMAfrMentorixHdr\n"
            "HelpSeparator1|\nHELPTOPICS=HelpTopics\nZEMContextualHelpCommand=ZEMContextualHelpCommand\n"
            "HelpSeparator2|\nZEMHelpAboutCommand=ZEMHelpAboutCommand\n");
}

TEST_F(GlobalAccessTreeTest, TheTreeIsBuiltUnderTheGlobalAccessAndItsAliases) {
  // Aliases come from the catalogue of the access under construction: the
  // global tree's nodes and the global workshop find theirs in "GlobalAlias".
  WriteRscCatalog("GlobalAlias", "FILE.Access = \"Fichier\";\nReframe.Access = \"Recadrer\";\n"
                                 "Global.Access = \"Frame\";\n");
  // A counter-check: if "EDIT" were made while the access under construction is "undef", it would
  // pick up "Edition" from here. The test expects it to keep its own name as alias.
  WriteRscCatalog("undefAlias", "EDIT.Access = \"Edition\";\n");
  Build();
  EXPECT_EQ(Letter()->GetAccessUnderConstruction(), "undef");
  EXPECT_EQ(Menu("FILE")->GetAliasName(), "Fichier");
  EXPECT_EQ(Toolbar("VIEW")->GetChild()->GetAliasName(), "Recadrer");
  EXPECT_EQ(Menu("EDIT")->GetAliasName(), "EDIT");
  ZEMString out;
  ASSERT_EQ(Letter()->GetAliasId(ZEMString("Global"), out), S_OK);
  EXPECT_EQ(out, "Frame");
  // The way back from alias to name. The two lookups together show that the mapping works in both
  // directions: "Global" gives "Frame", and "Fichier" gives "FILE".
  ASSERT_EQ(Letter()->GetNameId(ZEMString("Fichier"), out), S_OK);
  EXPECT_EQ(out, "FILE");
}

TEST_F(GlobalAccessTreeTest, CustomerNamesAndTitlesOfTheMenus) {
  Build();
  struct Case {
    const char* menu;
    const char* item;  // null: the menu itself
    const char* customer;
  };
  // Customer names need not follow the node names: "Toolbars" has "TOOLBARS", and "Options" and
  // "Standards" have numbered button names. Text looked up by customer name would be lost if these
  // changed.
  const Case cases[] = {{"START", nullptr, "START"},    {"EDIT", nullptr, "EDIT"},
                        {"VIEW", nullptr, "VIEW"},      {"INSERT", nullptr, "INSERT"},
                        {"TOOLS", nullptr, "TOOLS"},    {"WINDOW", nullptr, "WINDOW"},
                        {"VIEW", "Toolbars", "TOOLBARS"}, {"TOOLS", "Options", "NewButton001"},
                        {"TOOLS", "Standards", "NewButton002"}, {"TOOLS", "VisuFilters", "VisuFilters"}};
  for (const Case& c : cases) {
    ZEMCmdAccess* node = c.item ? Menu(c.menu)->GetChild(ZEMString(c.item)) : Menu(c.menu);
    ASSERT_NE(node, nullptr) << c.menu << " " << (c.item ? c.item : "");
    EXPECT_EQ(node->GetCustomerName(), c.customer) << c.menu << " " << (c.item ? c.item : "");
  }
  // The title of a separator is a single blank, not an empty string. One separator from each of
  // two menus stands for the rest.
  EXPECT_EQ(Menu("FILE")->GetChild(ZEMString("ExitSeparator"))->GetTitle().ToUTF8(), " ");
  EXPECT_EQ(Menu("EDIT")->GetChild(ZEMString("NewSeparator002"))->GetTitle().ToUTF8(), " ");
}

TEST_F(GlobalAccessTreeTest, ConditionalMenuItems) {
  struct Case {
    const char* label;
    bool development;
    bool advanced;
    bool replay;
    int level;
    bool configurations;
    bool customizeToolBars;
  };
  // The rows separate the conditions of the two items. "Configurations" needs the development
  // stage and a replay at level 0; "CustomizeToolBars" needs FRAMESOURCEDIR and a replay at level
  // 0. The last row has both variables and a replay, yet level 1 removes both items.
  const Case cases[] = {
      {"nothing", false, false, false, 0, false, false},
      {"development, no replay", true, true, false, 0, false, false},
      {"replay at level 0 outside development", false, false, true, 0, false, false},
      {"development and replay at level 0", true, false, true, 0, true, false},
      {"advanced and replay at level 0", false, true, true, 0, false, true},
      {"everything at level 1", true, true, true, 1, false, false},
  };
  for (const Case& c : cases) {
    // Both variables are given in each round, with null for off, so that a row states its whole
    // environment and does not depend on the row before it.
    ZEMScopedEnv development("ZEM_DEVELOPMENT_STAGE", c.development ? "1" : nullptr);
    ZEMScopedEnv advanced("FRAMESOURCEDIR", c.advanced ? "/src" : nullptr);
    if (c.replay) Record(true, false, c.level);
    else ZEMRecord::SetMain(nullptr);
    Build();
    EXPECT_EQ(Menu("VIEW")->GetChild(ZEMString("Configurations")) != nullptr, c.configurations) << c.label;
    EXPECT_EQ(Menu("TOOLS")->GetChild(ZEMString("CustomizeToolBars")) != nullptr, c.customizeToolBars) << c.label;
  }
}

TEST_F(GlobalAccessTreeTest, SupportItemWithAdministrationOrADisplaySharingHost) {
  Build();
  EXPECT_EQ(Menu("HELP")->GetChild(ZEMString("ZEMSupportCommand")), nullptr);
  ZEMSettingRepository* sharing = ZEMSettingRepository::GetRepository("ZEMDisplaySharing");
  ASSERT_NE(sharing, nullptr);
  // The setting is written between two builds. The first build shows the menu without the item,
  // and the second has to read the host name afresh and put "ZEMSupportCommand" in front of the
  // first separator.
  ASSERT_TRUE(SUCCEEDED(sharing->WriteSetting("HostName", ZEMUnicodeString::FromUTF8("host"))));
  Build();
  EXPECT_EQ(ChainNames(Menu("HELP")->GetChild()),
            "ZEMHelpOnCurrentCommand ZEMAfrMentorixStr ZEMSupportCommand HelpSeparator1 HELPTOPICS "
            "ZEMContextualHelpCommand HelpSeparator2 ZEMHelpAboutCommand");
}

TEST_F(GlobalAccessTreeTest, TheDefaultToolbarChainAndViews) {
  Build();
  EXPECT_EQ(Toolbars(), "Standard WebBrowser GraphicProperties VIEW 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions");
  struct Case {
    const char* toolbar;
    int hidden;
    ZEMCmdContainer::ComponentPosition position;
    int noCusto;
  };
  // "ContextualOptions" closes the chain but has no row here, so its palette is not covered by
  // this loop. The last column is the toolbar's answer to IsNoCusto(), which is 1 for "VIEW" and
  // "ZEMAfrWorkbenchesTlb".
  const Case cases[] = {
      {"Standard", 0, ZEMCmdContainer::Bottom, 0},          {"WebBrowser", 0, ZEMCmdContainer::Right, 0},
      {"GraphicProperties", 1, ZEMCmdContainer::Top, 0},    {"VIEW", 0, ZEMCmdContainer::Bottom, 1},
      {"3DxDevice", 1, ZEMCmdContainer::Top, 0},            {"ZEMAfrWorkbenchesTlb", 1, ZEMCmdContainer::Bottom, 1},
  };
  for (const Case& c : cases) {
    ZEMCmdContainer* toolbar = Toolbar(c.toolbar);
    ASSERT_NE(toolbar, nullptr) << c.toolbar;
    ZEMPalette* palette = toolbar->GetPalette();
    ASSERT_NE(palette, nullptr) << c.toolbar;
    EXPECT_EQ(palette->IsHidden(), c.hidden) << c.toolbar;
    EXPECT_EQ(palette->GetPosition(), c.position) << c.toolbar;
    EXPECT_EQ(toolbar->IsNoCusto(), c.noCusto) << c.toolbar;
  }
  EXPECT_EQ(DumpTree(Toolbar("WebBrowser")->GetChild()), "Welcome=CurrentWorkbench\nUnstackWorkbench=UnstackWorkbench\n");
  EXPECT_EQ(ChainNames(Toolbar("3DxDevice")->GetChild()),
            "SpaceTranslationToggle SpaceRotationToggle SpaceDominantToggle SpaceSensitivityIncrease "
            "SpaceSensitivityDecrease SpaceSensitivityReset ShowButtonMapping SpaceFastZoomToggle");
  EXPECT_EQ(DumpTree(Toolbar("VIEW")->GetChild()), "Reframe=Reframe\n");
  EXPECT_EQ(DumpTree(Toolbar("ZEMAfrWorkbenchesTlb")->GetChild()), "ZEMAfrWbStr=ZEMAfrWorkbenchesTlbHdr\n");
}

TEST_F(GlobalAccessTreeTest, TheStandardToolbarFollowsUIClassRecordAndUndoMode) {
  struct Case {
    const char* label;
    int uiClass;  // 0: no application
    bool replay;
    bool capture;
    int globalUndo;
    bool undoHistory;
    bool knowledge;
    const char* items;
  };
  // Global undo replaces the containers "UndoCont" and "RedoCont" by plain "Undo" and "Redo". The
  // three knowledge items come with a replay or with the knowledge variable, but not with a
  // capture. UI class 3 reduces the toolbar to the two undo containers, even though its row turns
  // the knowledge variable on.
  const Case cases[] = {
      {"desktop, separate undo", 0, false, false, 0, false, false,
       "New Open save print Cut Copy Paste UndoCont RedoCont ZEMContextualHelpCommand"},
      {"UI class 2, global undo", 2, false, false, 1, false, false,
       "New Open save print Cut Copy Paste Undo Redo UndoRedoHistory ZEMContextualHelpCommand"},
      {"UI class 3", 3, false, false, 0, false, true, "UndoCont RedoCont"},
      {"replay", 1, true, false, 1, false, false,
       "New Open save print Cut Copy Paste Undo Redo Equation DesignTableItem UserInfoItem "
       "ZEMContextualHelpCommand"},
      {"capture with undo history", 1, false, true, 0, true, false,
       "New Open save print Cut Copy Paste UndoCont RedoCont ZEMContextualHelpCommand"},
      {"old knowledge toolbar", 1, false, false, 0, false, true,
       "New Open save print Cut Copy Paste UndoCont RedoCont Equation DesignTableItem UserInfoItem "
       "ZEMContextualHelpCommand"},
  };
  for (const Case& c : cases) {
    // Class 0 leaves the application alone; it does not remove one. The row without an application
    // must therefore stay first, because the application made for the second row lives on through
    // the later ones.
    if (c.uiClass) UIClass(c.uiClass);
    // The recorder has to be taken away again for rows without one: "old knowledge toolbar" comes
    // after a capture row and must get its items from the variable alone.
    if (c.replay || c.capture) Record(c.replay, c.capture, 0);
    else ZEMRecord::SetMain(nullptr);
    ZEMGlobalUndo = c.globalUndo;
    ZEMScopedEnv history("ZEMRecordUndoHistory", c.undoHistory ? "1" : nullptr);
    ZEMScopedEnv knowledge("ZEMOldKnowledgeToolbar", c.knowledge ? "1" : nullptr);
    Build();
    EXPECT_EQ(ChainNames(Toolbar("Standard")->GetChild()), c.items) << c.label;
  }
  // Undo mode and recorder are put back before the last build, so that the dump shows the separate
  // undo form. There "UndoCont" holds "Undo" and "UndoHistory", and "RedoCont" holds the matching
  // pair.
  ZEMGlobalUndo = 0;
  ZEMRecord::SetMain(nullptr);
  Build();
  EXPECT_EQ(DumpTree(Toolbar("Standard")->GetChild()),
            "New=FileNew\nOpen=FileOpen\nsave=FileSave\nprint=ImmediatePrint\nCut=Cut\nCopy=Copy\nPaste=Paste\n"
            "UndoCont\n  Undo=Undo\n  UndoHistory=UndoHistory\nRedoCont\n  Redo=Redo\n  RedoHistory=RedoHistory\n"
            "ZEMContextualHelpCommand=ZEMContextualHelpCommand\n");
}

TEST_F(GlobalAccessTreeTest, OptionalToolbarsFollowTheLastOneBuilt) {
  struct Case {
    const char* label;
    std::vector<const char*> variables;
    bool development;
    bool autoSave;
    bool replay;
    const char* chain;
  };
  // An optional toolbar has a fixed place in the chain and does not simply go to the end:
  // "BWDebug" follows "GraphicProperties", and "WarmStart" stands before "3DxDevice". The row with
  // RECORDTOOLBAR outside development and the auto save row without a recorder show that one
  // switch is not enough for those toolbars.
  const Case cases[] = {
      {"perfo root", {"PerfoROOT_PATH"}, false, false, false,
       "Standard WebBrowser GraphicProperties BWDebug VIEW 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions"},
      {"timer", {"TIMERTOOLBAR"}, false, false, false,
       "Standard WebBrowser GraphicProperties VIEW TimerToolbar 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions"},
      {"select feature outside development", {"RECORDTOOLBAR"}, false, false, false,
       "Standard WebBrowser GraphicProperties VIEW 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions"},
      {"development", {"RECORDTOOLBAR", "TEST_INDUS_PERFO", "ZEMWarmStartDebug", "ZEMSysToolbar"}, true, false, false,
       "Standard WebBrowser GraphicProperties BWDebug VIEW SelectFeature TimerToolbar WarmStart 3DxDevice "
       "ZEMAfrWorkbenchesTlb ContextualOptions SysInfToolbar"},
      {"auto save without record", {}, false, true, false,
       "Standard WebBrowser GraphicProperties VIEW 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions"},
      {"auto save with replay", {}, false, true, true,
       "Standard WebBrowser GraphicProperties VIEW WarmStart 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions"},
      {"PDM merge without implementation", {"PDM_MERGE_TOOLBAR"}, false, false, false,
       "Standard WebBrowser GraphicProperties VIEW 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions"},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<ZEMScopedEnv>> variables;
    // The number of variables differs from row to row, so the scoped objects are kept in a vector.
    // It is declared inside the loop body, which keeps them alive through Build() and destroys
    // them before the next row.
    for (const char* name : c.variables) variables.push_back(std::make_unique<ZEMScopedEnv>(name, "1"));
    ZEMScopedEnv development("ZEM_DEVELOPMENT_STAGE", c.development ? "1" : nullptr);
    ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(c.autoSave);
    if (c.replay) Record(true, false, 3);
    else ZEMRecord::SetMain(nullptr);
    Build();
    EXPECT_EQ(Toolbars(), c.chain) << c.label;
  }
  // States what the PDM row rests on: its chain has no extra toolbar because no class implements
  // the interface. If an implementation were registered, this check would explain a changed chain.
  ASSERT_TRUE(ZEMMetaClass::ListOfSupportedClass("ZEMIPDMInteropToolbar").Size() == 0);
}

TEST_F(GlobalAccessTreeTest, TheDeveloperToolbar) {
  {
    // The inner block ends the life of this variable before the development stage is set below.
    // Here the toolbar has a single starter and is hidden at the bottom; in the development stage
    // it is undocked and carries more items.
    ZEMScopedEnv perfo("PerfoROOT_PATH", "/perfo");
    Build();
    ZEMCmdContainer* debug = Toolbar("BWDebug");
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(DumpTree(debug->GetChild()), "MipMip=bwMMCmd\n");
    EXPECT_EQ(debug->GetChild()->GetTitle().ToUTF8(), "MipMip");
    EXPECT_EQ(debug->GetPalette()->GetPosition(), ZEMCmdContainer::Bottom);
    EXPECT_EQ(debug->GetPalette()->IsHidden(), 1);
  }
  ZEMScopedEnv development("ZEM_DEVELOPMENT_STAGE", "1");
  // The round without replay must come first, since nothing in the loop takes the recorder away
  // again.
  for (bool replay : {false, true}) {
    if (replay) Record(true, false, 0);
    Build();
    ZEMCmdContainer* debug = Toolbar("BWDebug");
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->GetPalette()->GetPosition(), ZEMCmdContainer::Undocked);
    const std::string names = ChainNames(debug->GetChild());
    EXPECT_EQ(names.find("VDTSnap") != std::string::npos, replay) << names;
    // rfind with position 0 matches at the start alone, so this is a prefix test: the six names
    // must open the list in this order.
    EXPECT_EQ(names.rfind("bwTraces CmdMemory MipMip CmdStart SpecEditor MMI", 0), 0u) << names;
    // "Contents" has eight characters, so the last eight of the joined names must spell it. The
    // items between prefix and end are left open, apart from "VDTSnap".
    EXPECT_EQ(names.substr(names.size() - 8), "Contents") << names;
    ZEMCmdAccess* editor = debug->GetChild(ZEMString("SpecEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTitle().ToUTF8(), "SpecEditor");
  }
}

}  // namespace
