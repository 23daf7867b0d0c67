// The classes of the frame's own headers and the catalogues that title them.
#include <string>
#include <vector>

#include "GlobalTestSupport.h"
#include "ZEMAfrStatusHeader.h"
#include "ZEMCCPEditHeader.h"
#include "ZEMCenterGraphHeader.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrameJournalHeader.h"
#include "ZEMMsgCatalog.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMTrapSelectionHeader.h"
#include "ZEMTrapSelectionManagerHeader.h"

namespace {

// Fixture that compares the resource chain a header really answers with the chain expected for its
// class. Both are plain strings with one blank between file names, so a difference in order or
// length shows directly in the failure text.
class GlobalHeaderClassesTest : public GlobalBuildTest {
protected:
  // The resource files searched for a header's texts, in order: up to
  // "ZEMCommandHeader" or a repeated name.
  static std::string Chain(ZEMCommandHeader* header) {
    std::string chain, previous;
    // The limit of ten levels ends the loop for a header that neither reaches "ZEMCommandHeader"
    // nor repeats a name; such a header would then fail the comparison instead of hanging the
    // test.
    for (int level = 0; level < 10; ++level) {
      const std::string file = header->GetResourceFile(level).str();
      // The name that ends the walk is not added. For the levels "ZEMFrmCmdHeader",
      // "ZEMCommandHeaderWithEditor", "ZEMCommandHeader" the result is "ZEMFrmCmdHeader
      // ZEMCommandHeaderWithEditor".
      if (file == "ZEMCommandHeader" || file == previous) break;
      chain += (chain.empty() ? "" : " ") + file;
      previous = file;
    }
    return chain;
  }
  // The chain each class answers; a class not named here heads its chain
  // with its own name and ends it there.
  static std::string ExpectedChain(const std::string& cls) {
    // A class needs an entry when its chain has more than one name or starts with another class's
    // name. The undo and redo classes are of the second kind: they answer "ZEMFrameHeader" and not
    // their own name, so their texts are looked up there. "ZEMGroundHeader" likewise answers with
    // "ZEMFrmCheckHeader".
    static const std::pair<const char*, const char*> chains[] = {
        {"ZEMFrmCmdHeader", "ZEMFrmCmdHeader ZEMCommandHeaderWithEditor"},
        {"ZEMFrmNavigHeader", "ZEMFrmNavigHeader ZEMCommandHeaderWithEditor"},
        {"ZEMCommandHeaderWithCSOSimple", "ZEMCommandHeaderWithCSOSimple ZEMCommandHeaderWithCSO"},
        {"ZEMCCPEditHeader", "ZEMCCPEditHeader ZEMCommandHeaderWithCSO"},
        {"ZEMFrmActivateHeader", "ZEMFrmActivateHeader ZEMCommandHeaderWithCSO"},
        {"ZEMAfrStatusHeader", "ZEMAfrStatusHeader ZEMFrameHeader"},
        {"ZEMFrameJournalHeader", "ZEMFrameJournalHeader ZEMFrameHeader"},
        {"ZEMOtherSelectionHeader", "ZEMFrameHeader"},
        {"ZEMWorkButtonHeader", "ZEMWorkButtonHeader ZEMFileHeader"},
        {"ZEMFileHeaderForZEMIA", "ZEMFileHeaderForZEMIA ZEMFileHeader"},
        {"ZEMFileMRUHeader", "ZEMFileMRUHeader ZEMFileHeader"},
        {"ZEMCmdHdrExamineFly", "ZEMFrmCmdHeader ZEMCommandHeaderWithEditor"},
        {"ZEMTrapSelectionHeader", "ZEMTrapSelectionHeader CheckHeader"},
        {"ZEMTrapOnGeometryHeader", "ZEMTrapSelectionHeader CheckHeader"},
        {"ZEMFrmCheckHeader", "ZEMFrmCheckHeader"},
        {"ZEMGroundHeader", "ZEMFrmCheckHeader"},
        {"ZEMMessageLogHeader", "ZEMMessageLogHeader CheckHeader"},
        {"ZEMFrmRadioHeader", "ZEMFrmRadioHeader ZEMRadioHeader"},
        {"ZEMFrmNamedViewsRadioHeader", "ZEMFrmNamedViewsRadioHeader ZEMRadioHeader"},
        {"ZEMVisuModeHeader", "ZEMVisuModeHeader ZEMFrmRadioHeader ZEMRadioHeader"},
        {"ZEMVisuPerfoLODToolHeader", "ZEMVisuPerfoToolHeader"},
        {"ZEMVisuPerfoPCullingToolHeader", "ZEMVisuPerfoToolHeader"},
        {"ZEMUndoHeader", "ZEMFrameHeader"},
        {"ZEMRedoHeader", "ZEMFrameHeader"},
        {"ZEMUndoHistoryHeader", "ZEMFrameHeader"},
        {"ZEMRedoHistoryHeader", "ZEMFrameHeader"},
        {"ZEMRedoOrRepeatHeader", "ZEMFrameHeader"},
    };
    // A class without an entry falls through to its own name, so "ZEMFileHeader" is expected to
    // answer just "ZEMFileHeader". A new header class with a longer chain fails until it gets an
    // entry above.
    for (const auto& [name, chain] : chains)
      if (cls == name) return chain;
    return cls;
  }
};

// Every row of a plain run (start mode 0, no recorder, no development
// stage, no switch): its class, the kinds it belongs to, its resource
// chain, and an editor's copy of the list keeping all three.
TEST_F(GlobalHeaderClassesTest, EveryRowIsMadeOfItsOwnClassWithItsChain) {
  Build();
  struct Row {
    const char* id;
    const char* cls;
  };
  // The class given here is the exact class of the header, not a base class. A header added to or
  // removed from a plain run needs the same change here, because the size of this table enters the
  // count below. The order of the rows has no effect, since headers are looked up by identifier.
  const Row rows[] = {
    {"Activate", "ZEMFileHeader"}, {"Album", "ZEMPrintPermanentHeader"}, {"AnalyserCmd", "ZEMFrameHeader"},
    {"ArrangeIcon", "ZEMFrmCmdHeader"}, {"AutoBackupHeader", "ZEMFrameHeader"}, {"AutoInit", "ZEMFrameHeader"},
    {"BKGColor", "ZEMFrmNavigHeader"}, {"BackView", "ZEMStandardNamedViews"},
    {"BottomView", "ZEMStandardNamedViews"}, {"Capture", "ZEMPrintPermanentHeader"},
    {"CascadeWin", "ZEMFrmCmdHeader"}, {"CenterGraph", "ZEMCenterGraphHeader"},
    {"ChangeLayer", "ZEMHeaderGraphicProperties"}, {"CommandsList", "ZEMFrameHeader"},
    {"CompassDisplay", "ZEMFrmCheckHeader"}, {"CompassDisplayOff", "ZEMFrmNavigHeader"},
    {"CompassDisplayOn", "ZEMFrmNavigHeader"}, {"CompassReset", "ZEMFrmNavigHeader"},
    {"ConicView", "ZEMFrmCmdHeader"}, {"Copy", "ZEMCCPEditHeader"}, {"Ctxt", "ZEMPDMCmdHeader"},
    {"CurrentWorkbench", "ZEMWorkButtonHeader"}, {"CustomerViewOption", "ZEMFrmCmdHeader"},
    {"CustomizeStdView", "ZEMFrmCmdHeader"}, {"CustomizeViewMode", "ZEMFrmCmdHeader"}, {"Cut", "ZEMCCPEditHeader"},
    {"CylindricView", "ZEMFrmCmdHeader"}, {"Deactivate", "ZEMFileHeader"}, {"Delete", "ZEMCCPEditHeader"},
    {"DeleteWin", "ZEMFrmCmdHeader"}, {"DepthEffect", "ZEMFrmCmdHeader"}, {"Desk", "ZEMFileHeader"},
    {"DirectFly", "ZEMFrmCmdHeader"}, {"DirectWalk", "ZEMFrmCmdHeader"}, {"Directory", "ZEMFileHeader"},
    {"DragDropCustomize", "ZEMFrameHeader"}, {"DragDropCustomizeDirectAccess", "ZEMFrameHeader"},
    {"EditCompass", "ZEMFrameHeader"}, {"EditTranslation", "ZEMEditTranslateHeader"}, {"Examine", "ZEMFrmCmdHeader"},
    {"FScreen", "ZEMFrmCmdHeader"}, {"FastEditLOD", "ZEMVisuPerfoLODToolHeader"},
    {"FastEditPCulling", "ZEMVisuPerfoPCullingToolHeader"}, {"FileClose", "ZEMCommandHeaderWithEditor"},
    {"FileExit", "ZEMFileHeader"}, {"FileMRU", "ZEMFileMRUHeader"}, {"FileNew", "ZEMFileHeader"},
    {"FileOpen", "ZEMFileHeader"}, {"FileProperties", "ZEMCommandHeaderWithEditor"},
    {"FileSave", "ZEMCommandHeaderForSave"}, {"FileSaveAll", "ZEMCommandHeaderForSave"},
    {"FileSaveAllAs", "ZEMCommandHeaderForSave"}, {"FileSaveAs", "ZEMCommandHeaderForSave"},
    {"Fly", "ZEMFrmCmdHeader"}, {"FrameStructure", "ZEMFrameHeader"}, {"FrmActivate", "ZEMFrmActivateHeader"},
    {"FrontView", "ZEMStandardNamedViews"}, {"GenXmlWorkshop", "ZEMFrameHeader"},
    {"GeometryDisplay", "ZEMFrmCheckHeader"}, {"GeometryDisplayOff", "ZEMFrmNavigHeader"},
    {"GeometryDisplayOn", "ZEMFrmNavigHeader"}, {"Ground", "ZEMGroundHeader"}, {"HSOViewer", "ZEMFrmNavigHeader"},
    {"HelpTopics", "ZEMFrameHeader"}, {"Hlr", "ZEMFrmCmdHeader"}, {"Hrd", "ZEMFrmCmdHeader"},
    {"ImmediatSwapHideShow", "ZEMFrameHeader"}, {"ImmediatePrint", "ZEMCommandHeaderWithEditor"},
    {"InteractionCostPrototype", "ZEMFrameHeader"}, {"Iso2View", "ZEMStandardNamedViews"},
    {"IsoView", "ZEMStandardNamedViews"}, {"Isolate", "ZEMFileHeader"}, {"K3GridOff", "ZEMFrmCmdHeader"},
    {"K3GridOn", "ZEMFrmCmdHeader"}, {"K3Off", "ZEMFrmCmdHeader"}, {"K3On", "ZEMFrmCmdHeader"},
    {"LastCommand", "ZEMLastCommandHeader"}, {"LeftView", "ZEMStandardNamedViews"}, {"LessSpeed", "ZEMFrmCmdHeader"},
    {"Lighting", "ZEMFrmCmdHeader"}, {"Link", "ZEMCCPEditHeader"}, {"Links", "ZEMCommandHeaderWithEditor"},
    {"Load", "ZEMFileHeader"}, {"LogPublication", "ZEMPDMCmdHeader"}, {"LookAt", "ZEMFrmCmdHeader"},
    {"MPConfig", "ZEMFrameHeader"}, {"MPCulling", "ZEMFrameHeader"}, {"MacroContainers", "ZEMFrameJournalHeader"},
    {"MacroEdit", "ZEMFrameJournalHeader"}, {"MacroOff", "ZEMFrameJournalHeader"},
    {"MacroOn", "ZEMFrameJournalHeader"}, {"Magnifier", "ZEMFrmCmdHeader"}, {"Mail", "ZEMFileHeader"},
    {"MarketSolutions", "ZEMMarketSolutionHeader"}, {"MaximizeWin", "ZEMFrmCmdHeader"},
    {"MessageLog", "ZEMMessageLogHeader"}, {"MigrateGP", "ZEMFrameHeader"}, {"MinimizeWin", "ZEMFrmCmdHeader"},
    {"MirrorDisplay", "ZEMFrmCheckHeader"}, {"MirrorDisplayOff", "ZEMFrmNavigHeader"},
    {"MirrorDisplayOn", "ZEMFrmNavigHeader"}, {"MoreSpeed", "ZEMFrmCmdHeader"},
    {"MultiViewWizard", "ZEMFrmCmdHeader"}, {"MultiViewpoint", "ZEMFrmCheckHeader"},
    {"MultiViewpointOff", "ZEMFrmNavigHeader"}, {"MultiViewpointOn", "ZEMFrmNavigHeader"},
    {"Navig2DOverview", "ZEMFrmCheckHeader"}, {"Navig2DOverviewOff", "ZEMFrmNavigHeader"},
    {"Navig2DOverviewOn", "ZEMFrmNavigHeader"}, {"NavigationMode", "ZEMFrmRadioHeader"},
    {"NewFrom", "ZEMNewFromHeader"}, {"NewWindow", "ZEMFrmCmdHeader"}, {"NextView", "ZEMFrmCmdHeader"},
    {"Nhr", "ZEMFrmCmdHeader"}, {"NoCmd", "ZEMFrameHeader"}, {"NormalDisplay", "ZEMFrmCheckHeader"},
    {"NormalDisplayOff", "ZEMFrmNavigHeader"}, {"NormalDisplayOn", "ZEMFrmNavigHeader"},
    {"NormalViewHeader", "ZEMFrmCmdHeader"}, {"OLEConvert", "ZEMCommandHeaderForInsert"},
    {"OLELinks", "ZEMCommandHeaderWithEditor"}, {"Object", "ZEMCommandHeaderForInsert"},
    {"OpenFromWebTop", "ZEMFrameHeader"}, {"OpenInNewWnd", "ZEMFileHeader"}, {"OpenNewSubTree", "ZEMFrameHeader"},
    {"OpenPointedDoc", "ZEMFileHeader"}, {"OpenProperty", "ZEMEditPropertiesHeader"},
    {"OpenSettings", "ZEMFrameHeader"}, {"OpenStandard", "ZEMFrameHeader"},
    {"OtherSelectionHeader", "ZEMOtherSelectionHeader"}, {"OtherSelections", "ZEMCommandHeaderWithCSO"},
    {"Overview3D", "ZEMFrmCheckHeader"}, {"Overview3DOff", "ZEMFrmNavigHeader"},
    {"Overview3DOn", "ZEMFrmNavigHeader"}, {"PalvirG7Save", "ZEMPDMCmdHeader"}, {"Paste", "ZEMCCPEditHeader"},
    {"PasteSpecial", "ZEMCCPEditHeader"}, {"PerformanceGauge", "ZEMFrameHeader"},
    {"PerpendicularView", "ZEMFrmCmdHeader"}, {"PlaneAcquisition", "ZEMFrmCmdHeader"},
    {"PreviousView", "ZEMFrmCmdHeader"}, {"Print", "ZEMCommandHeaderWithEditor"},
    {"PrinterManager", "ZEMPrintPermanentHeader"}, {"ProjectionType", "ZEMFrmRadioHeader"},
    {"PurgeUndo", "ZEMCommandHeaderWithEditor"}, {"QuickView", "ZEMFrmNamedViewsRadioHeader"},
    {"RecordInfo", "ZEMFrameHeader"}, {"Redo", "ZEMRedoHeader"}, {"RedoHistory", "ZEMRedoHistoryHeader"},
    {"RedoOrRepeat", "ZEMRedoOrRepeatHeader"}, {"Reframe", "ZEMFrmCmdHeader"}, {"ReframeOnHSO", "ZEMFrmCmdHeader"},
    {"ReorderChildren", "ZEMCommandHeaderWithCSOSimple"}, {"ReorderElement", "ZEMFrmCmdHeader"},
    {"ResetSelectionFilter", "ZEMFrameHeader"}, {"ResetViewpoint", "ZEMFrmCmdHeader"},
    {"RestoreWin", "ZEMFrmCmdHeader"}, {"ReverseView", "ZEMFrmCmdHeader"}, {"RightView", "ZEMStandardNamedViews"},
    {"RollLeft", "ZEMFrmCmdHeader"}, {"RollRight", "ZEMFrmCmdHeader"}, {"Rotate", "ZEMFrmCmdHeader"},
    {"RotateAroundAxis", "ZEMFrmCmdHeader"}, {"ScalePlane", "ZEMFrmCheckHeader"},
    {"ScalePlaneOff", "ZEMFrameHeader"}, {"ScalePlaneOn", "ZEMFrameHeader"},
    {"Search", "ZEMCommandHeaderWithEditor"}, {"SearchOrder", "ZEMFileHeader"}, {"SeeShown", "ZEMFrmCmdHeader"},
    {"Select", "ZEMSelectArrowHeader"}, {"SelectActiveObjectBatch", "ZEMFrameHeader"},
    {"SelectHeader", "ZEMSelectBoxHeader2"}, {"SelectRotate", "ZEMSelectArrowHeader"},
    {"SelectionLoad", "ZEMCommandHeaderWithEditor"}, {"SelectionSave", "ZEMCommandHeaderWithEditor"},
    {"SelectionSetOwner", "ZEMCommandHeaderWithEditor"}, {"SetCuboidRoom", "ZEMFrmCmdHeader"},
    {"SetHorizontalGround", "ZEMFrmCmdHeader"}, {"SetNoGround", "ZEMFrmCmdHeader"}, {"Shading", "ZEMFrmCmdHeader"},
    {"ShadingWithEdges", "ZEMFrmCmdHeader"}, {"ShadingWithEdgesAndHiddenEdges", "ZEMFrmCmdHeader"},
    {"ShadingWithEdgesWithoutSmoothEdges", "ZEMFrmCmdHeader"}, {"ShadingWithTexture", "ZEMFrmCmdHeader"},
    {"ShadingWithTextureAndEdges", "ZEMFrmCmdHeader"}, {"ShowButtonMapping", "ZEMSpaceCommandHeader"},
    {"ShowButtonMapping3Dx", "ZEMSpaceCommandHeader"}, {"SpaceCameraNext", "ZEMSpaceCommandHeader"},
    {"SpaceCameraPrev", "ZEMSpaceCommandHeader"}, {"SpaceConfigNext3Dx", "ZEMSpaceCommandHeader"},
    {"SpaceConfigPrev3Dx", "ZEMSpaceCommandHeader"}, {"SpaceDominantToggle", "ZEMSpaceCommandHeader"},
    {"SpaceFastZoomToggle", "ZEMSpaceCommandHeader"}, {"SpaceRotationToggle", "ZEMSpaceCommandHeader"},
    {"SpaceSensitivityDecrease", "ZEMSpaceCommandHeader"}, {"SpaceSensitivityIncrease", "ZEMSpaceCommandHeader"},
    {"SpaceSensitivityReset", "ZEMSpaceCommandHeader"}, {"SpaceTranslationToggle", "ZEMSpaceCommandHeader"},
    {"FeatureTreeLevel1", "ZEMFrmCmdHeader"}, {"FeatureTreeLevel2", "ZEMFrmCmdHeader"},
    {"FeatureTreeLevel3", "ZEMFrmCmdHeader"}, {"FeatureTreeLevelAll", "ZEMFrmCmdHeader"},
    {"FeatureTreeLevelOnNode1", "ZEMFrmCmdHeader"}, {"FeatureTreeLevelOnNode2", "ZEMFrmCmdHeader"},
    {"FeatureTreeLevelOnNode3", "ZEMFrmCmdHeader"}, {"FeatureTreeLevelOnNodeAll", "ZEMFrmCmdHeader"},
    {"FeatureTreeLevelOnNodeSelect", "ZEMFrmCmdHeader"}, {"FeatureTreeLevelSelect", "ZEMCommandHeaderWithCSO"},
    {"SpeechEnd", "ZEMFrameHeader"}, {"StartCluster", "ZEMFrameHeader"}, {"StartWorkbench", "ZEMFrameHeader"},
    {"Stereoscopic", "ZEMFrmNavigHeader"}, {"StopViewpointChange", "ZEMFrmCmdHeader"},
    {"SubTreeDisplay", "ZEMFrmCheckHeader"}, {"SubTreeDisplayOff", "ZEMFrmNavigHeader"},
    {"SubTreeDisplayOn", "ZEMFrmNavigHeader"}, {"SwapHideShow", "ZEMFrameHeader"}, {"Synchronize", "ZEMFileHeader"},
    {"TestVisuPerfoDraw", "ZEMFrmNavigHeader"}, {"TileWinH", "ZEMFrmCmdHeader"}, {"TileWinV", "ZEMFrmCmdHeader"},
    {"ToggleClusterMouse", "ZEMFrameHeader"}, {"ToggleClusterOverlays", "ZEMFrameHeader"},
    {"TopView", "ZEMStandardNamedViews"}, {"Translate", "ZEMFrmCmdHeader"}, {"TrapSelect", "ZEMSelectHeader"},
    {"TrapSelectIntersect", "ZEMSelectHeader"}, {"TrapSelectLasso", "ZEMSelectHeader"},
    {"TrapSelectLassoNotOccluded", "ZEMSelectHeader"}, {"TrapSelectModeFreeHand", "ZEMTrapSelectionHeader"},
    {"TrapSelectModeFreeHandNotOccluded", "ZEMTrapSelectionHeader"},
    {"TrapSelectModeInside", "ZEMTrapSelectionHeader"},
    {"TrapSelectModeInsideIntersecting", "ZEMTrapSelectionHeader"},
    {"TrapSelectModeOutside", "ZEMTrapSelectionHeader"},
    {"TrapSelectModeOutsideIntersecting", "ZEMTrapSelectionHeader"},
    {"TrapSelectModePolygon", "ZEMTrapSelectionHeader"}, {"TrapSelectNoInside", "ZEMSelectHeader"},
    {"TrapSelectOutside", "ZEMSelectHeader"}, {"TrapSelectPolygon", "ZEMSelectHeader"},
    {"TrapSelectionManager", "ZEMTrapSelectionManagerHeader"},
    {"TrapSelectionOnGeometry", "ZEMTrapOnGeometryHeader"}, {"TreeDisplay", "ZEMFrmCheckHeader"},
    {"TreeDisplayOff", "ZEMFrmNavigHeader"}, {"TreeDisplayOn", "ZEMFrmNavigHeader"},
    {"TrianglesCount", "ZEMFrameHeader"}, {"TurnHead", "ZEMFrmCmdHeader"}, {"Undo", "ZEMUndoHeader"},
    {"UndoHistory", "ZEMUndoHistoryHeader"}, {"UnstackWorkbench", "ZEMUnstackWorkbenchHeader"},
    {"UserCategories", "ZEMUserCategoryHeader"}, {"UserCmd", "ZEMFrameHeader"}, {"VBE", "ZEMFrameJournalHeader"},
    {"VRCmdPositionReset", "ZEMFrameHeader"}, {"VRCursor", "ZEMFrameHeader"},
    {"VRExamineFly", "ZEMCmdHdrExamineFly"}, {"VRJoystick", "ZEMFrameHeader"}, {"VRMonitor", "ZEMFrameHeader"},
    {"VRScale", "ZEMFrameHeader"}, {"VRScaleOne", "ZEMFrameHeader"}, {"VRScaleShow", "ZEMFrameHeader"},
    {"VRSendToScreenPlane", "ZEMFrameHeader"}, {"VRSendToScreenPlaneOnTheFly", "ZEMFrameHeader"},
    {"VRSetImmersiveFlySpeed", "ZEMFrameHeader"}, {"VRSetRotationCenter", "ZEMFrameHeader"},
    {"VRSetRotationCenterOnScreen", "ZEMFrameHeader"}, {"VRSetRotationCenterOnTheFly", "ZEMFrameHeader"},
    {"VRViewTracking", "ZEMFrameHeader"}, {"Video", "ZEMPrintPermanentHeader"}, {"ViewAlignment", "ZEMFrameHeader"},
    {"ViewAngle", "ZEMFrameHeader"}, {"ViewModeOption", "ZEMVisuModeHeader"}, {"ViewSelector", "ZEMFrameHeader"},
    {"ViewToolbars", "ZEMToolbarsHeader"}, {"Viewpoint", "ZEMFrmCmdHeader"}, {"ViewpointSnap", "ZEMFrmCheckHeader"},
    {"ViewpointSnapOff", "ZEMFrmNavigHeader"}, {"ViewpointSnapOn", "ZEMFrmNavigHeader"},
    {"ViewpointToggle", "ZEMSpaceCommandHeader"}, {"ViewpointToggle3Dx", "ZEMSpaceCommandHeader"},
    {"VisuFilters", "ZEMCommandHeaderWithDocument"}, {"VisuSpeed", "ZEMFrmCmdHeader"}, {"Walk", "ZEMFrmCmdHeader"},
    {"WarmStart", "ZEMFileHeader"}, {"WebBrowser", "ZEMFrameHeader"}, {"WindowList", "ZEMWindowChooserHeader"},
    {"WindowMode", "ZEMFrmRadioHeader"}, {"Workbenches", "ZEMWorkbenchHeader"},
    {"ZEMAfrCommandOptionsHdr", "ZEMCommandOptionsHeader"}, {"ZEMAfrCommandTester", "ZEMFrameHeader"},
    {"ZEMAfrMentorixHdr", "ZEMFrameHeader"}, {"ZEMAfrReframeOnPSOHdr", "ZEMCommandHeaderWithEditor"},
    {"ZEMAfrTechnologicalPackageHdr", "ZEMTechnologicalPackageCommandHeader"},
    {"ZEMAfrWksExpositionHdr", "ZEMFrameHeader"}, {"ZEMAfrWorkbenchesTlbHdr", "ZEMWorkbenchTlbHeader"},
    {"ZEMBatchMonitorCmd", "ZEMFrameHeader"}, {"ZEMChangeColorHdr", "ZEMHeaderGraphicProperties"},
    {"ZEMChangeDashedHdr", "ZEMHeaderGraphicProperties"}, {"ZEMChangeOpacityHdr", "ZEMHeaderGraphicProperties"},
    {"ZEMChangeRenderingStyleHdr", "ZEMHeaderGraphicProperties"},
    {"ZEMChangeSymbolHdr", "ZEMHeaderGraphicProperties"}, {"ZEMChangeWeightHdr", "ZEMHeaderGraphicProperties"},
    {"ZEMContextualHelpCommand", "ZEMFrameHeader"}, {"ZEMGraphicPropertiesWizardHdr", "ZEMHeaderGraphicProperties"},
    {"ZEMHelpAboutCommand", "ZEMFrameHeader"}, {"ZEMHelpOnCurrentCommand", "ZEMFrameHeader"},
    {"ZEMMentorixBB", "ZEMFrameHeader"}, {"ZEMPainterHdr", "ZEMHeaderGraphicProperties"},
    {"ZEMPrjMngtCmd", "ZEMPrjMngtCmdHeader"}, {"ZEMPublishPDMInterface", "ZEMPrjMngtCmdHeader"},
    {"ZEMScriptBatchCmd", "ZEMFrameJournalHeader"}, {"ZEMSetPDMProperties", "ZEMPrjMngtCmdHeader"},
    {"ZEMZafCenterGraphOnCSOHdr", "ZEMCenterGraphHeader"}, {"ZEMZafCenterGraphOnPSOHdr", "ZEMCenterGraphHeader"},
    {"Zoom", "ZEMFrmCmdHeader"}, {"ZoomArea", "ZEMFrmCmdHeader"}, {"ZoomIn", "ZEMFrmCmdHeader"},
    {"ZoomOut", "ZEMFrmCmdHeader"},
  };
  // The loop below visits the listed identifiers alone and would not notice a header that has no
  // row. This count closes that gap: an additional header makes the total differ from the number
  // of rows plus 3.
  EXPECT_EQ(ZEMFrmHeaderList->GetCount(0), static_cast<int>(std::size(rows)) + 3)
      << "the rows, the header \"Calculator\" of a starter of the Tools menu and the two hidden copies that "
         "RedoOrRepeat takes its texts from";
  // Copied once the list is complete and before the rows are compared, so that original and copy
  // can be looat side by side.
  ZEMCommandHeaderList copy(*ZEMFrmHeaderList, 1);
  for (const Row& row : rows) {
    ZEMCommandHeader* header = Header(row.id);
    ASSERT_NE(header, nullptr) << row.id;
    // IsA() must give the exact class name. IsAKindOf() is asked for the same name and then for
    // the root "ZEMCommandHeader", which checks both ends of the inheritance path but not the
    // classes between them.
    EXPECT_STREQ(header->IsA(), row.cls) << row.id;
    EXPECT_TRUE(header->IsAKindOf(row.cls)) << row.id;
    EXPECT_TRUE(header->IsAKindOf("ZEMCommandHeader")) << row.id;
    EXPECT_EQ(Chain(header), ExpectedChain(row.cls)) << row.id;
    // The lookup uses the hash stored in the original header, so it also shows that the copy is
    // found under the same key.
    ZEMCommandHeader* clone = copy.GetHeaderFromKey(ZEMString(row.id), header->GetStoredHash());
    ASSERT_NE(clone, nullptr) << row.id;
    // The copy must hold an object of its own. If both lists shared one header, the class and
    // chain comparisons that follow would pass without proving anything.
    EXPECT_NE(clone, header) << row.id;
    EXPECT_STREQ(clone->IsA(), row.cls) << row.id;
    EXPECT_EQ(Chain(clone), Chain(header)) << row.id;
  }
}

TEST_F(GlobalHeaderClassesTest, TheTableSetsUpTrapsEditKindsJournalsAndItems) {
  // "MemoryReport" and "DbgICPrototype", checked further down, have no row in the plain run's
  // table. The switch has to be on before Build() for them to be made.
  SetEnv("ZEMSysToolbar");
  Build();
  struct Trap {
    const char* id;
    const char* command;
    int behaviour;
    int style;
    int direct;
  };
  // The order of the rows counts, because it is compared with the order in which the manager lists
  // its trap headers. The commands do not always follow from the identifiers:
  // "TrapSelectModeOutsideIntersecting" starts "TrapSelectNoInside". The polygon is the one row
  // with a direct trap.
  const Trap traps[] = {
      {"TrapSelectModeInside", "TrapSelect", 1, 1, 0},
      {"TrapSelectModeInsideIntersecting", "TrapSelectIntersect", 2, 1, 0},
      {"TrapSelectModeOutside", "TrapSelectOutside", 3, 1, 0},
      {"TrapSelectModeOutsideIntersecting", "TrapSelectNoInside", 4, 1, 0},
      {"TrapSelectModeFreeHand", "TrapSelectLasso", 1, 3, 0},
      {"TrapSelectModeFreeHandNotOccluded", "TrapSelectLassoNotOccluded", 1, 5, 0},
      {"TrapSelectModePolygon", "TrapSelectPolygon", 1, 2, 1},
  };
  auto* manager = dynamic_cast<ZEMTrapSelectionManagerHeader*>(Header("TrapSelectionManager"));
  ASSERT_NE(manager, nullptr);
  // Fatal on purpose: the loop below indexes the manager's list once for each row, so both sizes
  // must agree first.
  ASSERT_EQ(manager->GetTrapHeaders().Size(), static_cast<int>(std::size(traps)));
  EXPECT_EQ(manager->GetDefaultHeader(), "TrapSelectModeInside");
  // Adding an identifier that is already registered must be refused with E_FAIL. The positions
  // checked in the loop afterwards also show that the refused call did not disturb the order.
  EXPECT_EQ(manager->AddTrapHeader(ZEMString("TrapSelectModeInside")), E_FAIL) << "registered once";
  // The manager's list counts from 1, unlike the array of rows. The position therefore runs from 1
  // to 7 while the loop visits the seven rows.
  int position = 1;
  for (const Trap& trap : traps) {
    auto* header = dynamic_cast<ZEMTrapSelectionHeader*>(Header(trap.id));
    ASSERT_NE(header, nullptr) << trap.id;
    EXPECT_EQ(header->GetTrapCommand(), trap.command) << trap.id;
    EXPECT_EQ(header->GetMultiSelBehavior(), trap.behaviour) << trap.id;
    EXPECT_EQ(header->GetTrapStyle(), trap.style) << trap.id;
    EXPECT_EQ(header->IsDirectTrap(), trap.direct) << trap.id;
    // The position advances here, in the last statement of the round. The checks before it that
    // end the test early are fatal, so a row cannot be skipped and leave the two orders out of
    // step.
    EXPECT_EQ(manager->GetTrapHeaders()[position++], trap.id);
  }

  // The number is the mode the header reports. "Paste" and "PasteSpecial" share mode 2, so the
  // mode alone does not tell these two apart.
  const std::pair<const char*, int> edits[] = {{"Copy", 0}, {"Cut", 1}, {"Paste", 2}, {"PasteSpecial", 2},
                                               {"Link", 3}, {"Delete", 4}};
  for (const auto& [id, mode] : edits) {
    auto* header = dynamic_cast<ZEMCCPEditHeader*>(Header(id));
    ASSERT_NE(header, nullptr) << id;
    EXPECT_EQ(header->IsMode(), mode) << id;
    EXPECT_EQ(header->GetAvailability(1), 0) << id << " waits for a selection";
  }
  // Four of the six journal headers report kind 2; "MacroOff" with 1 and "VBE" with 3 are the
  // exceptions. The cast in the loop also proves that each is a journal header and not just a
  // header with a matching name.
  const std::pair<const char*, int> journals[] = {{"MacroOn", 2}, {"MacroEdit", 2}, {"MacroOff", 1},
                                                  {"VBE", 3},     {"MacroContainers", 2}, {"ZEMScriptBatchCmd", 2}};
  for (const auto& [id, kind] : journals) {
    auto* header = dynamic_cast<ZEMFrameJournalHeader*>(Header(id));
    ASSERT_NE(header, nullptr) << id;
    EXPECT_EQ(header->GetJournalKind(), kind) << id;
  }
  // std::pair deduces const char* for both literals although they differ in length. The two pairs
  // therefore have one type and can form a single initializer list.
  for (const auto& [id, kind] : {std::pair{"MemoryReport", 1}, std::pair{"DbgICPrototype", 0}}) {
    auto* header = dynamic_cast<ZEMAfrStatusHeader*>(Header(id));
    ASSERT_NE(header, nullptr) << id;
    EXPECT_EQ(header->GetKind(), kind) << id;
  }
  // The two headers have the same class and differ in the set they report: 1 for this one and 0
  // for "CenterGraph". A mix-up of the two rows would not show in a test of the classes alone.
  auto* centre = dynamic_cast<ZEMCenterGraphHeader*>(Header("ZEMZafCenterGraphOnPSOHdr"));
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->GetSetKind(), 1);
  EXPECT_EQ(dynamic_cast<ZEMCenterGraphHeader*>(Header("CenterGraph"))->GetSetKind(), 0);
  // "FileOpen" in the next line is the counterpart: a repeatability of 0 must come from the row of
  // "CurrentWorkbench" and not be what a header answers by default.
  EXPECT_EQ(Header("CurrentWorkbench")->GetRepeatability(), 0);
  EXPECT_NE(Header("FileOpen")->GetRepeatability(), 0);
  EXPECT_EQ(Header("Undo")->GetAvailability(1), 0) << "the undo headers are made unavailable";
  EXPECT_EQ(Header("UnstackWorkbench")->GetAvailability(1), 0);
  // A grant opens bits 8 and 16 whatever the row's own state: "SelectionSave"
  // is granted and still made unavailable.
  EXPECT_EQ(Header("SelectionSave")->GetAvailabilityMask() & 25u, 24u);
  // The mask 25 is 1 + 8 + 16. The result 24 means that bits 8 and 16 are set and bit 1 is clear,
  // and with bit 1 clear the header must still answer that it is not available.
  EXPECT_EQ(Header("SelectionSave")->IsAvailable(), 0);

