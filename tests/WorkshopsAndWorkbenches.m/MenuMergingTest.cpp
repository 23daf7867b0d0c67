/*
 * Builds small menu trees, merges a workbench's menu into a menu bar with InsertMenus and takes it
 * out again with ExtractMenus, comparing both sides as text such as "EDIT(Undo A B)". The fixture
 * holds one bar and one workbench, and each test fills them through SetBar and SetWorkbenchMenu
 * before merging. The persistence mark put on the workbench's tree is what later tells extraction
 * which nodes to take back, so the level given to MakeLocal and the one given to ExtractMenus
 * belong together. Anchors, the names of the nodes to stand before, carry positions from one merge
 * to the next.
 */
#include <functional>

#include "WbTestSupport.h"

namespace {

// A workbench built directly, its menu made configuration-local as loading
// makes it, merged into a menu bar of the frame's kind.
class MenuMergingTest : public WorkbenchTest {
protected:
  MenuMergingTest() : _bar(Menu("Bar")), _workbench(new ZEMCmdWorkbench(ZEMString("MergeWb"), ZEMCmdAccess::Declared)) {}
  // Releases the fixture's own reference to each object. A test that replaces _bar or _workbench
  // has to release the old one first and leave a valid pointer here.
  ~MenuMergingTest() override {
    _workbench->Release();
    _bar->Release();
  }
  void SetBar(const std::vector<ZEMCmdAccess*>& menus) { Children(_bar, menus); }
  // The tree is completed before it is marked, and the Configuration mark is the level the tests
  // later hand to ExtractMenus. A failed ASSERT_EQ returns from this helper only, so the calling
  // test would go on.
  void SetWorkbenchMenu(const std::vector<ZEMCmdAccess*>& menus) {
    ZEMCmdContainer* menu = Menu("MergeWbMenu");
    Children(menu, menus);
    menu->MakeLocal(ZEMCmdAccess::Configuration);
    ASSERT_EQ(_workbench->SetMenu(menu), S_OK);
  }
  std::string WorkbenchMenu() const { return DumpBar(_workbench->GetMenu()); }
  ZEMCmdContainer* _bar;
  ZEMCmdWorkbench* _workbench;
};

TEST_F(MenuMergingTest, InsertionPutsItemsAtTheirAnchorsAndExtractionTakesThemBack) {
  struct Case {
    const char* what;
    // The bar and the menu are functions, not ready trees, because the nodes are taken over when
    // they are linked; each row makes its nodes only when the loop reaches it.
    std::function<std::vector<ZEMCmdAccess*>()> bar;
    std::function<std::vector<ZEMCmdAccess*>()> menu;
    const char* inserted;
    const char* extracted;
    const char* menuAfter;
  };
  for (const Case& c : {
           Case{"items without anchor go at the end of EDIT",
                [] { return std::vector<ZEMCmdAccess*>{Menu("FILE", {"Open", "EXIT"}), Menu("EDIT", {"Undo"})}; },
                [] { return std::vector<ZEMCmdAccess*>{Menu("EDIT", {"A", "B"})}; },
                "FILE(Open EXIT) EDIT(Undo A B)", "FILE(Open EXIT) EDIT(Undo)", "EDIT(A B)"},
           Case{"items without anchor go before EXIT in FILE",
                [] { return std::vector<ZEMCmdAccess*>{Menu("FILE", {"Open", "EXIT"})}; },
                [] { return std::vector<ZEMCmdAccess*>{Menu("FILE", {"New", "Save"})}; },
                "FILE(Open New Save EXIT)", "FILE(Open EXIT)", "FILE(New Save)"},
           Case{"runs of anchored items go before their anchors",
                [] { return std::vector<ZEMCmdAccess*>{Menu("EDIT", {"Undo", "Redo", "Paste"})}; },
                [] {
                  ZEMCmdContainer* edit = Menu("EDIT");
                  // A and B share the anchor Redo and keep their order before it, C goes before
                  // Paste, and D, which has no anchor, ends up last.
                  Children(edit, {Item("A", "Redo"), Item("B", "Redo"), Item("C", "Paste"), Item("D")});
                  return std::vector<ZEMCmdAccess*>{edit};
                },
                "EDIT(Undo A B Redo C Paste D)", "EDIT(Undo Redo Paste)", "EDIT(A B C D)"},
           Case{"a menu only the workbench has goes before its anchor and leaves with it",
                [] {
                  return std::vector<ZEMCmdAccess*>{Menu("FILE", {"EXIT"}), Menu("EDIT", {"Undo"}),
                                                    Menu("WINDOW", {"Cascade"})};
                },
                [] {
                  ZEMCmdContainer* tools = Menu("TOOLS", {"Options"});
                  // The anchor sits on the menu itself, so it is TOOLS as a whole that lands
                  // between EDIT and WINDOW, not its items.
                  tools->SetAnchorName(ZEMString("WINDOW"));
                  return std::vector<ZEMCmdAccess*>{tools};
                },
                "FILE(EXIT) EDIT(Undo) TOOLS(Options) WINDOW(Cascade)", "FILE(EXIT) EDIT(Undo) WINDOW(Cascade)",
                "TOOLS(Options)"},
           Case{"without anchor a new menu goes before the next menu of the workbench",
                [] { return std::vector<ZEMCmdAccess*>{Menu("EDIT", {"Undo"}), Menu("WINDOW", {"Cascade"})}; },
                [] { return std::vector<ZEMCmdAccess*>{Menu("TOOLS", {"Options"}), Menu("WINDOW", {"Tile"})}; },
                "EDIT(Undo) TOOLS(Options) WINDOW(Cascade Tile)", "EDIT(Undo) WINDOW(Cascade)",
                "TOOLS(Options) WINDOW(Tile)"},
           Case{"a menu without items still makes the menu, which then leaves",
                [] { return std::vector<ZEMCmdAccess*>{Menu("EDIT", {"Undo"})}; },
                [] { return std::vector<ZEMCmdAccess*>{Menu("EMPTY")}; }, "EDIT(Undo) EMPTY()", "EDIT(Undo)",
                "EMPTY()"},
       }) {
    // The row before ends with its menus inserted, so both objects are made anew; otherwise its
    // items would show up in this row's dumps.
    _bar->Release();
    _bar = Menu("Bar");
    _workbench->Release();
    _workbench = new ZEMCmdWorkbench(ZEMString("MergeWb"), ZEMCmdAccess::Declared);
    SetBar(c.bar());
    SetWorkbenchMenu(c.menu());
    _workbench->InsertMenus(_bar);
    EXPECT_EQ(DumpBar(_bar), c.inserted) << c.what;
    // The workbench still has its full menu while the bar shows the items too, so the bar must
    // have received nodes of its own.
    EXPECT_EQ(WorkbenchMenu(), c.menuAfter) << c.what << ": insertion copies";
    _workbench->ExtractMenus(_bar, ZEMCmdAccess::Configuration);
    EXPECT_EQ(DumpBar(_bar), c.extracted) << c.what;
    EXPECT_EQ(WorkbenchMenu(), c.menuAfter) << c.what;
    // A second insertion shows that the extracted tree kept the anchors as well as the names: had
    // A lost its anchor Redo, it would now come out after Paste.
    _workbench->InsertMenus(_bar);
    EXPECT_EQ(DumpBar(_bar), c.inserted) << c.what << ": the same again";
  }
}

// An item the user moved in the menu bar comes back where the user put it:
// extraction anchors it to the item that followed it.
TEST_F(MenuMergingTest, AMovedItemIsAnchoredToTheItemThatFollowsIt) {
  SetBar({Menu("EDIT", {"Undo", "Redo"})});
  SetWorkbenchMenu({Menu("EDIT", {"A"})});
  _workbench->InsertMenus(_bar);
  // A has no anchor yet and therefore starts at the end, behind Redo.
  ASSERT_EQ(DumpBar(_bar), "EDIT(Undo Redo A)");
  // The user drags A before Redo.
  auto* edit = static_cast<ZEMCmdContainer*>(_bar->GetChild(ZEMString("EDIT")));
  ZEMCmdAccess* a = edit->GetChild(ZEMString("A"));
  ZEMCmdAccess* redo = edit->GetChild(ZEMString("Redo"));
  a->AddRef();
  // The chain Undo, Redo, A is cut from its end: first A comes off Redo, then Redo off Undo.
  // Adding A and then Redo at the end gives Undo, A, Redo.
  redo->SetNext(nullptr);
  a->Release();
  redo->AddRef();
  edit->GetChild()->SetNext(nullptr);
  redo->Release();
  ASSERT_EQ(edit->AddChild(a, nullptr), S_OK);
  ASSERT_EQ(edit->AddChild(redo, nullptr), S_OK);
  ASSERT_EQ(DumpBar(_bar), "EDIT(Undo A Redo)");

  _workbench->ExtractMenus(_bar, ZEMCmdAccess::Configuration);
  EXPECT_EQ(DumpBar(_bar), "EDIT(Undo Redo)");
  // The workbench's menu is read again after the extraction, down to the first item of its first
  // menu, which is A.
  ZEMCmdAccess* back = static_cast<ZEMCmdContainer*>(_workbench->GetMenu()->GetChild())->GetChild();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetAnchorName(), "Redo");
  // The new anchor decides the place now: A goes before Redo, where the first insertion had put it
  // last.
  _workbench->InsertMenus(_bar);
  EXPECT_EQ(DumpBar(_bar), "EDIT(Undo A Redo)");
}

