#include "WbTestSupport.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshopSwitch.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmEditor.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkbenchInitialization.h"
#include "ZEMIWorkshop.h"
#include "ZEMSysWeakRef.h"

namespace {

using Strings = std::vector<std::string>;

// A workshop outside the frame's chain with placeholders of the module's
// workbenches.
class LoadingTest : public WorkbenchTest {
protected:
  LoadingTest() : _workshop(new ZEMCmdWorkshop(ZEMString("LoadWs"), ZEMCmdAccess::Declared)) {}
  ~LoadingTest() override { _workshop->Release(); }
  ZEMCmdWorkbench* Add(const char* name) { return AddPlaceholder(_workshop, name); }
  static ZEMCmdWorkbench* Loaded(ZEMCmdWorkbench* placeholder) { return placeholder->GetLoader()->GetDelegate(); }
  int Count(const std::string& prefix) const { return static_cast<int>(LinesStarting(prefix).size()); }
  ZEMCmdWorkshop* _workshop;
};

int HeadersNamed(const char* identifier) {
  ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList();
  int count = 0;
  for (int n = 1; n <= list->GetCount(0); ++n)
    if (ZEMCommandHeader* header = list->GetHeader(n); header && header->GetID() == identifier) ++count;
  return count;
}

TEST_F(LoadingTest, APlaceholderWithoutFactoryAnswersFromItsEmptySelf) {
  ZEMCmdWorkbench* ghost = Add("TstWbGhost");
  ZEMCmdContainer* bar = Menu("Bar");
  Children(bar, {Menu("EDIT", {"Undo"})});
  for (const char* name : {"TstWbGhostTools", "EDIT", ""}) EXPECT_EQ(ghost->GetContainer(ZEMString(name)), nullptr);
  ghost->InsertMenus(bar);
  EXPECT_EQ(DumpBar(bar), "EDIT(Undo)");
  EXPECT_EQ(ghost->GetCustomIID(IID_ZEMIWorkbench), IID_ZEMIWorkbench);
  EXPECT_EQ(Loaded(ghost), nullptr);
  EXPECT_FALSE(ghost->GetLoader()->IsLoading()) << "the failed phases leave the flag clear";
  EXPECT_TRUE(Lines().empty());
  bar->Release();
}

// From a process of its own: the command environment is never cleared.
TEST_F(LoadingTest, LoadingDeclaresTheHeadersThenBuildsTheTreeItsMenuConfigurationLocal) {
  ZEMRunInOwnProcess([&] {
    EXPECT_EQ(GetCommandEnvironment(), "") << "nothing loaded yet";
    ZEMCmdWorkbench* a = Add("TstWbA");
    ZEMCmdContainer* tools = a->GetContainer(ZEMString("TstWbATools"));
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(Lines(), (Strings{"declare TstWbA access=TstWbAFactory env=TstWbA", "tree TstWbA access=TstWbA"}));
    EXPECT_EQ(Letter()->GetAccessUnderConstruction(), "undef");
    EXPECT_EQ(GetCommandEnvironment(), "TstWbA");
    EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstWbACmd"), 0), nullptr);
    ZEMCmdWorkbench* loaded = Loaded(a);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetChild(ZEMString("TstWbATools")), tools);
    EXPECT_EQ(a->GetMenu(), loaded->GetMenu()) << "the placeholder's menu is the loaded one's";
    ASSERT_NE(loaded->GetMenu(), nullptr);
    EXPECT_EQ(loaded->GetMenu()->IsLocal(ZEMCmdAccess::Configuration), 1);
    EXPECT_EQ(loaded->GetMenu()->GetChild()->GetChild()->IsLocal(ZEMCmdAccess::Configuration), 1);

    Lines().clear();
    a->GetContainer(ZEMString("TstWbATools"));
    EXPECT_TRUE(Lines().empty()) << "loaded once";
    // Attributes set on the placeholder go to the loaded workbench.
    a->SetPriority(7);
    a->SetToolbarsExclusive();
    a->RemoveToolbar(ZEMString("Standard"));
    EXPECT_EQ(loaded->GetPriority(), 7);
    EXPECT_EQ(loaded->GetToolbarsExclusivity(), 1);
    EXPECT_EQ(loaded->GetRemovedToolbar(), "Standard");
  });
}

