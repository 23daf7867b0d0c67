// Command sets: the default set's names, exact membership, stacking, the
// walk, and the default declaration adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZEMECommandSet.h"
#include "ZEMHandle.h"
#include "ZEMStackableCommandSet.h"

namespace {

using Set = ZEMHandle<ZEMStackableCommandSet>;
// Called without names it gives an empty set, not the default one: nullptr as the source means no
// names to start from.
Set NewSet(std::initializer_list<const char*> names = {}) {
  Set set = Set::Take(new ZEMStackableCommandSet(nullptr));
  for (const char* name : names) set->AddCommand(name);
  return set;
}

// Returns the names in the set's own order, so comparing the result with a vector checks content
// and order together.
std::vector<std::string> Walk(const ZEMStackableCommandSet& set) {
  std::vector<std::string> names;
  unsigned int cursor = 0;
  ZEMString name;
  // On an empty set FirstCommand returns 0 and leaves the cursor as it was, so the walk must not
  // go on from there.
  if (!set.FirstCommand(&cursor)) return names;
  while (set.NextCommand(name, &cursor)) names.push_back(name.str());
  return names;
}

// The built-in commands every restricted mode keeps, as the product lists them.
const std::vector<std::string> kBuiltIn = {
    "Album", "AnalyserCmd", "BKGColor", "BackView", "BottomView", "ZEMAfrWorkbenchesTlbHdr",
    "ZEMContextualHelpCommand", "ZEMHelpAboutCommand", "ZEMHelpOnCurrentCommand", "Capture", "CenterGraph",
    "ZEMZafCenterGraphOnCSOHdr", "ZEMZafCenterGraphOnPSOHdr", "ChangeColor", "ChangeDashed", "ChangeLayer",
    "ChangeOpacity", "ChangeStandardType", "ChangeSymbol", "ChangeWeight", "CommandsList", "CompassDisplay",
    "CompassDisplayOff", "CompassDisplayOn", "CompassReset", "ConicView", "CurrentWorkbench", "CustomerViewOption",
    "CustomizeViewMode", "CylindricView", "DepthEffect", "DirectFly", "DirectWalk", "Directory", "DragDropCustomize",
    "DragDropCustomizeDirectAccess", "EditCompass", "EditTranslation", "Examine", "FScreen", "Fly", "FrmActivate",
    "FrontView", "GeometryDisplay", "GeometryDisplayOff", "GeometryDisplayOn", "GrilleFixe", "Ground", "HSOViewer",
    "Hlr", "Hrd", "ImmediatePrint", "IsoView", "LeftView", "LessSpeed", "Lighting", "LockParamAll", "LookAt",
    "MPConfig", "Magnifier", "Mail", "MarketSolutions", "MessageLog", "MirrorDisplay", "MirrorDisplayOff",
    "MirrorDisplayOn", "MoreSpeed", "MultiViewpoint", "Navig2DOverview", "Navig2DOverviewOff", "Navig2DOverviewOn",
    "NavigationMode", "NextView", "Nhr", "NoCmd", "NormalDisplay", "NormalDisplayOff", "NormalDisplayOn",
    "NormalViewHeader", "OpenSettings", "OtherSelectionHeader", "OtherSelections", "Overview3D", "Overview3DOff",
    "Overview3DOn", "PerpendicularView", "PreviousView", "Print", "PrinterManager", "ProjectionType", "QuickView",
    "RecordInfo", "Redo", "RedoHistory", "RedoOrRepeat", "Reframe", "ReframeOnHSO", "ResetSelectionFilter",
    "ResetViewpoint", "ReverseView", "RightView", "Rotate", "RotateAroundAxis", "Search", "SeeShown", "Select",
    "SelectionLoad", "SelectionSave", "SetCuboidRoom", "SetHorizontalGround", "SetNoGround", "Shading",
    "ShadingWithEdges", "ShadingWithEdgesWithoutSmoothEdges", "ShadingWithEdgesAndHiddenEdges", "ShadingWithTexture",
    "ShadingWithTextureAndEdges", "SpeechEnd", "Stereoscopic", "StopViewpointChange", "SwapHideShow", "TopView",
    "Translate", "TrapSelect", "TrapSelectIntersect", "TrapSelectLasso", "TrapSelectPolygon", "TrapSelectOutside",
    "TrapSelectNoInside", "TrapSelectionOnGeometry", "TrapSelectModeInside", "TrapSelectModeInsideIntersecting",
    "TrapSelectModeOutside", "TrapSelectModeOutsideIntersecting", "TrapSelectModeFreeHand",
    "TrapSelectModeFreeHandNotOccluded", "TrapSelectModePolygon", "TreeDisplay", "TreeDisplayOff", "TreeDisplayOn",
    "SubTreeDisplay", "SubTreeDisplayOff", "SubTreeDisplayOn", "TurnHead", "UnLockParamAll", "Undo", "UndoHistory",
    "UnstackWorkbench", "UserCmd", "VRFly", "VRMonitor", "VRStart", "VRViewTracking", "Video", "ViewModeOption",
    "ViewToolBars", "ViewToolbars", "Viewpoint", "VisuFilters", "VisuSpeed", "Walk", "WebBrowser", "WindowList",
    "WindowMode", "Workbenches", "Zoom", "ZoomArea", "ZoomIn", "ZoomOut", "ShowButtonMapping", "ShowButtonMapping3Dx",
    "SpaceTranslationToggle", "SpaceRotationToggle", "SpaceDominantToggle", "SpaceSensitivityIncrease",
    "SpaceSensitivityDecrease", "SpaceSensitivityReset", "SpaceFastZoomToggle", "ViewpointToggle",
    "ViewpointToggle3Dx", "SpaceCameraNext", "SpaceCameraPrev"};

TEST(CommandSetTest, TheDefaultSetHoldsExactlyTheBuiltInCommandsInByteOrder) {
  Set set = Set::Take(new ZEMStackableCommandSet());
  // Checks the list above before the set, so a name lost or added there by mistake is reported as
  // such.
  ASSERT_EQ(kBuiltIn.size(), 182u);
  std::vector<std::string> sorted = kBuiltIn;
  std::sort(sorted.begin(), sorted.end());  // byte order: capitals first
  EXPECT_EQ(Walk(*set), sorted);
  EXPECT_EQ(set->GetSize(), 182u);
  // 182 names do not fit in 101 slots, and one growth step gives 101 + 101 = 202, which is enough.
  EXPECT_EQ(set->GetCapacity(), 202u) << "101 slots, grown once by 101";
}

TEST(CommandSetTest, MembershipIsExactAndCaseSensitive) {
  Set set = Set::Take(new ZEMStackableCommandSet());
  struct Case {
    const char* name;
    unsigned char in;
  };
  // "ViewToolBars" and "ViewToolbars" are both built in and differ by one letter's case, so a
  // comparison that ignored case would merge them. "Und" and "Undo " check that neither a prefix
  // nor a trailing blank matches.
  for (const Case& c : {Case{"ViewToolBars", 1}, Case{"ViewToolbars", 1}, Case{"viewtoolbars", 0}, Case{"Undo", 1},
                        Case{"undo", 0}, Case{"Und", 0}, Case{"Undo ", 0}, Case{"", 0}, Case{"ZoomOut", 1}}) {
    EXPECT_EQ(set->Contains(ZEMString(c.name)), c.in) << c.name;
  }
  EXPECT_EQ(set->Contains(ZEMString()), 0) << "a null name";
  unsigned int index = 0;
  ASSERT_EQ(set->Contains(ZEMString("Album"), &index), 1);
  EXPECT_EQ(index, 0u) << "capitals before small letters: \"Album\" first";
}

TEST(CommandSetTest, AddingRemovingAndStackingKeepOneCopyOfEachName) {
  // Given out of order on purpose. Capitals sort first by byte value, so the walk gives A, b, c.
  Set set = NewSet({"b", "A", "c"});
  // 0 means that nothing was added, for a name already present as well as for a null one.
  EXPECT_EQ(set->AddCommand("A"), 0) << "already there";
  EXPECT_EQ(set->AddCommand(nullptr), 0);
  EXPECT_EQ(set->GetSize(), 3u);
  EXPECT_EQ(Walk(*set), (std::vector<std::string>{"A", "b", "c"}));

  Set other = NewSet({"c", "d", "A"});
  // Three names and three names with "A" and "c" in common make 3 + 3 - 2 = 4.
  EXPECT_EQ(set->AddSet(*other), 1);
  EXPECT_EQ(Walk(*set), (std::vector<std::string>{"A", "b", "c", "d"}));
  EXPECT_EQ(Walk(*other), (std::vector<std::string>{"A", "c", "d"})) << "the other set is not changed";
  // Here the set is read and added to at the same time. Every name is already present, so it must
  // neither grow nor fail.
  EXPECT_EQ(set->AddSet(*set), 1);
  EXPECT_EQ(set->GetSize(), 4u) << "stacked on itself: unchanged";
  Set empty = NewSet();
  // The result is 1 although there was nothing to add: it does not tell whether the set changed.
  EXPECT_EQ(set->AddSet(*empty), 1);

  // Given a set, the constructor starts from that set's names instead of the built-in ones.
  Set built = Set::Take(new ZEMStackableCommandSet(set.get()));
  EXPECT_EQ(Walk(*built), Walk(*set));
  EXPECT_EQ(built->RemoveCommand("b"), 1);
  EXPECT_EQ(built->RemoveCommand(ZEMString("b")), 0);
  // The cast picks the overload for plain strings, as a bare nullptr does not say which one is
  // meant.
  EXPECT_EQ(built->RemoveCommand(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(set->Contains(ZEMString("b")), 1) << "a copy";
}

TEST(CommandSetTest, TheWalkStopsAfterTheLastNameAndLeavesItsArgumentsAlone) {
  Set set = NewSet({"x"});
  // A value the walk would not produce for these sets, so a failed FirstCommand that wrote to the
  // cursor would be noticed.
  unsigned int cursor = 42;
  EXPECT_EQ(set->FirstCommand(nullptr), 0);
  EXPECT_EQ(NewSet()->FirstCommand(&cursor), 0);
  EXPECT_EQ(cursor, 42u);
  ASSERT_EQ(set->FirstCommand(&cursor), 1);
  // The cursor is the position of the next name to read: 0 before "x" and 1 after it.
  EXPECT_EQ(cursor, 0u);
  ZEMString name;
  ASSERT_EQ(set->NextCommand(name, &cursor), 1);
  EXPECT_EQ(name, "x");
  // The end is reported by the return value alone. Cursor and name keep their last values, so a
  // caller that ignores the result would see "x" again.
  EXPECT_EQ(set->NextCommand(name, &cursor), 0);
  EXPECT_EQ(cursor, 1u);
  EXPECT_EQ(name, "x");
  EXPECT_EQ(set->NextCommand(name, nullptr), 0);
}

TEST(CommandSetTest, TheDefaultAdapterDeclaresNothing) {
  ZEMHandle<ZEMECommandSet> held = ZEMHandle<ZEMECommandSet>::Take(new ZEMECommandSet());
  ZEMECommandSet& adapter = *held;
  ZEMListValZEMString topics;
  // Put in beforehand to show that EnumTopics empties the list it is given instead of adding to
  // it.
  topics.Append(ZEMString("left over"));
  EXPECT_EQ(adapter.EnumTopics(topics), S_OK);
  EXPECT_EQ(topics.Size(), 0);
  EXPECT_EQ(adapter.GetCommandSet(ZEMString("Any"), nullptr), E_FAIL);
  // Any non-null address serves here, and it is never dereferenced. It proves that the adapter
  // itself writes the null pointer checked below.
  ZEMStackableCommandSet* found = reinterpret_cast<ZEMStackableCommandSet*>(&topics);
  // S_OK does not promise a set: a caller has to check the pointer too. E_FAIL comes back when
  // there is nowhere to put the result.
  EXPECT_EQ(adapter.GetCommandSet(ZEMString("Any"), &found), S_OK);
  EXPECT_EQ(found, nullptr);
}

}  // namespace
