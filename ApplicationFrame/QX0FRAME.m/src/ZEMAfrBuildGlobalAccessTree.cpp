/*
 * Builds the menu bar and the chain of toolbars and hands both to the global workshop. The menus
 * come from constant tables of Item that Fill turns into nodes; the toolbars are put together in
 * code, with many of them depending on environment variables, the development stage or the
 * recording state. MakeNode creates a node and Appender links it as first child or next sibling,
 * so the order of the tables and calls is the order of the tree. Inputs is filled once from the
 * main record and passed down to the conditions.
 */
#include "ZEMAfrBuildGlobalAccessTree.h"

#include <cstddef>
#include <string>

#include "ZEMApplication.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMContextOptionPalette.h"
#include "ZEMEnvironment.h"
#include "ZEMGlobalUndo.h"
#include "ZEMIPDMInteropToolbar.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMetaClass.h"
#include "ZEMObject.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMRecord.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"

namespace {

using Persistence = ZEMCmdAccess::Persistence;
constexpr Persistence kDeclared = ZEMCmdAccess::Declared;

// When an item of a menu exists.
enum class When : unsigned char { Always, DevelopmentReplayAtLevel0, AdvancedReplayAtLevel0, DisplaySharing };

enum class Kind : unsigned char { Starter, Separator, Container };

// One node of a menu: depth 0 under the menu, 1 under the container
// before it. Null texts are not set.
struct Item {
  int depth;
  Kind kind;
  const char* name;
  const char* header;
  const char* customer = nullptr;
  const char* title = nullptr;
  const char* icon = nullptr;
  When when = When::Always;
};

// The shortcuts set only the fields the menu tables commonly use. Options and Standards in kTools
// spell out the whole Item because they need a customer name, which S does not take.
constexpr Item S(const char* name, const char* header, When when = When::Always) {
  return Item{0, Kind::Starter, name, header, nullptr, nullptr, nullptr, when};
}
constexpr Item Sub(const char* name, const char* header) { return Item{1, Kind::Starter, name, header}; }
constexpr Item Sep(const char* name, const char* title = nullptr) {
  return Item{0, Kind::Separator, name, nullptr, nullptr, title};
}
constexpr Item SubSep(const char* name) { return Item{1, Kind::Separator, name, nullptr}; }
// The depth 1 entries after a Box become its children until the next Box appears. An ordinary
// depth 0 entry in between does not close the box, so keep the children directly behind it.
constexpr Item Box(const char* name, const char* customer = nullptr) {
  return Item{0, Kind::Container, name, nullptr, customer};
}

constexpr Item kStart[] = {
    S("Work", "Workbenches"),   S("UcDwb", "UserCategories"), S("Sol", "MarketSolutions"),
    S("Windows", "WindowList"), Sep("WMRUSeparator"),         S("WMRU", "FileMRU"),
    S("EXIT", "FileExit"),
};

constexpr Item kFile[] = {
    S("NEW", "FileNew"),
    S("NEW_FROM", "NewFrom"),
    S("OPEN", "FileOpen"),
    S("FileClose", "FileClose"),
    Sep("FileSaveSeparator"),
    S("FileSave", "FileSave"),
    S("FileSaveAs", "FileSaveAs"),
    S("FileSaveAll", "FileSaveAll"),
    S("FileSaveAllAs", "FileSaveAllAs"),
    Sep("PrtSeparator"),
    S("print", "Print"),
    S("PrinterManager", "PrinterManager"),
    Sep("PropSeparator"),
    S("DeskItem", "Desk"),
    Box("SendTo"),
    Sub("MailItem", "Mail"),
    Sub("DirectItem", "Directory"),
    S("FileProperties", "FileProperties"),
    Sep("ExitSeparator", " "),
    S("MRU", "FileMRU"),
    S("EXIT", "FileExit"),
};

constexpr Item kEdit[] = {
    S("Undo", "Undo"),
    S("Redo", "RedoOrRepeat"),
    Sep("NewSeparator001", " "),
    S("Cut", "Cut"),
    S("Copy", "Copy"),
    S("Paste", "Paste"),
    S("PasteSpecial", "PasteSpecial"),
    Sep("NewSeparator002", " "),
    S("Delete", "Delete"),
    Sep("SaveSeparator"),
    S("Search", "Search"),
    Sep("SearchSeparator"),
    S("SelectionLoad", "SelectionLoad"),
    S("SelectionSave", "SelectionSave"),
    S("SelectionSetOwner", "SelectionSetOwner"),
    Sep("SetsSeparator"),
    S("Links", "Links"),
    S("Property", "OpenProperty"),
    S("OtherSelections", "OtherSelections"),
    S("UIActivation", "FrmActivate"),
};

constexpr Item kView[] = {
    Box("Toolbars", "TOOLBARS"),
    Sub("Tlbs", "ViewToolbars"),
    Sub("ZEMAfrViewTlbCustomizeStr", "DragDropCustomizeDirectAccess"),
    S("CommandsList", "CommandsList"),
    S("Configurations", "ViewConfigurations", When::DevelopmentReplayAtLevel0),
};

constexpr Item kInsert[] = {S("Object", "Object")};

constexpr Item kTools[] = {
    S("Knowledge", "Calculator"),
    Box("IMAGE"),
    Sub("Capture", "Capture"),
    Sub("Album", "Album"),
    Sub("Video", "Video"),
    Sep("AlbumSeparator"),
    Box("MACRO"),
    Sub("MACROEDIT", "MacroEdit"),
    Sub("MACROON", "MacroOn"),
    Sub("MACROOFF", "MacroOff"),
    SubSep("ScriptingSeparator0"),
    Sub("VBE", "VBE"),
    S("UTILITY", "ZEMBatchMonitorCmd"),
    S("CustomizeToolBars", "CustomizeToolBars", When::AdvancedReplayAtLevel0),
    S("CUSTOMIZE", "DragDropCustomize"),
    S("VisuFilters", "VisuFilters"),
    Item{0, Kind::Starter, "Options", "OpenSettings", "NewButton001"},
    Item{0, Kind::Starter, "Standards", "OpenStandard", "NewButton002"},
};

constexpr Item kWindow[] = {
    S("NewWindow", "NewWindow"),   S("TileWinH", "TileWinH"),     S("TileWinV", "TileWinV"),
    S("CascadeWin", "CascadeWin"), S("WindowList", "WindowList"),
};

constexpr Item kHelp[] = {
    S("ZEMHelpOnCurrentCommand", "ZEMHelpOnCurrentCommand"),
    S("ZEMAfrMentorixStr", "ZEMAfrMentorixHdr"),
    S("ZEMSupportCommand", "ZEMSupportCommand", When::DisplaySharing),
    Sep("HelpSeparator1"),
    S("HELPTOPICS", "HelpTopics"),
    S("ZEMContextualHelpCommand", "ZEMContextualHelpCommand"),
    Sep("HelpSeparator2"),
    S("ZEMHelpAboutCommand", "ZEMHelpAboutCommand"),
};

// Ties a menu's name and optional customer name to its table. The count travels with the pointer
// because the tables differ in length.
struct Menu {
  const char* name;
  const char* customer;
  const Item* items;
  std::size_t count;
};

// N is deduced from the array, so adding or removing a table entry needs no change to a count.
template <std::size_t N>
constexpr Menu M(const char* name, const char* customer, const Item (&items)[N]) {
  return Menu{name, customer, items, N};
}

// The order here is the order in which BuildMenuBar chains the menus.
constexpr Menu kMenus[] = {
    M("START", nullptr, kStart), M("FILE", nullptr, kFile),     M("EDIT", "EDIT", kEdit),
    M("VIEW", "VIEW", kView),    M("INSERT", "INSERT", kInsert), M("TOOLS", nullptr, kTools),
    M("WINDOW", "WINDOW", kWindow), M("HELP", nullptr, kHelp),
};

// Developer toolbar starters in a development stage.
constexpr Item kDeveloper[] = {
    Item{0, Kind::Starter, "bwTraces", "Traces", nullptr, nullptr, "I_Preview"},
    Item{0, Kind::Starter, "CmdMemory", "MemoryDump", nullptr, nullptr, "I_KnowledgeInspector"},
    Item{0, Kind::Starter, "MipMip", "bwMMCmd", nullptr, "MipMip", "I_WkCircuitBoardDesign"},
    Item{0, Kind::Starter, "CmdStart", "StartCommand"},
    Item{0, Kind::Starter, "SpecEditor", "StartSpecEditor", nullptr, "SpecEditor", "I_DrwDitto"},
    Item{0, Kind::Starter, "MMI", "StartMMI"},
    Item{0, Kind::Starter, "SpecChecker", "SpecChecker"},
    Item{0, Kind::Starter, "DebugSO", "DebugSO", nullptr, nullptr, "I_KnowledgeInspector"},
    Item{0, Kind::Starter, "StateCommandViewer", "StateCommandViewer", nullptr, "StateCommandViewer",
         "I_StateCommandViewer"},
    Item{0, Kind::Starter, "DumpCmd", "DumpCommandsState"},
    Item{0, Kind::Starter, "GenXmlWorkshop", "GenXmlWorkshop", nullptr, "GenXmlWorkshop"},
    Item{0, Kind::Starter, "AccessGraph", "CmdAccessGraph", nullptr, "AccessGraph", "I_RelatedObjects"},
    Item{0, Kind::Starter, "AccessHeaderIdGraph", "CmdAccessHeaderIdGraph", nullptr, "AccessHeaderIdGraph"},
    Item{0, Kind::Starter, "RepTree", "OldDebugRepTree", nullptr, "RepTree"},
    Item{0, Kind::Starter, "RepInstance", "DebugRepInstance", nullptr, "RepInstance"},
    Item{0, Kind::Starter, "SaveAsZGR", "DebugSaveAsZGR", nullptr, "SaveAsZGR"},
    Item{0, Kind::Starter, "ViewTriangles", "DebugViewTriangles", nullptr, "ViewTriangles"},
    Item{0, Kind::Starter, "ViewBE", "DebugViewBE", nullptr, "ViewBE"},
    Item{0, Kind::Starter, "ViewTC", "DebugViewTC", nullptr, "ViewTC"},
    Item{0, Kind::Starter, "ViewGA", "DebugViewGA", nullptr, "ViewGA"},
    Item{0, Kind::Starter, "ViewNormals", "NormalDisplay", nullptr, "NormalDisplay"},
    Item{0, Kind::Starter, "VisuManager", "DebugVisuManager", nullptr, "VisuManager"},
    Item{0, Kind::Starter, "GlobalHSO", "DebugGlobalHSO", nullptr, "GlobalHSO"},
    Item{0, Kind::Starter, "GlobalPSO", "DebugGlobalPSO", nullptr, "GlobalPSO"},
    Item{0, Kind::Starter, "VDTSnap", "VDTSnapshot", nullptr, "VDTSnap"},
    Item{0, Kind::Starter, "Contents", "Contents"},
};

// Only presence counts and the value is not read, so a variable set to 0 is set as well.
bool IsSet(const char* name) { return ZEMGetEnv(name) != nullptr; }

// The environment is read at the first call and the answer kept, so changing the variable later in
// the session has no effect.
bool DefaultGraphicalProperties() {
  static const bool set = IsSet("ZEMDefaultGraphicalProperties");
  return set;
}

// The defaults describe a session without a main record: no replay, no capture, level 0. Level 0
// alone is not enough for ReplayAtLevel0; a replay must be running too.
struct Inputs {
  bool replay = false;
  bool capture = false;
  int level = 0;
  bool ReplayAtLevel0() const { return replay && level == 0; }
  bool Knowledge() const { return IsSet("ZEMOldKnowledgeToolbar") || ReplayAtLevel0(); }
};

// Mode 'a' answers at once without looking for the repository. Otherwise the repository must be
// found and must hold HostName with the given type; a missing repository means false.
bool DisplaySharing() {
  if (ZEMSettingRepository::GetMode() == 'a') return true;
  const ZEMSettingRepository* sharing = ZEMSettingRepository::FindRepository("ZEMDisplaySharing");
  return sharing && sharing->IsPresent("HostName", "ZEMUnicodeString") > 0;
}

// Decides whether a table entry gets a node at all. A replay at level 1, for example, leaves out
// both Configurations and CustomizeToolBars, since their conditions need level 0.
bool Holds(When when, const Inputs& in) {
  switch (when) {
    case When::Always:
      return true;
    case When::DevelopmentReplayAtLevel0:
      return ZEMDevelopmentStage(0) && in.ReplayAtLevel0();
    case When::AdvancedReplayAtLevel0: {
      // GetFrame may give null, which counts as not advanced.
      l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
      return letter && letter->IsAdvanced() && in.ReplayAtLevel0();
    }
    case When::DisplaySharing:
      return DisplaySharing();
  }
  return false;
}

// Creates the node for one table entry with new. The caller gets that reference and passes the
// node to an Appender, which makes it part of the tree. The setters for customer name, title and
// icon are called only for texts the entry supplies.
ZEMCmdAccess* MakeNode(const Item& item) {
  ZEMCmdAccess* node = nullptr;
  switch (item.kind) {
    case Kind::Starter: {
      auto* starter = new ZEMCmdStarter(ZEMString(item.name), kDeclared);
      starter->SetCommand(ZEMString(item.header), 0);
      node = starter;
      break;
    }
    case Kind::Separator:
      node = new ZEMCmdSeparator(ZEMString(item.name), kDeclared);
      break;
    case Kind::Container:
      node = new ZEMCmdContainer(ZEMString(item.name), kDeclared);
      break;
  }
  if (item.customer) node->SetCustomerName(ZEMString(item.customer));
  if (item.title) node->SetTitle(ZEMUnicodeString::FromUTF8(item.title), 0);
  if (item.icon) node->SetIconName(ZEMString(item.icon), 0);
  return node;
}

// Appends nodes after a chain's last node (or as the container's first
// child), keeping the last one at hand.
class Appender {
public:
  explicit Appender(ZEMCmdContainer* parent) : _parent(parent) {}
  ZEMCmdAccess* Add(ZEMCmdAccess* node) {
    // A null node is ignored and the chain's end stays where it was, so a later Add still links
    // correctly.
    if (!node) return nullptr;
    // Adding a and then b to an empty Appender calls SetChild(a) on the parent and SetNext(b) on
    // a. The Appender assumes it starts with a parent that has no children yet, since it does not
    // look for existing ones.
    if (_last) _last->SetNext(node);
    else _parent->SetChild(node);
    _last = node;
    return node;
  }
  ZEMCmdAccess* Last() const { return _last; }

private:
  ZEMCmdContainer* _parent;
  ZEMCmdAccess* _last = nullptr;
};

// Turns a flat table into two levels with two appenders. In kFile, SendTo is chained after
// DeskItem by top; MailItem then becomes the first child of SendTo and DirectItem its next
// sibling, both through sub; FileProperties goes back to top and follows SendTo.
void Fill(ZEMCmdContainer* parent, const Item* items, std::size_t count, const Inputs& in) {
  Appender top(parent);
  // A placeholder until the first container is met. Depth 1 entries must come after a Box, as they
  // do in the tables; before one, they would replace the parent's first child instead of joining
  // the top chain.
  Appender sub(parent);
  for (std::size_t i = 0; i < count; ++i) {
    const Item& item = items[i];
    // A skipped container would leave sub on the previous one and its children would land there.
    // The Box entries are unconditional, so give a box a condition only together with its
    // children.
    if (!Holds(item.when, in)) continue;
    if (item.depth == 0) {
      ZEMCmdAccess* node = top.Add(MakeNode(item));
      // Only containers redirect sub; for a starter or separator the cast gives null and sub stays
      // as it is.
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(node)) sub = Appender(container);
    } else {
      sub.Add(MakeNode(item));
    }
  }
}