TEST_F(LoadingTest, ANullTreeLeavesThePlaceholderToBeTriedAgain) {
  Journal()->Set("null.TstWbA", 1);
  ZEMCmdWorkbench* a = Add("TstWbA");
  a->GetLoader()->EnsureLoaded();
  EXPECT_EQ(Loaded(a), nullptr);
  Journal()->Set("null.TstWbA", 0);
  a->GetLoader()->EnsureLoaded();
  EXPECT_NE(Loaded(a), nullptr);
  EXPECT_EQ(Count("tree TstWbA"), 2);
}

// Whatever the order of loading, the loaded workbenches end up linked in
// the order of their placeholders, and nothing is left behind when the
// workshop goes.
TEST_F(WorkbenchTest, LoadedWorkbenchesAreLinkedInTheOrderOfTheirPlaceholders) {
  struct Case {
    const char* what;
    std::vector<int> order;  // indexes into A, B, C
    const char* chainFromA;
    const char* chainFromB;
  };
  for (const Case& c : {
           Case{"in order", {0, 1, 2}, "TstWbATree TstWbBTree TstWbCTree", "TstWbBTree TstWbCTree"},
           Case{"reversed", {2, 1, 0}, "TstWbATree TstWbBTree TstWbCTree", "TstWbBTree TstWbCTree"},
           Case{"middle last", {0, 2, 1}, "TstWbATree TstWbBTree TstWbCTree", "TstWbBTree TstWbCTree"},
           Case{"second after the first", {0, 1}, "TstWbATree TstWbBTree", "TstWbBTree"},
           Case{"first after the second", {1, 0}, "TstWbATree TstWbBTree", "TstWbBTree"},
           Case{"a gap stays open", {0, 2}, "TstWbATree", ""},
       }) {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("LinkWs"), ZEMCmdAccess::Declared);
    std::vector<ZEMCmdWorkbench*> placeholders;
    for (const char* name : {"TstWbA", "TstWbB", "TstWbC"}) placeholders.push_back(AddPlaceholder(workshop, name));
    std::vector<ZEMWeakRef<ZEMCmdWorkbench>> loaded;
    for (int i : c.order) {
      placeholders[i]->GetLoader()->EnsureLoaded();
      loaded.emplace_back(placeholders[i]->GetLoader()->GetDelegate());
    }
    EXPECT_EQ(Names(placeholders[0]->GetLoader()->GetDelegate()), c.chainFromA) << c.what;
    EXPECT_EQ(Names(placeholders[1]->GetLoader()->GetDelegate()), c.chainFromB) << c.what;
    workshop->Release();
    for (const auto& ref : loaded) EXPECT_FALSE(ref) << c.what << ": released with the workshop";
  }
}

// Reactivation declares the headers again; in reload mode it also builds a
// new tree, the old one being released and the chain of loaded workbenches
// mended.
TEST_F(LoadingTest, ReactivationRedeclaresAndReloadModeRebuilds) {
  struct Case {
    const char* what;
    bool alwaysReload;
    int trees;
  };
  for (const Case& c : {Case{"never reload", false, 1}, Case{"always reload", true, 2}}) {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("ReloadWs"), ZEMCmdAccess::Declared);
    ZEMCmdWorkbench* a = AddPlaceholder(workshop, "TstWbA");
    ZEMCmdWorkbench* b = AddPlaceholder(workshop, "TstWbB");
    if (c.alwaysReload) a->AlwaysReload();
    b->GetLoader()->EnsureLoaded();
    Lines().clear();
    workshop->SetCurrentWorkbench(a);
    ZEMWeakRef<ZEMCmdWorkbench> first(Loaded(a));
    ASSERT_TRUE(first) << c.what;
    EXPECT_EQ(first.Get()->GetNext(), Loaded(b)) << c.what;
    workshop->SetCurrentWorkbench(a);
    EXPECT_EQ(Count("declare TstWbA"), 2) << c.what;
    EXPECT_EQ(Count("tree TstWbA"), c.trees) << c.what;
    EXPECT_EQ(HeadersNamed("TstWbACmd"), 1) << c.what << ": the duplicate of the new declaration is gone";
    if (c.alwaysReload) {
      EXPECT_FALSE(first) << "the tree dropped by the reload is released";
      ASSERT_NE(Loaded(a), nullptr);
      EXPECT_EQ(Loaded(a)->GetNext(), Loaded(b)) << "the new tree takes the old one's place";
    } else {
      EXPECT_EQ(first.Get(), Loaded(a)) << c.what;
    }
    workshop->Release();
  }
}