  struct Radio {
    const char* id;
    std::vector<std::string> items;
  };
  // The items are listed in the order the header must give them, since whole vectors are compared.
  // The number of items is not repeated by hand: it is taken from the length of the row, for
  // example 7 for "ViewModeOption".
  const Radio radios[] = {
      {"ViewModeOption",
       {"Shading", "ShadingWithEdges", "ShadingWithEdgesWithoutSmoothEdges", "ShadingWithEdgesAndHiddenEdges",
        "ShadingWithTexture", "Nhr", "CustomizeViewMode"}},
      {"QuickView", {"IsoView", "FrontView", "BackView", "LeftView", "RightView", "TopView", "BottomView", "Viewpoint"}},
      {"ProjectionType", {"ConicView", "CylindricView"}},
      {"NavigationMode", {"Examine", "Walk", "Fly"}},
  };
  for (const Radio& radio : radios) {
    auto* header = dynamic_cast<ZEMRadioHeader*>(Header(radio.id));
    ASSERT_NE(header, nullptr) << radio.id;
    // The size is asked through the common radio class, so it is checked for all four headers,
    // whether or not the list of names can be read in the next step.
    EXPECT_EQ(header->GetSize(), static_cast<int>(radio.items.size())) << radio.id;
    // The names can be read from a ZEMFrmRadioHeader alone. A radio header of another kind skips
    // this part without a failure and is covered by its size.
    if (auto* frame = dynamic_cast<ZEMFrmRadioHeader*>(header)) {
      std::vector<std::string> items;
      for (const ZEMString& item : frame->GetCmdList()) items.push_back(item.str());
      EXPECT_EQ(items, radio.items) << radio.id;
    }
  }
}

