// Merging the user's stored customisation into workshops and workbenches,
// workbench titles from their catalogues, and the developer dumps.
#include <string>
#include <vector>

#include "WbTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// No frame: a built node saving its clone then touches nothing but itself.
class MergeTest : public WorkbenchTest {
protected:
  MergeTest() : WorkbenchTest(false) {}
};

// A workbench with toolbars of those names.
ZEMCmdWorkbench* Bench(const std::string& name, const Strings& toolbars, ZEMCmdAccess::Persistence persistence) {
  auto* workbench = new ZEMCmdWorkbench(ZEMString(name.c_str()), persistence);
  std::vector<ZEMCmdAccess*> nodes;
  for (const std::string& toolbar : toolbars) nodes.push_back(Menu(toolbar));
  // Each toolbar is a container without entries, since the merge tests compare toolbars by name
  // alone.
  Children(workbench, nodes);
  return workbench;
}

// "A[0](ATb AMine) B[1](BTb)": name, persistence and toolbars of a chain.
std::string Chain(const ZEMCmdAccess* first) {
  // The number in brackets is the persistence: 1 for a node declared by code, 0 for one of the
  // user. A saved clone shows up as a second node of the same name right behind the first.
  std::string text;
  for (const ZEMCmdAccess* node = first; node; node = node->GetNext()) {
    if (!text.empty()) text += " ";
    text += node->GetName().str() + "[" + std::to_string(node->GetPersistence()) + "](" + Names(node->GetChild()) + ")";
  }
  return text;
}

// Cuts the next word out of a list separated by single blanks and moves the position behind it.
// For "A C" the first call returns "A" and sets the position to 2; the second finds no blank,
// returns "C" and sets it to 3, the length, which ends the caller's loop. Two blanks in a row
// would yield an empty name.
std::string Split(const std::string& names, std::size_t& at) {
  const std::size_t space = names.find(' ', at);
  std::string word = names.substr(at, space == std::string::npos ? std::string::npos : space - at);
  at = space == std::string::npos ? names.size() : space + 1;
  return word;
}

// A workshop "Ws" whose chain holds a workbench per name, each with a
// toolbar "<name><suffix>"; the workbenches are built by code.
ZEMCmdWorkshop* Workshop(const std::string& names, const char* suffix, ZEMCmdAccess::Persistence persistence) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("Ws"), persistence);
  ZEMCmdAccess* last = nullptr;
  // The loop has no step of its own because Split advances the position. An empty list of names
  // skips it and leaves a workshop without workbenches.
  for (std::size_t at = 0; at < names.size();) {
    const std::string name = Split(names, at);
    ZEMCmdWorkbench* workbench = Bench(name, {name + suffix}, ZEMCmdAccess::Declared);
    // The first workbench is given to the workshop, the later ones are linked behind their
    // predecessor, so the chain keeps the order of the names.
    if (last) EXPECT_EQ(last->SetNext(workbench), S_OK);
    else workshop->SetWorkbench(workbench);
    last = workbench;
  }
  return workshop;
}