// A duplicate header still shown somewhere is released only once nothing
// shows it any more.
TEST_F(LoadingTest, ADuplicateHeaderWaitsForItsRepresentationsBeforeItIsReleased) {
  new ZEMCommandHeader(ZEMString("DupCmd"), ZEMFrmState(1));
  ZEMWeakRef<ZEMCommandHeader> shown(new ZEMCommandHeader(ZEMString("DupCmd"), ZEMFrmState(1)));
  new ZEMCommandHeader(ZEMString("DupCmd2"), ZEMFrmState(1));
  ZEMWeakRef<ZEMCommandHeader> unseen(new ZEMCommandHeader(ZEMString("DupCmd2"), ZEMFrmState(1)));
  ASSERT_EQ(HeadersNamed("DupCmd"), 2);
  shown.Get()->AddRep();

  ZEMCmdWorkshopSwitch::ReleaseDuplicateHeaders(1);
  EXPECT_FALSE(unseen);
  ASSERT_TRUE(shown) << "still shown: kept";
  EXPECT_EQ(HeadersNamed("DupCmd2"), 1);

  shown.Get()->ReleaseRep();
  ZEMCmdWorkshopSwitch::ReleaseDuplicateHeaders(0);
  EXPECT_FALSE(shown);
  EXPECT_EQ(HeadersNamed("DupCmd"), 1);
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("DupCmd"), 0), nullptr) << "the original stays";
}

// The custom interface of a loaded workbench: the last match in the
// standard list, replaced when the custom list reaches that far.
TEST_F(LoadingTest, CustomInterfacesReplaceTheLastMatchingStandardOne) {
  struct Case {
    const char* workbench;
    const IID* asked;
    const IID* answer;
  };
  ZEMCmdWorkbench* a = Add("TstWbA");
  ZEMCmdWorkbench* b = Add("TstWbB");
  ZEMCmdWorkbench* plain = Add("TstWbC");
  for (const Case& c : {
           Case{"TstWbA", &IID_ZEMIWorkbench, &IID_ZEMIWorkbenchInitialization},
           Case{"TstWbA", &IID_ZEMIWorkshop, &IID_ZEMIWorkshop},
           Case{"TstWbA", &IID_ZEMBaseUnknown, &IID_ZEMBaseUnknown},
           Case{"TstWbB", &IID_ZEMIWorkbench, &IID_ZEMIWorkbench},
           Case{"TstWbB", &IID_ZEMIWorkshop, &IID_ZEMIWorkshop},
           Case{"TstWbC", &IID_ZEMIWorkbench, &IID_ZEMIWorkbench},
       }) {
    ZEMCmdWorkbench* workbench = std::string(c.workbench) == "TstWbA" ? a : std::string(c.workbench) == "TstWbB" ? b : plain;
    EXPECT_EQ(workbench->GetCustomIID(*c.asked), *c.answer) << c.workbench;
  }
  EXPECT_NE(Loaded(a), nullptr) << "asking loads";
}

TEST_F(LoadingTest, APriorityResourceGivesThePlaceholdersPriority) {
  WriteRscCatalog("ZEMWorkbenchPriority",
                  "TstWbA.Priority = \"5\";\nTstWbB.Priority = \"\";\nTstWbC.Priority = \"soon\";\n");
  struct Case {
    const char* name;
    int priority;
  };
  for (const Case& c : {Case{"TstWbA", 5}, Case{"TstWbB", 1000}, Case{"TstWbC", 1000}, Case{"TstWbGhost", 1000}})
    EXPECT_EQ(Add(c.name)->GetPriority(), c.priority) << c.name;
  auto* direct = new ZEMCmdWorkbench(ZEMString("TstWbA"), ZEMCmdAccess::Declared);
  EXPECT_EQ(direct->GetPriority(), 1000) << "only placeholders read the resource";
  direct->Release();
}