TEST_F(MenuMergingTest, ExtractionWithoutLocalItemsLeavesTheMenuAlone) {
  SetBar({Menu("EDIT", {"Undo"})});
  SetWorkbenchMenu({Menu("EDIT", {"A"})});
  // The pointers are kept because a tree rebuilt with the same names would give the same dump;
  // only comparing addresses shows that nothing was replaced.
  ZEMCmdContainer* own = _workbench->GetMenu();
  ZEMCmdAccess* ownEdit = own->GetChild();
  // Nothing was inserted before this call, so the bar has no node with the Configuration mark to
  // take out.
  _workbench->ExtractMenus(_bar, ZEMCmdAccess::Configuration);
  EXPECT_EQ(DumpBar(_bar), "EDIT(Undo)");
  EXPECT_EQ(_workbench->GetMenu(), own);
  EXPECT_EQ(own->GetChild(), ownEdit) << "untouched";
  EXPECT_EQ(WorkbenchMenu(), "EDIT(A)");
}

TEST_F(MenuMergingTest, AWorkbenchWithoutMenuGetsOneAtItsFirstExtraction) {
  SetBar({Menu("EDIT", {"Undo"})});
  ZEMCmdContainer* edit = static_cast<ZEMCmdContainer*>(_bar->GetChild());
  ZEMCmdStarter* mine = Item("Mine");
  // Only Mine is marked, before it is linked beside Undo. EDIT and Undo stay unmarked and so must
  // remain in the bar.
  mine->MakeLocal(ZEMCmdAccess::Configuration);
  Children(edit, {mine});
  ASSERT_EQ(_workbench->GetMenu(), nullptr);
  _workbench->ExtractMenus(_bar, ZEMCmdAccess::Configuration);
  ASSERT_NE(_workbench->GetMenu(), nullptr);
  // The new menu is named after the workbench, "MergeWb" plus "Menu". In it an EDIT menu is made
  // to hold Mine, while the bar keeps its own EDIT.
  EXPECT_EQ(_workbench->GetMenu()->GetName(), "MergeWbMenu");
  EXPECT_EQ(_workbench->GetMenu()->GetPersistence(), ZEMCmdAccess::User);
  EXPECT_EQ(WorkbenchMenu(), "EDIT(Mine)");
  EXPECT_EQ(DumpBar(_bar), "EDIT(Undo)");
}