ZEMCmdContainer* BuildMenuBar(const Inputs& in) {
  auto* bar = new ZEMCmdContainer(ZEMString("MenuBar"), kDeclared);
  Appender menus(bar);
  for (const Menu& menu : kMenus) {
    auto* container = new ZEMCmdContainer(ZEMString(menu.name), kDeclared);
    if (menu.customer) container->SetCustomerName(ZEMString(menu.customer));
    Fill(container, menu.items, menu.count, in);
    menus.Add(container);
  }
  return bar;
}

ZEMCmdContainer* Toolbar(const char* name, int perRow, ZEMCmdContainer::ComponentPosition position) {
  auto* toolbar = new ZEMCmdContainer(ZEMString(name), kDeclared);
  toolbar->AddView(perRow, position);
  return toolbar;
}

void AddStarter(Appender& to, const char* name, const char* header, const char* title = nullptr,
                const char* icon = nullptr) {
  to.Add(MakeNode(Item{0, Kind::Starter, name, header, nullptr, title, icon}));
}

// The two names serve both as the starters' names and as their command headers.
ZEMCmdContainer* Group(const char* name, const char* first, const char* second) {
  auto* group = new ZEMCmdContainer(ZEMString(name), kDeclared);
  Appender items(group);
  AddStarter(items, first, first);
  AddStarter(items, second, second);
  return group;
}