// Fixture for the texts that the catalogues give to headers and tree nodes.
// UseInstalledCatalogues() must come before Build() in tests that expect real titles. The two
// Untitled() helpers share a name: one judges a single text of a header, the other walks a tree
// and uses the first for its starters.
class GlobalHeaderTextsTest : public GlobalBuildTest {
protected:
  // The path is set first and the caches are reset afterwards, so that the next lookup finds the
  // new path and no catalogue remembered from before.
  void UseInstalledCatalogues() {
    SetEnv("ZEM_RESOURCE_PATH", ZEM_INSTALLED_RESOURCES);
    ResetPlatformCaches();
  }
  // A text still equal to the identifier that the catalogues do not give
  // (some titles are the identifier: "Copy" is titled "Copy").
  static bool Untitled(ZEMCommandHeader* header, const char* key, const ZEMUnicodeString& text) {
    ZEMUnicodeString found;
    // A return value of 0 from GetResourceValue means the catalogue has the key. For "FileOpen"
    // with the title "Open..." the first half is already false and the catalogue is not asked. For
    // "Copy" the text equals the identifier, but the key is found, so the header counts as titled.
    return text.ToUTF8() == header->GetID().str() && header->GetResourceValue(ZEMString(key), found) != 0;
  }
  // Nodes of a tree whose title "General" does not give (containers) or
  // whose header has no title of its own (starters).
  static void Untitled(ZEMCmdAccess* first, std::vector<std::string>& out) {
    // Collects names instead of failing on the spot, so that one run can report all the untitled
    // nodes it meets. The catalogue may be missing, in which case this pointer is null and each
    // container is reported.
    const ZEMMsgCatalog* general = ZEMMsgCatalog::Get("General");
    for (ZEMCmdAccess* node = first; node; node = node->GetNext()) {
      // The key of a container is built from its customer name and not from its node name: the
      // submenu "Toolbars" is looked up as "TOOLBARS.Title". The title found must also equal the
      // one the container shows, so a title that was found but never applied is reported too.
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(node)) {
        ZEMUnicodeString title;
        if (!general || general->GetMessage((node->GetCustomerName().str() + ".Title").c_str(), title) != 0 ||
            container->GetTitle() != title)
          out.push_back(node->GetName().str());
        // The recursion runs whether or not the container itself has a title, so an untitled menu
        // does not hide untitled entries below it. A container's name comes before those of its
        // children.
        Untitled(container->GetChild(), out);
      } else if (auto* starter = dynamic_cast<ZEMCmdStarter*>(node)) {
        // A starter may have no header in the list; it is then passed over rather than reported. A
        // node that is neither container nor starter is passed over as well.
        ZEMCommandHeader* header = starter->GetHeader(0);
        // "Calculator" belongs to a workbench of another module.
        if (header && std::string(header->IsA()) != "ZEMCommandHeader" && Untitled(header, "Title", header->GetTitle()))
          out.push_back(node->GetName().str() + "=" + header->GetID().str());
      }
    }
  }
};

