/*
 * Holds a set of command names as strings that it owns, kept in byte order by a ZEMSortedArrayPV.
 * A set starts with the built-in names or with a copy of another set, then changes through
 * AddCommand, AddSet and RemoveCommand. Every name goes in through InsertCopy, which gives the
 * array a string of its own, and comes out through DestroyString. CompareStringW defines both the
 * order and what counts as the same name, so insertion and lookup agree. Callers walk the names
 * with FirstCommand, then NextCommand until it returns 0.
 */
#include "ZEMStackableCommandSet.h"

#include <new>

#include "ZEMSortedArrayPV.h"

ZEMImplementClass(ZEMStackableCommandSet, Component, ZEMBaseUnknown, "ApplicationFrame");

namespace {
// 100 names (capacity 101) growing by 101.
constexpr unsigned int kInitialSize = 100;

// The built-in commands kept in every restricted mode, in their order of
// declaration.
constexpr const char* kDefaultNames[] = {
    "Album", "AnalyserCmd", "BKGColor", "BackView", "BottomView", "ZEMAfrWorkbenchesTlbHdr",
    "ZEMContextualHelpCommand", "ZEMHelpAboutCommand", "ZEMHelpOnCurrentCommand", "Capture", "CenterGraph",
    "ZEMZafCenterGraphOnCSOHdr", "ZEMZafCenterGraphOnPSOHdr", "ChangeColor", "ChangeDashed", "ChangeLayer",
    "ChangeOpacity", "ChangeStandardType", "ChangeSymbol", "ChangeWeight", "CommandsList", "CompassDisplay",
    "CompassDisplayOff", "CompassDisplayOn", "CompassReset", "ConicView", "CurrentWorkbench", "CustomerViewOption",
    "CustomizeViewMode", "CylindricView", "DepthEffect", "DirectFly", "DirectWalk", "Directory",
    "DragDropCustomize", "DragDropCustomizeDirectAccess", "EditCompass", "EditTranslation", "Examine", "FScreen",
    "Fly", "FrmActivate", "FrontView", "GeometryDisplay", "GeometryDisplayOff", "GeometryDisplayOn", "GrilleFixe",
    "Ground", "HSOViewer", "Hlr", "Hrd", "ImmediatePrint", "IsoView", "LeftView", "LessSpeed", "Lighting",
    "LockParamAll", "LookAt", "MPConfig", "Magnifier", "Mail", "MarketSolutions", "MessageLog", "MirrorDisplay",
    "MirrorDisplayOff", "MirrorDisplayOn", "MoreSpeed", "MultiViewpoint", "Navig2DOverview", "Navig2DOverviewOff",
    "Navig2DOverviewOn", "NavigationMode", "NextView", "Nhr", "NoCmd", "NormalDisplay", "NormalDisplayOff",
    "NormalDisplayOn", "NormalViewHeader", "OpenSettings", "OtherSelectionHeader", "OtherSelections", "Overview3D",
    "Overview3DOff", "Overview3DOn", "PerpendicularView", "PreviousView", "Print", "PrinterManager",
    "ProjectionType", "QuickView", "RecordInfo", "Redo", "RedoHistory", "RedoOrRepeat", "Reframe", "ReframeOnHSO",
    "ResetSelectionFilter", "ResetViewpoint", "ReverseView", "RightView", "Rotate", "RotateAroundAxis", "Search",
    "SeeShown", "Select", "SelectionLoad", "SelectionSave", "SetCuboidRoom", "SetHorizontalGround", "SetNoGround",
    "Shading", "ShadingWithEdges", "ShadingWithEdgesWithoutSmoothEdges", "ShadingWithEdgesAndHiddenEdges",
    "ShadingWithTexture", "ShadingWithTextureAndEdges", "SpeechEnd", "Stereoscopic", "StopViewpointChange",
    "SwapHideShow", "TopView", "Translate", "TrapSelect", "TrapSelectIntersect", "TrapSelectLasso",
    "TrapSelectPolygon", "TrapSelectOutside", "TrapSelectNoInside", "TrapSelectionOnGeometry",
    "TrapSelectModeInside", "TrapSelectModeInsideIntersecting", "TrapSelectModeOutside",
    "TrapSelectModeOutsideIntersecting", "TrapSelectModeFreeHand", "TrapSelectModeFreeHandNotOccluded",
    "TrapSelectModePolygon", "TreeDisplay", "TreeDisplayOff", "TreeDisplayOn", "SubTreeDisplay",
    "SubTreeDisplayOff", "SubTreeDisplayOn", "TurnHead", "UnLockParamAll", "Undo", "UndoHistory",
    "UnstackWorkbench", "UserCmd", "VRFly", "VRMonitor", "VRStart", "VRViewTracking", "Video", "ViewModeOption",
    "ViewToolBars", "ViewToolbars", "Viewpoint", "VisuFilters", "VisuSpeed", "Walk", "WebBrowser", "WindowList",
    "WindowMode", "Workbenches", "Zoom", "ZoomArea", "ZoomIn", "ZoomOut", "ShowButtonMapping",
    "ShowButtonMapping3Dx", "SpaceTranslationToggle", "SpaceRotationToggle", "SpaceDominantToggle",
    "SpaceSensitivityIncrease", "SpaceSensitivityDecrease", "SpaceSensitivityReset", "SpaceFastZoomToggle",
    "ViewpointToggle", "ViewpointToggle3Dx", "SpaceCameraNext", "SpaceCameraPrev"};

ZEMSortedArrayPV* NewNameArray(int (*compare)(void const*, void const*)) {
  // Gives null when memory runs out, which is why the methods test _commands before using it.
  return new (std::nothrow) ZEMSortedArrayPV(kInitialSize, compare, ZEMSortedArrayPV::GrowByInitialCapacity);
}

// Inserts a new string of name; destroys it when refused.
unsigned char InsertCopy(ZEMSortedArrayPV* array, const ZEMString& name, unsigned char unique,
                         void (*destroy)(void*)) {
  // The array keeps the pointer itself, so the string must outlive the caller's name.
  auto* copy = new ZEMString(name);
  unsigned char ok = 0;
  array->Insert(copy, unique, &ok);
  // Insertion is refused for a duplicate when unique is set, or when the array cannot grow. The
  // array has not taken the copy then, and it would leak.
  if (!ok) destroy(copy);
  return ok;
}
}  // namespace