// Without a main application, or with one that is not interactive, the cast gives null and the
// class is taken as 1, which BuildStandard treats as desktop.
int UIClass() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  return application ? application->GetUIClass() : 1;
}

ZEMCmdContainer* BuildStandard(const Inputs& in) {
  using P = ZEMCmdContainer::ComponentPosition;
  ZEMCmdContainer* standard = Toolbar("Standard", 0, P::Bottom);
  Appender items(standard);
  // Classes up to 2 get the file, clipboard and help starters; a class of 3 gets only the undo and
  // redo part.
  const bool desktop = UIClass() <= 2;
  if (desktop) {
    AddStarter(items, "New", "FileNew");
    AddStarter(items, "Open", "FileOpen");
    AddStarter(items, "save", "FileSave");
    AddStarter(items, "print", "ImmediatePrint");
    AddStarter(items, "Cut", "Cut");
    AddStarter(items, "Copy", "Copy");
    AddStarter(items, "Paste", "Paste");
  }
  // Recording sessions get plain Undo and Redo without history, unless ZEMRecordUndoHistory is
  // set. In that case, and outside recording, ZEMGlobalUndo chooses between one shared history
  // starter and a separate history grouped with each command.
  if ((in.replay || in.capture) && !IsSet("ZEMRecordUndoHistory")) {
    AddStarter(items, "Undo", "Undo");
    AddStarter(items, "Redo", "Redo");
  } else if (ZEMGlobalUndo) {
    AddStarter(items, "Undo", "Undo");
    AddStarter(items, "Redo", "Redo");
    AddStarter(items, "UndoRedoHistory", "UndoRedoHistory");
  } else {
    items.Add(Group("UndoCont", "Undo", "UndoHistory"));
    items.Add(Group("RedoCont", "Redo", "RedoHistory"));
  }
  if (desktop) {
    if (in.Knowledge()) {
      AddStarter(items, "Equation", "Calculator");
      AddStarter(items, "DesignTableItem", "DesignTable");
      AddStarter(items, "UserInfoItem", "ReportHeader");
    }
    AddStarter(items, "ZEMContextualHelpCommand", "ZEMContextualHelpCommand");
  }
  return standard;
}