// Merging a stored workshop: same-named workbenches merge (a built one
// keeps its clone behind it), the stored ones left over join the end as
// the user's, and the stored workshop is left with nothing.
TEST_F(MergeTest, AStoredWorkshopMergesIntoTheWorkbenchesOfTheSameNameAndAddsTheOthers) {
  struct Case {
    const char* mine;
    const char* stored;
    const char* chain;
  };
  // For "A B" and stored "A C", A takes AMine, becomes the user's and gets its old state behind it
  // as A[1]; B has no partner and stays as built; C is added at the end with persistence 0. The
  // last row shows that the stored order does not matter: A is merged in place and B still goes to
  // the end.
  const Case cases[] = {
      {"A B", "A C", "A[0](ATb AMine) A[1](ATb) B[1](BTb) C[0](CMine)"},
      {"A B", "B", "A[1](ATb) B[0](BTb BMine) B[1](BTb)"},
      {"", "C D", "C[0](CMine) D[0](DMine)"},
      {"A", "", "A[1](ATb)"},
      {"A", "B A", "A[0](ATb AMine) A[1](ATb) B[0](BMine)"},
  };
  for (const Case& c : cases) {
    // The suffixes tell the origin of a toolbar: "ATb" was built, "AMine" came from the stored
    // workshop.
    ZEMCmdWorkshop* mine = Workshop(c.mine, "Tb", ZEMCmdAccess::Declared);
    ZEMCmdWorkshop* stored = Workshop(c.stored, "Mine", ZEMCmdAccess::User);
    Children(mine, {Menu("WsTools")});
    Children(stored, {Menu("WsMine")});
    mine->Merge(stored);
    EXPECT_EQ(Chain(mine->GetWorkbench()), c.chain) << c.mine << " + " << c.stored;
    // The clone stands behind the workshop itself and holds WsTools alone, which is the state
    // before the merge.
    EXPECT_EQ(Chain(mine), "Ws[0](WsTools WsMine) Ws[1](WsTools)") << "the workshop keeps its built clone";
    // Merging moves the nodes instead of copying them. The stored workshop must let go of them, as
    // it is released below while its former nodes live on in the other one.
    EXPECT_EQ(stored->GetWorkbench(), nullptr);
    EXPECT_EQ(stored->GetChild(), nullptr);
    mine->Merge(static_cast<ZEMCmdWorkshop*>(nullptr));
    EXPECT_EQ(Chain(mine->GetWorkbench()), c.chain) << "merging nothing changes nothing";
    stored->Release();
    mine->Release();
  }
}