// A workshop puts its own menus in, then its current workbench's, and takes
// out both, each by its own mark.
TEST_F(MenuMergingTest, AWorkshopMergesItsMenusAndItsCurrentWorkbenchs) {
  SetBar({Menu("FILE", {"EXIT"}), Menu("EDIT", {"Undo"})});
  SetWorkbenchMenu({Menu("EDIT", {"WbItem"})});
  auto* workshop = new ZEMCmdWorkshop(ZEMString("MergeWs"), ZEMCmdAccess::Declared);
  ZEMCmdContainer* menu = Menu("MergeWsMenu");
  Children(menu, {Menu("FILE", {"WsItem"})});
  // The workshop's tree has the Workshop mark and the workbench's the Configuration mark, which
  // keeps the two sets of items apart once they share a bar.
  menu->MakeLocal(ZEMCmdAccess::Workshop);
  workshop->SetMenu(menu);
  // The workshop's chain gets a reference of its own, so that the fixture's remains for its
  // destructor to release.
  _workbench->AddRef();
  workshop->SetWorkbench(_workbench);
  workshop->SetCurrentWorkbench(_workbench);
  ASSERT_EQ(workshop->GetCurrentWorkbench(), _workbench);

  workshop->InsertMenus(_bar);
  EXPECT_EQ(DumpBar(_bar), "FILE(WsItem EXIT) EDIT(Undo WbItem)");
  // The call names Configuration only, yet WsItem must leave as well and return to the workshop's
  // menu, not to the workbench's.
  workshop->ExtractMenus(_bar, ZEMCmdAccess::Configuration);
  EXPECT_EQ(DumpBar(_bar), "FILE(EXIT) EDIT(Undo)");
  EXPECT_EQ(DumpBar(workshop->GetMenu()), "FILE(WsItem)");
  EXPECT_EQ(WorkbenchMenu(), "EDIT(WbItem)");
  workshop->Release();
}

}  // namespace