// With the installation's catalogues every header of the table has a title,
// helps and a normal icon of its own, in a plain run and in a developer's
// run with every switch of the table on.
TEST_F(GlobalHeaderTextsTest, EveryGlobalHeaderHasATitleHelpsAndAnIcon) {
  UseInstalledCatalogues();
  // The plain run has to come first, because the switches set in the developer's round are not
  // taken back before the test ends.
  for (bool developer : {false, true}) {
    if (developer) {
      for (const char* name : {"ZEM_DEVELOPMENT_STAGE", "FRAMESOURCEDIR", "ZEMSysToolbar", "ZEMAfrDeclarativeDump",
                               "PURGE_PART", "ZEMWarmStartDebug"})
        SetEnv(name);
    }
    // Built anew in each round: the switches decide which headers are made, so the developer's
    // round needs its own list.
    Build();
    // Counts the headers that were really examined. Without it an empty or nearly empty list would
    // let the loop pass with nothing checked.
    int checked = 0;
    for (ZEMCommandHeader* header : ZEMFrmHeaderList->GetHeaders()) {
      const std::string id = header->GetID().str();
      // The exact class is compared, so the headers of derived classes, which make up the table,
      // are not skipped.
      if (std::string(header->IsA()) == "ZEMCommandHeader") continue;  // "Calculator", of another module
      ++checked;
      // The developer suffix is added to this message alone; the round in which one of the two
      // help texts fails can be told from it when the title fails too.
      EXPECT_FALSE(Untitled(header, "Title", header->GetTitle())) << id << (developer ? " (developer)" : "");
      EXPECT_FALSE(Untitled(header, "ShortHelp", header->GetShortHelp())) << id;
      EXPECT_FALSE(Untitled(header, "Help", header->GetHelp())) << id;
      // The hidden copies of RedoOrRepeat show the icons of what they stand for.
      const std::string icon = id == "toto2" ? "Redo" : id == "toto1" ? "LastCommand" : id;
      // The icon name is "I_" followed by the identifier, so "FileOpen" must answer "I_FileOpen".
      // The two hidden copies are the exceptions: "toto2" answers "I_Redo" and "toto1" answers
      // "I_LastCommand".
      EXPECT_EQ(header->GetIconName(0).str(), "I_" + icon) << id;
    }
    // A lower bound rather than an exact number, because the two rounds make different sets of
    // headers and share this check.
    EXPECT_GT(checked, 300);
  }
  // These samples compare real wording, which the loop cannot do: it would accept a wrong title as
  // long as it is found. They read the list of the last round, the developer's one.
  EXPECT_EQ(Header("FileOpen")->GetTitle().ToUTF8(), "Open...");
  EXPECT_EQ(Header("FileOpen")->GetShortHelp().ToUTF8(), "Open");
  EXPECT_EQ(Header("Copy")->GetTitle().ToUTF8(), "Copy");
  // The beginning alone is compared, so what follows "About " in the catalogue is left open. For
  // the help command after it, the text may stand anywhere in the title.
  EXPECT_EQ(Header("ZEMHelpAboutCommand")->GetTitle().ToUTF8().rfind("About ", 0), 0u);
  EXPECT_EQ(Header("ZEMHelpOnCurrentCommand")->GetTitle().ToUTF8().find("Help on the Current Command") !=
                std::string::npos,
            true);
}