// Toolbars that record what their views were asked.
class RecordingToolbar : public ZEMCmdContainer {
public:
  RecordingToolbar(const char* name, std::vector<std::string>& log)
      : ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared), _log(log) {}
  int FillViews(ZEMDialog*) override {
    _log.push_back("fill " + GetName().str());
    return 1;
  }
  void ClearViews(int mode) override { _log.push_back("clear " + GetName().str() + " " + std::to_string(mode)); }

private:
  std::vector<std::string>& _log;
};

TEST_F(WorkbenchTest, ClearingViewsSparesTheStatusToolbar) {
  std::vector<std::string> log;
  auto* workbench = new ZEMCmdWorkbench(ZEMString("ViewsWb"), ZEMCmdAccess::Declared);
  Children(workbench, {new RecordingToolbar("Tools", log), new RecordingToolbar("ZEMAfrStatusToolbar", log),
                       new RecordingToolbar("More", log)});
  EXPECT_EQ(workbench->FillViews(nullptr), 3);
  log.clear();
  workbench->ClearViews(1);
  EXPECT_EQ(log, (Strings{"clear Tools 1", "clear More 1"}));
  workbench->Release();
}

}  // namespace

namespace {

struct Installed {
  ZEMFrmEditor* editor;
  std::string topic;
  ZEMBaseUnknown* defaultSet;
  ZEMBaseUnknown* finalSet;
};
std::vector<Installed> installed;
void RecordInstall(ZEMFrmEditor* editor, const ZEMString& topic, ZEMBaseUnknown* defaultSet, ZEMBaseUnknown* finalSet) {
  installed.push_back(Installed{editor, topic.str(), defaultSet, finalSet});
}

// Any component stands for a command set.
ZEMBaseUnknown* NewSet() { return new ZEMCmdContainer(ZEMString("Set"), ZEMCmdAccess::Dynamic); }

// After a workbench declared its headers, the command set waiting for the
// current workshop is installed; one waiting for another workshop keeps
// waiting, and one of a closed editor is dropped.
TEST_F(WorkbenchTest, APendingCommandSetWaitsForItsOwnWorkshop) {
  installed.clear();
  ZEMCmdWorkbenchLoader::SetCommandSetInstaller(&RecordInstall);
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  auto* editor = new ZEMFrmEditor();
  auto* closed = new ZEMFrmEditor();
  Context()->AddEditor(editor);
  Context()->AddEditor(closed);
  ZEMBaseUnknown* other = NewSet();
  ZEMBaseUnknown* mine = NewSet();
  ZEMBaseUnknown* mineFinal = NewSet();
  ZEMBaseUnknown* orphan = NewSet();
  ZEMWeakRef<ZEMBaseUnknown> mineRef(mine);
  ZEMWeakRef<ZEMBaseUnknown> orphanRef(orphan);
  ZEMCmdWorkbenchLoader::AddPendingCommandSet(ZEMString("Other"), editor, ZEMString("OtherWs"), other, nullptr);
  ZEMCmdWorkbenchLoader::AddPendingCommandSet(ZEMString("Closed"), closed, ZEMString("TstWbWs"), orphan, nullptr);
  ZEMCmdWorkbenchLoader::AddPendingCommandSet(ZEMString("Mine"), editor, ZEMString("TstWbWs"), mine, mineFinal);
  for (ZEMBaseUnknown* set : {other, mine, mineFinal, orphan}) set->Release();
  ZEMCommandDeletion(closed);
  ZEMEventLoop::Get().RunUntilIdle();

  workshop->SetCurrentWorkbench(ZEMString("TstWbB"));
  ASSERT_EQ(installed.size(), 1u);
  EXPECT_EQ(installed[0].editor, editor);
  EXPECT_EQ(installed[0].topic, "Mine");
  EXPECT_EQ(installed[0].defaultSet, mine);
  EXPECT_EQ(installed[0].finalSet, mineFinal);
  EXPECT_FALSE(mineRef) << "its sets released once handed over";
  EXPECT_FALSE(orphanRef) << "the closed editor's entry is dropped";
  EXPECT_EQ(ZEMCmdWorkbenchLoader::GetPendingCommandSetCount(), 1) << "the other workshop's set still waits";

  workshop->SetCurrentWorkbench(ZEMString("TstWbC"));
  EXPECT_EQ(installed.size(), 1u);
  ZEMCmdWorkbenchLoader::ClearPendingCommandSets();
  ZEMCmdWorkbenchLoader::SetCommandSetInstaller(nullptr);
  Context()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
}

}  // namespace