// The menu of the merged workbench: moved when the target has none,
// merged (the stored top menus replacing same-named ones) otherwise; the
// source keeps no menu either way.
TEST_F(MergeTest, AWorkbenchTakesOrMergesTheMenuOfTheOneMergedIntoIt) {
  struct Case {
    bool targetMenu;
    bool sourceMenu;
    const char* menu;
  };
  // In the third row the target has EDIT(Cut) and FILE(Open), the source EDIT(Mine) and
  // TOOLS(Options). EDIT is replaced as a whole, so Cut is gone; FILE stays and TOOLS is added. In
  // the last row the source brings no menu and the target keeps its own.
  const Case cases[] = {
      {false, false, "<none>"},
      {false, true, "EDIT(Mine) TOOLS(Options)"},
      {true, true, "EDIT(Mine) FILE(Open) TOOLS(Options)"},
      {true, false, "EDIT(Cut) FILE(Open)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.targetMenu ? "menu" : "no menu") + " <- " + (c.sourceMenu ? "menu" : "no menu"));
    // Both workbenches are the user's, so the merge has no built state to save; the missing
    // successor checked below depends on this.
    ZEMCmdWorkbench* target = Bench("A", {"ATb"}, ZEMCmdAccess::User);
    ZEMCmdWorkbench* source = Bench("A", {"AMine"}, ZEMCmdAccess::User);
    if (c.targetMenu) {
      auto* menu = Menu("AMenu");
      Children(menu, {Menu("EDIT", {"Cut"}), Menu("FILE", {"Open"})});
      EXPECT_EQ(target->SetMenu(menu), S_OK);
    }
    // Remembered so that the menu's address can be compared after the merge. When the target
    // already had a menu, the two are merged and no such identity is expected.
    ZEMCmdContainer* moved = nullptr;
    if (c.sourceMenu) {
      moved = Menu("AMineMenu");
      Children(moved, {Menu("EDIT", {"Mine"}), Menu("TOOLS", {"Options"})});
      EXPECT_EQ(source->SetMenu(moved), S_OK);
    }
    target->Merge(source);
    EXPECT_EQ(Names(target->GetChild()), "ATb AMine");
    EXPECT_EQ(target->GetMenu() ? DumpBar(target->GetMenu()) : "<none>", c.menu);
    if (moved && !c.targetMenu) {
      EXPECT_EQ(target->GetMenu(), moved) << "moved, not copied";
    }
    EXPECT_EQ(source->GetMenu(), nullptr);
    EXPECT_EQ(source->GetChild(), nullptr);
    EXPECT_EQ(target->GetNext(), nullptr) << "a user workbench saves no clone";
    source->Release();
    target->Release();
  }
}

// A workbench without a title of its own takes "<customer name>.Title" of
// the catalogue named after it, whether it is current or not.
TEST_F(MergeTest, AWorkbenchTitleComesFromTheCatalogueNamedAfterIt) {
  // One catalogue with two titles: the key is formed from the customer name if there is one and
  // from the workbench's name if not, while the catalogue is picked by the workbench's name in
  // both cases.
  WriteMsgCatalog("TstTitled", "TstTitled.Title = \"Sketching\";\nShown.Title = \"Shown bench\";\n");
  WriteMsgCatalog("TstEmpty", "TstEmpty.Title = \"\";\n");
  struct Case {
    const char* name;
    const char* customer;
    const char* own;
    bool placeholder;
    const char* title;
  };
  // A title of its own wins over the catalogue. Where the key is missing, as for "Nobody", the
  // title is empty or there is no catalogue, the workbench's name is the answer. The placeholder
  // finds its title without being loaded.
  const Case cases[] = {
      {"TstTitled", nullptr, nullptr, false, "Sketching"},
      {"TstTitled", "Shown", nullptr, false, "Shown bench"},
      {"TstTitled", "Nobody", nullptr, false, "TstTitled"},
      {"TstTitled", nullptr, "Mine", false, "Mine"},
      {"TstTitled", nullptr, nullptr, true, "Sketching"},
      {"TstEmpty", nullptr, nullptr, false, "TstEmpty"},
      {"TstNoCatalogue", nullptr, nullptr, false, "TstNoCatalogue"},
  };
  for (const Case& c : cases) {
    ZEMCmdWorkbench* workbench = c.placeholder ? new ZEMCmdWorkbench(ZEMString(c.name), nullptr)
                                               : new ZEMCmdWorkbench(ZEMString(c.name), ZEMCmdAccess::Declared);
    if (c.customer) workbench->SetCustomerName(ZEMString(c.customer));
    if (c.own) workbench->SetTitle(ZEMUnicodeString::FromUTF8(c.own), 0);
    EXPECT_EQ(workbench->GetTitle().ToUTF8(), c.title) << c.name << " " << (c.customer ? c.customer : "");
    // The first call may not change what the second one sees, for a title that was found as well
    // as for the fallback to the name.
    EXPECT_EQ(workbench->GetTitle().ToUTF8(), c.title) << "asked again";
    workbench->Release();
  }
}

// The developer dumps on standard output: a workshop with its
// configurations, a workbench chain with the menus, and the single forms.
class DumpTest : public MergeTest {
protected:
  // Builds the chain Ws, Ws2, where Ws holds the workbenches A and B. Only A has a menu, and B and
  // Ws2 are made the user's, so that the dumps can show both kinds of node and both the presence
  // and the absence of a menu.
  DumpTest() {
    _workshop = Workshop("A B", "Tb", ZEMCmdAccess::Declared);
    Children(_workshop, {Menu("WsTools")});
    ZEMCmdWorkbench* a = _workshop->GetWorkbench();
    auto* menu = Menu("AMenu");
    Children(menu, {Menu("EDIT", {"Cut"})});
    EXPECT_EQ(a->SetMenu(menu), S_OK);
    a->GetNext()->SetPersistence(ZEMCmdAccess::User);
    _next = new ZEMCmdWorkshop(ZEMString("Ws2"), ZEMCmdAccess::User);
    EXPECT_EQ(_workshop->SetNext(_next), S_OK);
  }
  // Releases the head of the chain only; _next was handed to it through SetNext and is not
  // released separately.
  ~DumpTest() override { _workshop->Release(); }

  // Captures what a dump in Print mode writes to standard output. With single set to 1 the node
  // and its children are dumped, with 0 also its successors, configurations and menus.
  static std::string Printed(const ZEMCmdAccess* node, int single) {
    testing::internal::CaptureStdout();
    node->FlatDump(ZEMCmdAccess::Print, single);
    return testing::internal::GetCapturedStdout();
  }

  ZEMCmdWorkshop* _workshop = nullptr;
  ZEMCmdWorkshop* _next = nullptr;
};

TEST_F(DumpTest, DumpsShowWorkshopsConfigurationsAndMenusInOrder) {
  ZEMCmdWorkbench* a = _workshop->GetWorkbench();
  const ZEMCmdAccess* b = a->GetNext();
  // The parts in inOrder have to appear one after the other; those in absent must not appear
  // anywhere in the text.
  struct Case {
    const char* what;
    const ZEMCmdAccess* node;
    int single;
    Strings inOrder;
    Strings absent;
  };
  // Declared nodes print their class in round brackets, user ones in square brackets, as in
  // "B[ZEMCmdWorkbench]". A menu is printed before the workbench it belongs to. B has no menu and
  // Ws2 no workbenches, so neither may get a heading.
  const Case cases[] = {
      {"workshop chain", _workshop, 0,
       {"Ws(ZEMCmdWorkshop) \n", "WsTools(ZEMCmdContainer) \n", "===== configurations for Ws(ZEMCmdWorkshop) :\n",
        "\n========== menu for A(ZEMCmdWorkbench) :\nAMenu(ZEMCmdContainer) \n", "Cut(ZEMCmdStarter) \n",
        "A(ZEMCmdWorkbench) \n", "ATb(ZEMCmdContainer) \n", "B[ZEMCmdWorkbench] \n", "Ws2[ZEMCmdWorkshop] \n"},
       {"menu for B", "configurations for Ws2"}},
      {"workshop alone", _workshop, 1, {"Ws(ZEMCmdWorkshop) \n", "WsTools(ZEMCmdContainer) \n"},
       {"configurations", "A(ZEMCmdWorkbench)", "Ws2"}},
      {"workbench chain", a, 0, {"menu for A(ZEMCmdWorkbench) :\n", "A(ZEMCmdWorkbench) \n", "B[ZEMCmdWorkbench] \n"},
       {"Ws"}},
      {"workbench alone", a, 1, {"A(ZEMCmdWorkbench) \n", "ATb(ZEMCmdContainer) \n"}, {"menu for", "AMenu", "B["}},
  };
  for (const Case& c : cases) {
    const std::string text = Printed(c.node, c.single);
    // Each search starts behind the previous match, so a part that appears too early counts as
    // missing. After a miss the position stays where it was, and the remaining parts are still
    // checked.
    std::size_t at = 0;
    for (const std::string& part : c.inOrder) {
      const std::size_t found = text.find(part, at);
      EXPECT_NE(found, std::string::npos) << c.what << ": missing or out of order: " << part << "\n" << text;
      if (found != std::string::npos) at = found + part.size();
    }
    for (const std::string& part : c.absent)
      EXPECT_EQ(text.find(part), std::string::npos) << c.what << ": " << part << "\n" << text;
  }
  // The one comparison of a whole dump, which pins down the blank lines and the "under" heading
  // that the searches above pass over.
  EXPECT_EQ(Printed(b, 1), "B[ZEMCmdWorkbench] \n\n=================== underB\nBTb(ZEMCmdContainer) \n\n");
}

TEST_F(DumpTest, TraceDumpsWriteNothingOnStandardOutput) {
  // The casts give both pointers the same type, without which the braced list could not be
  // deduced.
  for (const ZEMCmdAccess* node : {static_cast<const ZEMCmdAccess*>(_workshop),
                                   static_cast<const ZEMCmdAccess*>(_workshop->GetWorkbench())})
    for (ZEMCmdAccess::DumpMode mode : {ZEMCmdAccess::Trace, ZEMCmdAccess::TraceAddresses}) {
      // Capturing starts anew for each mode, so a failure names the node and the mode that wrote
      // the text.
      testing::internal::CaptureStdout();
      node->FlatDump(mode, 0);
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << node->GetName().str() << " " << mode;
    }
}

}  // namespace