// "General" titles the menus, submenus and toolbars of the global workshop;
// the starters show their headers' titles.
TEST_F(GlobalHeaderTextsTest, MenusSubmenusAndToolbarsTakeTheirTitlesFromGeneral) {
  UseInstalledCatalogues();
  // This switch and the next are set before Build() so that the tree also contains optional
  // toolbars and menu entries, whose titles would otherwise go unchecked.
  SetEnv("ZEM_DEVELOPMENT_STAGE");
  SetEnv("PerfoROOT_PATH");
  Build();
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ASSERT_NE(global, nullptr);
  // The names from the menu bar and from the toolbars are gathered in one vector. Comparing it
  // with an empty one prints the untitled nodes by name when the test fails.
  std::vector<std::string> untitled;
  // The walk starts at the menu bar itself and not at its first menu, so "General" must have a
  // title for the bar as well.
  Untitled(global->GetMenu(), untitled);
  Untitled(global->GetChild(), untitled);
  EXPECT_EQ(untitled, std::vector<std::string>{}) << "titled by no catalogue";
  // The cast gives access to GetChild() of a container; the assertion that follows keeps the loop
  // below from running on null.
  auto* menu = dynamic_cast<ZEMCmdContainer*>(global->GetMenu());
  ASSERT_NE(menu, nullptr);
  std::string titles;
  // Joins the shown titles in chain order, so a wrong title and a wrong order both appear in the
  // one comparison. The nodes are named in capitals, such as "FILE", while the title from the
  // catalogue is "File".
  for (ZEMCmdAccess* node = menu->GetChild(); node; node = node->GetNext())
    titles += (titles.empty() ? "" : " ") + node->GetTitle().ToUTF8();
  EXPECT_EQ(titles, "Start File Edit View Insert Tools Window Help");
  EXPECT_EQ(global->GetChild()->GetTitle().ToUTF8(), "Standard");
}