// The contextual options palette of the toolbar chain.
ZEMCmdContainer* MakeContextOptionPalette() { return new ZEMContextOptionPalette(); }

// The toolbars as one chain, Standard first.
ZEMCmdContainer* BuildToolbars(const Inputs& in) {
  using P = ZEMCmdContainer::ComponentPosition;
  // Standard is both the head that is returned and the first value of last, so the rest of the
  // chain can be reached from it.
  ZEMCmdContainer* standard = BuildStandard(in);
  ZEMCmdAccess* last = standard;
  // Hangs a toolbar behind the current last one and returns it, so that it can be wrapped in an
  // Appender and filled in the same statement. The capture by reference is what moves last forward
  // from call to call.
  auto link = [&last](ZEMCmdContainer* toolbar) {
    last->SetNext(toolbar);
    last = toolbar;
    return toolbar;
  };

  {
    Appender items(link(Toolbar("WebBrowser", 0, P::Right)));
    AddStarter(items, "Welcome", "CurrentWorkbench");
    AddStarter(items, "UnstackWorkbench", "UnstackWorkbench");
  }
  {
    // The environment variables are tested here, not in.replay or in.capture, so the result does
    // not depend on the main record.
    const bool shown = IsSet("ZEMRECORDREPLAY") || IsSet("ZEMRECORDCAPTURE");
    Appender items(link(Toolbar("GraphicProperties", shown ? 0 : -1, P::Top)));
    AddStarter(items, "ZEMChangeColorStr", "ZEMChangeColorHdr");
    AddStarter(items, "ZEMChangeOpacityStr", "ZEMChangeOpacityHdr");
    AddStarter(items, "ZEMChangeWeightStr", "ZEMChangeWeightHdr");
    AddStarter(items, "ZEMChangeDashedStr", "ZEMChangeDashedHdr");
    AddStarter(items, "ZEMChangeSymbolStr", "ZEMChangeSymbolHdr");
    AddStarter(items, "ZEMChangeRenderingStyleStr", "ZEMChangeRenderingStyleHdr");
    AddStarter(items, "ChangeLayer", "ChangeLayer");
    AddStarter(items, "ZEMPainterStr", "ZEMPainterHdr");
    AddStarter(items, "ZEMGraphicPropertiesWizardStr", "ZEMGraphicPropertiesWizardHdr");
    if (DefaultGraphicalProperties()) AddStarter(items, "ZEMDefaultVPActivationStr", "ZEMDefaultVPActivationHdr");
  }
  // The two forms of BWDebug exclude each other: the full developer set in a development stage, or
  // else the single MipMip starter when PerfoROOT_PATH is set.
  if (ZEMDevelopmentStage(0)) {
    Appender items(link(Toolbar("BWDebug", -1, P::Undocked)));
    // VDTSnap is left out unless a replay or capture runs. The name is wrapped in std::string
    // because comparing the bare pointers would not compare the text.
    for (const Item& item : kDeveloper)
      if (std::string(item.name) != "VDTSnap" || in.replay || in.capture) items.Add(MakeNode(item));
  } else if (IsSet("PerfoROOT_PATH")) {
    Appender items(link(Toolbar("BWDebug", -1, P::Bottom)));
    AddStarter(items, "MipMip", "bwMMCmd", "MipMip", "I_WkCircuitBoardDesign");
  }
  {
    ZEMCmdContainer* view = link(Toolbar("VIEW", 0, P::Bottom));
    view->NoCusto();
    Appender items(view);
    AddStarter(items, "Reframe", "Reframe");
  }
  if (ZEMDevelopmentStage(0) && IsSet("RECORDTOOLBAR")) {
    Appender items(link(Toolbar("SelectFeature", 0, P::Bottom)));
    AddStarter(items, "SelectButton", "SelectFeature", nullptr, "I_Select");
    AddStarter(items, "Debug", "DebugPart");
  }
  if (IsSet("TEST_INDUS_PERFO") || IsSet("TIMERTOOLBAR")) {
    Appender items(link(Toolbar("TimerToolbar", 0, P::Bottom)));
    AddStarter(items, "Timer", "JT01PERF");
  }
  // The auto-save setting counts only during a replay or capture, while ZEMWarmStartDebug brings
  // the toolbar in any session.
  if ((ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartSetting() && (in.replay || in.capture)) ||
      IsSet("ZEMWarmStartDebug")) {
    Appender items(link(Toolbar("WarmStart", 1, P::Undocked)));
    AddStarter(items, "ZEMWarmStartKillSession", "WarmStartKillSessionHeader", nullptr, "I_MshError");
  }
  if (IsSet("PDM_MERGE_TOOLBAR")) {
    const ZEMListValT<ZEMString> names = ZEMMetaClass::ListOfSupportedClass("ZEMIPDMInteropToolbar");
    // With no supporting class the toolbar is not created, so the chain gets no empty entry.
    if (names.Size() > 0) {
      ZEMCmdContainer* pdm = link(Toolbar("PDM Interoperability", 1, P::Right));
      for (const ZEMString& name : names) {
        if (name.IsEmpty()) continue;
        // The classes are known only by name, so an object is created from the name and then asked
        // for the toolbar interface.
        auto* object = new ZEMObject(name.ConvertToChar());
        void* out = nullptr;
        // out starts as null and is tested along with the result, so a class that does not deliver
        // the interface is passed over and the loop goes on.
        if (SUCCEEDED(object->QueryInterface(IID_ZEMIPDMInteropToolbar, &out)) && out) {
          auto* contribution = static_cast<ZEMIPDMInteropToolbar*>(out);
          contribution->FillToolbar(pdm);
          // Balances the reference from QueryInterface; the Release after the block balances the
          // one from new and is needed whether or not the query succeeded.
          contribution->Release();
        }
        object->Release();
      }
    }
  }
  {
    Appender items(link(Toolbar("3DxDevice", -1, P::Top)));
    // One string serves as starter name and command header, so the two cannot drift apart.
    for (const char* id : {"SpaceTranslationToggle", "SpaceRotationToggle", "SpaceDominantToggle",
                           "SpaceSensitivityIncrease", "SpaceSensitivityDecrease", "SpaceSensitivityReset",
                           "ShowButtonMapping", "SpaceFastZoomToggle"})
      AddStarter(items, id, id);
  }
  {
    ZEMCmdContainer* workbenches = link(Toolbar("ZEMAfrWorkbenchesTlb", -1, P::Bottom));
    workbenches->NoCusto();
    Appender items(workbenches);
    AddStarter(items, "ZEMAfrWbStr", "ZEMAfrWorkbenchesTlbHdr");
  }
  if (ZEMCmdContainer* palette = MakeContextOptionPalette()) {
    palette->AddView(-1, P::Undocked);
    link(palette);
    // Init is called last, when the palette already has its view and its place in the chain. The
    // cast is valid because MakeContextOptionPalette creates exactly this type.
    static_cast<ZEMContextOptionPalette*>(palette)->Init();
  }
  if (IsSet("ZEMSysToolbar") && ZEMDevelopmentStage(0)) {
    Appender items(link(Toolbar("SysInfToolbar", 0, P::Bottom)));
    AddStarter(items, "SysMem", "MemoryReport");
    AddStarter(items, "SysIntCost", "DbgICPrototype");
  }
  return standard;
}

}  // namespace

// Does nothing unless ZEMApplicationStartMode is 0. The recording state must be read before the
// two builders run, because they decide from it which nodes to create.
void ZEMAfrBuildGlobalAccessTree() {
  if (ZEMApplicationStartMode != 0) return;
  Inputs in;
  // Without a main record the defaults of Inputs stay in force.
  if (ZEMRecord* record = ZEMRecord::GetMain()) {
    in.replay = record->IsReplay() != 0;
    in.capture = record->IsCapture() != 0;
    in.level = record->GetSoftwareRecordLevel("IADRecordLevel");
  }
  // The result is dropped on purpose: the call fixes the cached value before the toolbars are
  // built.
  DefaultGraphicalProperties();
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ZEMCmdContainer* bar = BuildMenuBar(in);
  // The bar is built even when there is no workshop. If it is not accepted, the reference from new
  // is released here; after a successful SetMenu this function does not release it.
  if (!global || FAILED(global->SetMenu(bar))) bar->Release();
  ZEMCmdContainer* toolbars = BuildToolbars(in);
  // Same rule as for the bar, applied to the head of the toolbar chain. A failure of SetMenu does
  // not stop the toolbars from being built and set.
  if (!global || FAILED(global->SetChild(toolbars))) toolbars->Release();
}