namespace {

// A copy keeps the attributes, the tree and a copy of the menu, never the
// loader; a placeholder is copied as the workbench it loaded.
TEST_F(LoadingTest, ACopyOfAWorkbenchIsAWorkbenchWithItsAttributesAndMenu) {
  ZEMCmdWorkbench* a = Add("TstWbA");
  a->GetLoader()->EnsureLoaded();
  a->SetPriority(3);
  a->SetToolbarsExclusive();
  ZEMCmdAccess* copied = a->Clone(1, nullptr);
  auto* copy = dynamic_cast<ZEMCmdWorkbench*>(copied);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->IsA(), "ZEMCmdWorkbench");
  EXPECT_EQ(copy->GetName(), "TstWbATree");
  EXPECT_EQ(copy->GetLoader(), nullptr);
  EXPECT_EQ(copy->GetPriority(), 3);
  EXPECT_EQ(copy->GetToolbarsExclusivity(), 1);
  EXPECT_EQ(copy->GetCustomIID(IID_ZEMIWorkbench), IID_ZEMIWorkbenchInitialization) << "the substitutions too";
  EXPECT_EQ(Names(copy->GetChild()), "TstWbATools");
  ASSERT_NE(copy->GetMenu(), nullptr);
  EXPECT_NE(copy->GetMenu(), Loaded(a)->GetMenu());
  EXPECT_EQ(DumpBar(copy->GetMenu()), "EDIT(TstWbAItem)");
  copied->Release();
}

// Saving the clone of a workshop (before a user workbench goes in) keeps a
// workshop copy behind it; the chain's workshop of that name is unchanged.
TEST_F(WorkbenchTest, AUserWorkbenchLeavesTheBuiltWorkshopBehindAsAWorkshop) {
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  ASSERT_NE(CreateUserWorkbench(ZEMString("MyWb"), ZEMUnicodeString(u"Mine"), nullptr, nullptr), nullptr);
  EXPECT_EQ(workshop->GetPersistence(), ZEMCmdAccess::User);
  ZEMCmdAccess* saved = workshop->GetNext();
  ASSERT_NE(saved, nullptr);
  EXPECT_STREQ(saved->IsA(), "ZEMCmdWorkshop");
  EXPECT_EQ(saved->GetName(), "TstWbWs");
  EXPECT_NE(saved->GetPersistence(), ZEMCmdAccess::User);
  EXPECT_EQ(Letter()->GetWorkshop(ZEMString("TstWbWs")), workshop);
  auto* savedWorkshop = dynamic_cast<ZEMCmdWorkshop*>(saved);
  ASSERT_NE(savedWorkshop, nullptr);
  EXPECT_EQ(Names(savedWorkshop->GetWorkbench()), "TstWbATree") << "the loaded first workbench, copied";
  EXPECT_EQ(DumpBar(savedWorkshop->GetMenu()), "FILE(TstWbWsItem)");
}

// A copy of a workshop (the saved one, and the one the frame stores) holds
// every loaded workbench, also past one not loaded, and one the user changed
// through its placeholder is his in the copy: storing keeps only his.
TEST_F(LoadingTest, AWorkshopCopyHoldsTheLoadedWorkbenchesWithTheUsersMarked) {
  ZEMCmdWorkbench* a = Add("TstWbA");
  Add("TstWbB");
  ZEMCmdWorkbench* c = Add("TstWbC");
  a->GetLoader()->EnsureLoaded();
  c->GetLoader()->EnsureLoaded();
  c->SetPersistence(ZEMCmdAccess::User);
  ZEMCmdAccess* copied = _workshop->Clone(1, nullptr);
  auto* copy = dynamic_cast<ZEMCmdWorkshop*>(copied);
  ASSERT_NE(copy, nullptr);
  ZEMCmdAccess* first = copy->GetWorkbench();
  EXPECT_EQ(Names(first), "TstWbATree TstWbCTree");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetNext(), nullptr);
  EXPECT_NE(first->GetPersistence(), ZEMCmdAccess::User);
  EXPECT_EQ(first->GetNext()->GetPersistence(), ZEMCmdAccess::User);
  EXPECT_NE(Loaded(c)->GetPersistence(), ZEMCmdAccess::User) << "the loaded form itself is left as it was";
  copied->Release();
}