// A catalogue with broken lines keeps the entries that parse.
TEST_F(GlobalHeaderTextsTest, ACatalogueWithBrokenLinesStillTitlesTheRest) {
  // Four of the five lines are broken in different ways: a quote that is never closed, a line
  // without any entry, a line without a key and a line without "=". The good entry stands in the
  // middle, so the reader must recover from the open quote in the first line and must not be upset
  // by what follows. The catalogue is written before Build() so that the headers can find it.
  WriteMsgCatalog("ZEMFileHeader",
                  "ZEMFileHeader.FileNew.Title = \"New\n"
                  "this is no entry\n"
                  "ZEMFileHeader.FileOpen.Title = \"Open a Document\";\n"
                  "= \"no key\";\n"
                  "ZEMFileHeader.FileExit.Title \"Exit\";\n");
  Build();
  // Proves that the open quote two lines earlier did not swallow this entry: the title is exactly
  // the text between its own quotes.
  EXPECT_EQ(Header("FileOpen")->GetTitle().ToUTF8(), "Open a Document");
  EXPECT_EQ(Header("FileNew")->GetTitle().ToUTF8(), "FileNew") << "the broken entry leaves the identifier";
  // The missing "=" makes the whole entry void, although key and text are both readable. The
  // header falls back to its identifier, as it does for "FileNew".
  EXPECT_EQ(Header("FileExit")->GetTitle().ToUTF8(), "FileExit");
}

}  // namespace