ZEMStackableCommandSet::ZEMStackableCommandSet() : _commands(NewNameArray(&CompareStringW)) {
  if (!_commands) return;
  // The table need not be sorted, since each insertion finds its place. It holds more than 101
  // names, so the array grows once, to 202. Duplicates are not refused here; ViewToolBars and
  // ViewToolbars are two names, as case counts.
  for (const char* name : kDefaultNames) InsertCopy(_commands, ZEMString(name), 0, &DestroyString);
}

ZEMStackableCommandSet::ZEMStackableCommandSet(ZEMStackableCommandSet* base) : _commands(NewNameArray(&CompareStringW)) {
  // Without a base the set stays empty: the built-in names are not added here.
  if (base) AddSet(*base);
}

ZEMStackableCommandSet::~ZEMStackableCommandSet() {
  if (!_commands) return;
  // The array's destructor frees only its block, so the strings must be destroyed before it.
  _commands->Empty(&DestroyString);
  delete _commands;
}

unsigned char ZEMStackableCommandSet::AddCommand(char const* name) {
  if (!name || !_commands) return 0;
  // A name already in the set gives 0, as a failure does, and the set stays as it was.
  return InsertCopy(_commands, ZEMString(name), 1, &DestroyString);
}

unsigned char ZEMStackableCommandSet::AddSet(ZEMStackableCommandSet& other) {
  if (!other._commands) return 0;
  // The result does not count names: it is 1 even when nothing was added, and 0 only when the
  // other set has no array.
  if (!_commands || &other == this) return 1;
  // Names already present are refused one by one and the others still go in: adding B and C to A
  // and C gives A, B, C.
  for (unsigned int i = 0; i < other._commands->Size(); ++i)
    InsertCopy(_commands, *static_cast<ZEMString*>(other._commands->Index(i)), 1, &DestroyString);
  return 1;
}

unsigned char ZEMStackableCommandSet::Contains(ZEMString const& name, unsigned int* index) const {
  // The comparator reads both sides as ZEMString, so the key must be the address of such a string,
  // not of its characters.
  return _commands ? _commands->Lookup(&name, index) : 0;
}

unsigned char ZEMStackableCommandSet::RemoveCommand(ZEMString const& name) {
  unsigned int index = 0;
  if (!Contains(name, &index)) return 0;
  // The stored string is deleted, so a pointer to it must not be kept across this call.
  return _commands->Remove(index, &DestroyString);
}

unsigned char ZEMStackableCommandSet::RemoveCommand(char const* name) {
  return name ? RemoveCommand(ZEMString(name)) : 0;
}

unsigned char ZEMStackableCommandSet::FirstCommand(unsigned int* cursor) const {
  // An empty set gives 0 and leaves the cursor untouched.
  if (!cursor || GetSize() == 0) return 0;
  *cursor = 0;
  return 1;
}

unsigned char ZEMStackableCommandSet::NextCommand(ZEMString& name, unsigned int* cursor) const {
  if (!cursor || !_commands || *cursor >= _commands->Size()) return 0;
  name = *static_cast<ZEMString*>(_commands->Index(*cursor));
  // The cursor is the position of the next name, so changing the set during a walk shifts it. With
  // A, B, C, reading A sets it to 1; removing A then moves B to 0, and the next call gives C.
  ++*cursor;
  return 1;
}

unsigned int ZEMStackableCommandSet::GetSize() const { return _commands ? _commands->Size() : 0; }

unsigned int ZEMStackableCommandSet::GetCapacity() const { return _commands ? _commands->Capacity() : 0; }

int ZEMStackableCommandSet::CompareStringW(void const* a, void const* b) {
  const auto* left = static_cast<const ZEMString*>(a);
  const auto* right = static_cast<const ZEMString*>(b);
  const bool leftNull = !left || left->IsNull();
  const bool rightNull = !right || right->IsNull();
  // Null pointers and null strings are equal to each other and come before any other string.
  if (leftNull || rightNull) return leftNull == rightNull ? 0 : (leftNull ? -1 : 1);
  // Compared as unsigned, so bytes above 127 sort after the ASCII ones whatever the sign of char.
  const auto* p = reinterpret_cast<const unsigned char*>(left->ConvertToChar());
  const auto* q = reinterpret_cast<const unsigned char*>(right->ConvertToChar());
  for (;; ++p, ++q) {
    // The end of the shorter string counts as the lowest byte: Zoom comes before ZoomIn, where 0
    // meets I.
    if (*p != *q) return *p < *q ? -1 : 1;
    if (!*p) return 0;
  }
}

void ZEMStackableCommandSet::DestroyString(void* s) { delete static_cast<ZEMString*>(s); }