// Merging into a placeholder works on its loaded workbench; one that
// cannot load (no factory) takes the tree and menu itself.
TEST_F(LoadingTest, MergingIntoAPlaceholderGoesToItsLoadedWorkbench) {
  ZEMCmdWorkbench* a = Add("TstWbA");
  ZEMCmdWorkbench* ghost = Add("TstWbGhost");
  a->GetLoader()->EnsureLoaded();
  ASSERT_NE(Loaded(a), nullptr);
  for (ZEMCmdWorkbench* target : {a, ghost}) {
    auto* stored = new ZEMCmdWorkbench(target->GetName(), ZEMCmdAccess::User);
    Children(stored, {Menu("Mine")});
    auto* storedMenu = Menu("StoredMenu");
    Children(storedMenu, {Menu("TOOLS", {"Options"})});
    EXPECT_EQ(stored->SetMenu(storedMenu), S_OK);
    target->Merge(stored);
    EXPECT_EQ(stored->GetChild(), nullptr);
    EXPECT_EQ(stored->GetMenu(), nullptr);
    stored->Release();
  }
  EXPECT_EQ(Names(Loaded(a)->GetChild()), "TstWbATools Mine");
  EXPECT_EQ(DumpBar(Loaded(a)->GetMenu()), "EDIT(TstWbAItem) TOOLS(Options)");
  EXPECT_EQ(Names(ghost->GetChild()), "Mine");
  EXPECT_EQ(DumpBar(ghost->GetMenu()), "TOOLS(Options)");
}

// The user's stored trees of workbenches that do not load this time (the
// placeholder's module is missing) or that the workshop no longer declares
// are in the copy the frame stores, as the user's and unchanged, beside the
// loaded ones; a placeholder neither loaded nor customised is not.
TEST_F(LoadingTest, AStoredTreeOfAWorkbenchThatDidNotLoadGoesIntoTheStoredCopy) {
  ZEMCmdWorkbench* ghost = Add("TstWbGhost");
  ZEMCmdWorkbench* a = Add("TstWbA");
  Add("TstWbB");
  a->GetLoader()->EnsureLoaded();
  auto* stored = new ZEMCmdWorkshop(ZEMString("LoadWs"), ZEMCmdAccess::User);
  auto* ghostTree = new ZEMCmdWorkbench(ZEMString("TstWbGhost"), ZEMCmdAccess::User);
  // Read back from the settings, every node is the user's.
  ZEMCmdContainer* mine = Menu("Mine", {}, ZEMCmdAccess::User);
  Children(mine, {new ZEMCmdStarter(ZEMString("Zoom"), ZEMCmdAccess::User)});
  Children(ghostTree, {mine});
  auto* goneTree = new ZEMCmdWorkbench(ZEMString("TstWbGone"), ZEMCmdAccess::User);
  Children(goneTree, {Menu("Kept", {}, ZEMCmdAccess::User)});
  ASSERT_EQ(ghostTree->SetNext(goneTree), S_OK);
  stored->SetWorkbench(ghostTree);
  _workshop->Merge(stored);
  stored->Release();

  ZEMCmdAccess* copied = _workshop->Clone(0, nullptr);
  // As the frame filters what it stores.
  copied->FilterPersistence(ZEMCmdAccess::Dynamic, 0, -1);
  copied->FilterPersistence(ZEMCmdAccess::User, 1, 1);
  auto* copy = dynamic_cast<ZEMCmdWorkshop*>(copied);
  ASSERT_NE(copy, nullptr);
  ZEMCmdAccess* first = copy->GetWorkbench();
  EXPECT_EQ(Names(first), "TstWbGhost TstWbGone");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetNext(), nullptr);
  EXPECT_EQ(Names(first->GetChild()), "Mine");
  EXPECT_EQ(Names(first->GetChild()->GetChild()), "Zoom");
  EXPECT_EQ(Names(first->GetNext()->GetChild()), "Kept");
  EXPECT_EQ(Names(ghost->GetChild()), "Mine") << "the session's placeholder keeps the tree too";
  copied->Release();
}

}  // namespace
