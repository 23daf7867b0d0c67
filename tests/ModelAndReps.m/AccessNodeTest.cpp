// The access node: names, texts from the catalogues, classification,
// events, clones and dumps.
#include <functional>
#include <string>

#include "AccessTestSupport.h"
#include "ZEMCheck.h"

namespace {

// ---------------------------------------------------------------- names

class ModelAndRepsAccessNameTest : public ModelAndRepsFrameAccessTest {};

// The order of the two nodes matters. Making "FileMenu" reads its Access entry and records "File"
// as its alias, so a node made afterwards under "File" comes out as "FileMenu" and keeps "File" as
// its original name.
TEST_F(ModelAndRepsAccessNameTest, AnAliasBecomesTheAccessNameAndTheGivenNameStaysTheOriginal) {
  WriteRscCatalog("GlobalAlias", "FileMenu.Access = \"File\";\n");
  Owned<ZEMCmdAccess> access(Container("FileMenu"));  // enters the alias
  EXPECT_EQ(access->GetName(), "FileMenu");
  EXPECT_EQ(access->GetAliasName(), "File");

  Owned<ZEMCmdAccess> byAlias(Starter("File"));
  EXPECT_EQ(byAlias->GetName(), "FileMenu");
  EXPECT_EQ(byAlias->GetOriginalName(), "File");

  // Anchor names pass through the same alias table as node names: "File" is stored as "FileMenu"
  // with the given text kept beside it, while "Other" has no alias and stays as it is.
  byAlias->SetAnchorName(ZEMString("File"));
  EXPECT_EQ(byAlias->GetAnchorName(), "FileMenu");
  EXPECT_EQ(byAlias->GetOriginalAnchorName(), "File");
  byAlias->SetAnchorName(ZEMString("Other"));
  EXPECT_EQ(byAlias->GetAnchorName(), "Other");
}

TEST_F(ModelAndRepsAccessNameTest, NamesOfAnyCharactersAreKeptAsGiven) {
  // The samples cover the empty name, path and dot separators, valid UTF-8, two bytes that are not
  // valid UTF-8, control characters, a very long name and printf conversions. They are passed on
  // with c_str(), so a sample holding a null byte would be cut there.
  for (const std::string& name : {std::string(""), std::string("a.b:c/d\\e"), std::string("\xC3\xA9t\xC3\xA9"),
                                  std::string("\xFF\xFE"), std::string("tab\tnew\nline"), std::string(5000, 'x'),
                                  std::string("%s%n%p")}) {
    Owned<ZEMCmdAccess> node(Starter(name.c_str()));
    EXPECT_EQ(node->GetName().str(), name);
    // With no catalogue entry the title falls back on the name, converted from UTF-8. The expected
    // value goes through the same conversion, so the invalid bytes are compared in their converted
    // form.
    EXPECT_EQ(node->GetTitle(), ZEMUnicodeString::FromUTF8(name));
    node->SetTitle(ZEMUStr(name), 1);
    // The dump has no expectation of its own; the call has to return for every sample, including
    // the one made of format conversions.
    node->FlatDump(ZEMCmdAccess::Trace, 0);
  }
}

// This is a plain TEST without the frame fixture, so no alias catalogue comes into play: the alias
// falls back on the name itself, and an anchor that was never set is null.
TEST(ModelAndRepsAccessNameWithoutFrame, NameStaysAsGivenAndTheUnnamedSeparatorIsSeparator) {
  Owned<ZEMCmdAccess> node(Starter("Any"));
  EXPECT_EQ(node->GetName(), "Any");
  EXPECT_EQ(node->GetAliasName(), "Any");
  EXPECT_EQ(node->GetAnchorName().IsNull(), true);
  Owned<ZEMCmdAccess> separator(new ZEMCmdSeparator(Declared));
  EXPECT_EQ(separator->GetName(), "Separator");
  EXPECT_EQ(separator->GetType(), "Separator");
  EXPECT_EQ(node->GetType(), "Starter");
  // The container is wrapped in a temporary Owned, which holds it until the end of this statement.
  // Its type reads "Toolbar", not the name of its class.
  EXPECT_EQ(Owned<ZEMCmdAccess>(Container("C"))->GetType(), "Toolbar");
}

// ---------------------------------------------------------------- texts

// A workshop "Wks" current in the frame, its current workbench "Wb", and
// a node of the add-in "Addin".
class ModelAndRepsAccessTextTest : public ModelAndRepsFrameAccessTest {
protected:
  // The chain is built from the inside out: the workbench is given to the workshop, made current
  // there, and then the workshop becomes current in the frame. Text lookups made by the tests
  // follow this path to the catalogues "Wks" and "Wb".
  ModelAndRepsAccessTextTest() : _workshop(new ZEMCmdWorkshop(ZEMString("Wks"), Declared)) {
    _workbench = new ZEMCmdWorkbench(ZEMString("Wb"), Declared);
    _workshop->SetWorkbench(_workbench);
    _workshop->SetCurrentWorkbench(_workbench);
    Frame()->SetCurrentWorkshopFromContext(_workshop, 0);
  }
  // The frame lets go of the workshop before it is released, so the frame is not left pointing at
  // a released object. The workbench is not released here because it was handed to the workshop.
  ~ModelAndRepsAccessTextTest() override {
    Frame()->SetCurrentWorkshopFromContext(nullptr, 0);
    _workshop->Release();
  }
  ZEMCmdWorkshop* _workshop;
  ZEMCmdWorkbench* _workbench;
};

// The search order is add-in, current workbench, current workshop, General. For example, with the
// key in General and Wks, the files Addin and Wb hold just Other.Title, so they are passed over
// and "from Wks" is the answer.
TEST_F(ModelAndRepsAccessTextTest, TitleComesFromTheLastCatalogueThatHasItFromAddinBackToGeneral) {
  struct Case {
    const char* what;
    std::vector<const char*> catalogues;  // of General, Wks, Wb, Addin, which have the key
    const char* expected;
  };
  for (const Case& c : {Case{"add-in first", {"General", "Wks", "Wb", "Addin"}, "from Addin"},
                        Case{"then workbench", {"General", "Wks", "Wb"}, "from Wb"},
                        Case{"then workshop", {"General", "Wks"}, "from Wks"},
                        Case{"General last", {"General"}, "from General"},
                        Case{"an empty message counts as none", {"General", "Empty"}, "from General"},
                        Case{"none: the name", {}, "Tools"}}) {
    // All four catalogues are rewritten with an unrelated key and the caches dropped, so a title
    // written for the previous case cannot answer for this one.
    ResetPlatformCaches();
    for (const char* name : {"General", "Wks", "Wb", "Addin"}) WriteMsgCatalog(name, "Other.Title = \"x\";\n");
    for (const char* name : c.catalogues) {
      // "Empty" is a marker and not a catalogue: it puts an empty title into Addin, the first
      // place searched. The search has to go on past it to reach "from General".
      if (std::string(name) == "Empty") WriteMsgCatalog("Addin", "Tools.Title = \"\";\n");
      else WriteMsgCatalog(name, std::string("Tools.Title = \"from ") + name + "\";\n");
    }
    // A fresh node is needed for each case because a node keeps the title it has found. The add-in
    // is set before the title is asked for, since that first question triggers the search.
    Owned<ZEMCmdAccess> node(Container("Tools"));
    node->SetAddin(ZEMString("Addin"), 1);
    EXPECT_EQ(node->GetTitle(), ZEMUStr(c.expected)) << c.what;
  }
}

// The search is put off until GetTitle is called, which is why HasTitle answers 0 before it and 1
// after it. The "/p1" part of the catalogue text is dropped but the blank before it stays, giving
// "Tools ". Two calls to GetTitle leave a single event.
TEST_F(ModelAndRepsAccessTextTest, ACatalogueTitleIsFoundOnceAndAnnouncedOnce) {
  WriteMsgCatalog("General", "Tools.Title = \"Tools /p1\";\n");
  Owned<ZEMCmdAccess> node(Container("Tools"));
  NodeEvents events;
  events.Follow(node, ZEMCmdAccess::SetTitleEvent());
  EXPECT_EQ(node->HasTitle(), 0);
  EXPECT_EQ(node->GetTitle(), ZEMUStr("Tools "));
  EXPECT_EQ(node->HasTitle(), 1);
  EXPECT_EQ(node->GetTitle(), ZEMUStr("Tools "));
  EXPECT_EQ(events.Short(), "SetTitleEvent@Tools");
  EXPECT_EQ(node->GetPersistence(), Declared) << "a found title is no user change";
}

// The first GetTitle finds nothing and settles on the name, so entries written later do not reach
// this node even after the caches are dropped. A new node with the same names does search, and
// takes "C" from Custom.Title although Plain.Title exists as well.
TEST_F(ModelAndRepsAccessTextTest, WithoutEntryTheTitleIsTheNameAndTheCataloguesAreNotSearchedAgain) {
  Owned<ZEMCmdAccess> node(Starter("Plain"));
  node->SetCustomerName(ZEMString("Custom"));
  EXPECT_EQ(node->GetTitle(), ZEMUStr("Plain")) << "the name, not the customer name";
  WriteMsgCatalog("General", "Plain.Title = \"P\";\nCustom.Title = \"C\";\n");
  ResetPlatformCaches();
  EXPECT_EQ(node->GetTitle(), ZEMUStr("Plain"));

  Owned<ZEMCmdAccess> other(Starter("Plain"));
  other->SetCustomerName(ZEMString("Custom"));
  EXPECT_EQ(other->GetTitle(), ZEMUStr("C")) << "the customer name is the key";
}

TEST_F(ModelAndRepsAccessTextTest, MnemonicFromTheCataloguesThenFinal) {
  // The literal is split because "d" is a hexadecimal digit and would otherwise be read as part of
  // the escape before it. The two bytes are the UTF-8 form of U+00E9, so the lookup must decode a
  // character and not take the first byte.
  WriteMsgCatalog("Wb", "Edit.Mnemonic = \"\xC3\xA9" "dit\";\n");
  // The workbench's catalogue was read (for its title) when it became current.
  ResetPlatformCaches();
  Owned<ZEMCmdAccess> node(Container("Edit"));
  EXPECT_EQ(node->GetMnemonic(), u'\u00e9');
  // Unsetting clears the mnemonic but does not reopen the search, so the entry still present in
  // the catalogue is not picked up again.
  node->UnsetMnemonic(0, 0);
  EXPECT_EQ(node->GetMnemonic(), u'\0') << "final once looked up";

  Owned<ZEMCmdAccess> none(Container("Nothing"));
  EXPECT_EQ(none->GetMnemonic(), u'\0');
  // This node is given its mnemonic before anything is looked up, and the explicit value wins over
  // the entry for "Edit".
  Owned<ZEMCmdAccess> explicitOne(Container("Edit"));
  explicitOne->SetMnemonic(u'x', 0);
  EXPECT_EQ(explicitOne->GetMnemonic(), u'x');
}

TEST_F(ModelAndRepsAccessTextTest, MnemonicFallsBackOnTheReloadedWorkshopAndItsDefaultWorkbench) {
  WriteMsgCatalog("Wb", "Edit.Mnemonic = \"W\";\n");
  ResetPlatformCaches();
  // Both ordinary routes to the "Wb" catalogue are closed: the frame has no current workshop, and
  // the workshop has no current workbench. What remains is the workshop being reloaded together
  // with its default workbench.
  Frame()->SetCurrentWorkshopFromContext(nullptr, 0);
  _workshop->SetCurrentWorkbench(nullptr);
  Owned<ZEMCmdAccess> title(Container("Edit"));
  EXPECT_EQ(title->GetMnemonic(), u'\0') << "nothing is being reloaded";
  Frame()->SetWorkshopBeingReloaded(_workshop);
  // A second node is made because the first has already finished its lookup with no result and
  // would keep answering with the null character.
  Owned<ZEMCmdAccess> node(Container("Edit"));
  EXPECT_EQ(node->GetMnemonic(), u'W');
  // The frame must forget the workshop here, as the fixture's destructor clears just the current
  // workshop before releasing it.
  Frame()->SetWorkshopBeingReloaded(nullptr);
}

// Icons come from the resource catalogues, not the message catalogues that hold titles and
// mnemonics. The starter at the end has the same name as the first container, so the entry
// "Tools.Icon" exists for it but is not consulted.
TEST_F(ModelAndRepsAccessTextTest, ContainerIconFromTheResourceCataloguesOnceExplicitFirst) {
  WriteRscCatalog("Wks", "Tools.Icon = \"I_Tools\";\n");
  Owned<ZEMCmdAccess> node(Container("Tools"));
  EXPECT_EQ(node->GetIconName(), "I_Tools");
  Owned<ZEMCmdAccess> none(Container("None"));
  EXPECT_TRUE(none->GetIconName().IsNull());
  none->SetIconName(ZEMString("I_Mine"), 0);
  EXPECT_EQ(none->GetIconName(), "I_Mine");
  none->UnsetIconName(0, 0);
  EXPECT_TRUE(none->GetIconName().IsNull()) << "searched once already";
  Owned<ZEMCmdAccess> starter(Starter("Tools"));
  EXPECT_TRUE(starter->GetIconName().IsNull()) << "a plain node has only its explicit icon";
}

// ---------------------------------------------------------------- classification

TEST(ModelAndRepsAccessPersistence, UserChangesMakeANodeAUserNodeOthersLeaveItAlone) {
  // The int passed to each change is the flag that says whether the user made it. In the Unset
  // calls it is the second argument; the first one asks for an event and is 1 here.
  struct Case {
    const char* what;
    std::function<void(ZEMCmdAccess*, int)> change;
  };
  for (const Case& c : {Case{"SetName", [](ZEMCmdAccess* n, int u) { n->SetName(ZEMString("N"), u); }},
                        Case{"SetTitle", [](ZEMCmdAccess* n, int u) { n->SetTitle(ZEMUStr("T"), u); }},
                        Case{"UnsetTitle", [](ZEMCmdAccess* n, int u) { n->UnsetTitle(1, u); }},
                        Case{"SetIconName", [](ZEMCmdAccess* n, int u) { n->SetIconName(ZEMString("I"), u); }},
                        Case{"UnsetIconName", [](ZEMCmdAccess* n, int u) { n->UnsetIconName(1, u); }},
                        Case{"SetMnemonic", [](ZEMCmdAccess* n, int u) { n->SetMnemonic(u'm', u); }},
                        Case{"UnsetMnemonic", [](ZEMCmdAccess* n, int u) { n->UnsetMnemonic(1, u); }}}) {
    for (Persistence start : {Declared, Dynamic}) {
      Owned<ZEMCmdAccess> node(Starter("S", start));
      // The change with flag 0 has to come first: the change with flag 1 turns the node into a
      // user node, and the starting class could no longer be checked on it.
      c.change(node, 0);
      EXPECT_EQ(node->GetPersistence(), start) << c.what;
      c.change(node, 1);
      EXPECT_EQ(node->GetPersistence(), User) << c.what;
    }
  }
}

TEST(ModelAndRepsAccessPersistence, LocalityFlagsAndAddinSpreadOverChainAndSubtree) {
  // The tree is Menu[ Sub[ A B ] C ]. A call on Sub is expected to reach Sub, its children and the
  // following sibling C, but never the parent Menu.
  Owned<ZEMCmdContainer> menu(Container("Menu"));
  ZEMCmdContainer* sub = Container("Sub");
  ASSERT_EQ(menu->SetChild(sub), S_OK);
  ASSERT_EQ(sub->SetChild(Chain("A B")), S_OK);
  ASSERT_EQ(sub->SetNext(Starter("C")), S_OK);
  ZEMCmdAccess* a = sub->GetChild();
  ZEMCmdAccess* c = sub->GetNext();

  // A is marked workshop-local before Sub is marked configuration-local, so the second call meets
  // a node that it has to pass over.
  a->MakeLocal(ZEMCmdAccess::Workshop);
  sub->MakeLocal(ZEMCmdAccess::Configuration);
  EXPECT_EQ(a->IsLocal(ZEMCmdAccess::Workshop), 1);
  EXPECT_EQ(a->IsLocal(ZEMCmdAccess::Configuration), 0) << "workshop-local nodes are not made configuration-local";
  EXPECT_EQ(a->GetNext()->IsLocal(ZEMCmdAccess::Workshop), 1) << "the following siblings too";
  EXPECT_EQ(sub->IsLocal(ZEMCmdAccess::Configuration), 1);
  EXPECT_EQ(c->IsLocal(ZEMCmdAccess::Configuration), 1);
  EXPECT_EQ(menu->IsLocal(ZEMCmdAccess::Configuration), 0);
  // A mode outside the known values is answered with 0 and not with some other flag of the node.
  EXPECT_EQ(a->IsLocal(static_cast<ZEMCmdAccess::LocalMode>(5)), 0);
  sub->MakeLocal();
  // The sum is 3 when the three nodes answer 1 each, so a single expectation covers the subtree
  // and the sibling.
  EXPECT_EQ(a->IsLocal() + c->IsLocal() + sub->IsLocal(), 3);
  EXPECT_EQ(menu->IsLocal(), 0);

  // The add-in name spreads like locality, but the mark of being first stays on the node the call
  // was made on. GetAddin returns whether there is a name, so its return value is what tells Menu
  // apart.
  sub->SetAddin(ZEMString("AddinX"), 1);
  ZEMString addin;
  EXPECT_EQ(a->GetAddin(addin), 1);
  EXPECT_EQ(addin, "AddinX");
  EXPECT_EQ(c->GetAddin(addin), 1);
  EXPECT_EQ(sub->IsAddin(), 1);
  EXPECT_EQ(a->IsAddin() + c->IsAddin(), 0) << "only the node given is first";
  EXPECT_EQ(menu->GetAddin(addin), 0);
}

TEST(ModelAndRepsAccessFilter, FilterPersistenceRemovesFromTheFollowingChainByClass) {
  // With keep 0 the nodes of class p are removed; with keep 1 all others are. In "keep user
  // nodes", C (Declared) and E (Dynamic) are dropped behind A, leaving "A B D". A is Declared too
  // but stays, because filtering starts behind the node it is called on.
  struct Case {
    const char* what;
    std::vector<Persistence> chain;  // A, B, C, ...
    Persistence p;
    int keep;
    const char* expected;
  };
  for (const Case& c : {Case{"dynamic ones out", {Declared, Dynamic, Dynamic, Declared}, Dynamic, 0, "A D"},
                        Case{"keep user nodes", {Declared, User, Declared, User, Dynamic}, User, 1, "A B D"},
                        Case{"the node itself stays", {Dynamic, Dynamic}, Dynamic, 0, "A"},
                        Case{"nothing to do", {User, User}, Dynamic, 0, "A B"}}) {
    ZEMCmdAccess* first = nullptr;
    ZEMCmdAccess* last = nullptr;
    // The one-letter name is counted up for each node, so position in the chain gives the name:
    // the first class listed belongs to A, the second to B.
    char name[2] = "A";
    for (Persistence p : c.chain) {
      ZEMCmdAccess* node = Starter(name, p);
      ++name[0];
      if (last) last->SetNext(node);
      else first = node;
      last = node;
    }
    first->FilterPersistence(c.p, c.keep, -1);
    EXPECT_EQ(Names(first), c.expected) << c.what;
    ExpectOwnersConsistent(first);
    first->Release();
  }
}

TEST(ModelAndRepsAccessFilter, ContainersFilterTheirChildrenDownToTheDepthGiven) {
  // Top(0): X(1) Y(0)[ Z(1) W(0) ] V(2)
  auto build = [] {
    // The numbers in the sketch above are persistence classes: 0 is User, 1 is Declared and 2 is
    // Dynamic. Each filter below changes the tree, so every call gets a newly built one.
    ZEMCmdContainer* top = Container("Top", User);
    ZEMCmdContainer* y = Container("Y", User);
    top->SetChild(Starter("X", Declared));
    top->GetChild()->SetNext(y);
    y->SetNext(Starter("V", Dynamic));
    y->SetChild(Starter("Z", Declared));
    y->GetChild()->SetNext(Starter("W", User));
    return top;
  };
  Owned<ZEMCmdContainer> shallow(build());
  // Depth 1 filters the children of Top and stops there: X and V go, while Z stays under Y
  // although it is not a user node.
  shallow->FilterPersistence(User, 1, 1);
  EXPECT_EQ(Children(shallow), "Y");
  EXPECT_EQ(Children(dynamic_cast<ZEMCmdContainer*>(shallow->GetChild())), "Z W") << "kept children not looked into";

  Owned<ZEMCmdContainer> deep(build());
  // Depth -1 sets no limit, so Z is removed from Y as well.
  deep->FilterPersistence(User, 1, -1);
  EXPECT_EQ(Children(deep), "Y");
  EXPECT_EQ(Children(dynamic_cast<ZEMCmdContainer*>(deep->GetChild())), "W");

  Owned<ZEMCmdContainer> dynamicOnly(build());
  // Removing the Dynamic class takes out V alone.
  dynamicOnly->FilterPersistence(Dynamic, 0, -1);
  EXPECT_EQ(Children(dynamicOnly), "X Y");
  ExpectOwnersConsistent(dynamicOnly);
}

// ---------------------------------------------------------------- clones

TEST(ModelAndRepsAccessClone, ACopyTakesTheDescribedFieldsAndNoLinks) {
  Owned<ZEMCmdContainer> parent(Container("P"));
  // The source belongs to the parent and has a follower, an add-in mark and explicit texts, so the
  // copy can be checked both for what it takes over and for what it must leave behind.
  ZEMCmdAccess* source = Starter("Src", Dynamic);
  parent->SetChild(source);
  source->SetParent(parent);
  source->SetTitle(ZEMUStr("Title"), 0);
  source->SetIconName(ZEMString("I_Src"), 0);
  source->SetMnemonic(u'S', 0);
  source->SetAnchorName(ZEMString("Anchor"));
  source->SetAddin(ZEMString("Add"), 1);
  source->MakeLocal(ZEMCmdAccess::Workshop);
  source->SetNext(Starter("After"));

  // The first argument decides about the chain: 1 copies this node alone, 0 copies the following
  // siblings too, as the second clone shows with "Src After".
  Owned<ZEMCmdAccess> alone(source->Clone(1, nullptr));
  EXPECT_EQ(alone->IsA(), std::string("ZEMCmdStarter"));
  EXPECT_EQ(alone->GetName(), "Src");
  EXPECT_EQ(alone->GetCustomerName(), "Src") << "the source's name becomes the customer name";
  EXPECT_EQ(alone->GetPersistence(), Dynamic);
  EXPECT_EQ(alone->HasTitle(), 1);
  EXPECT_EQ(alone->GetTitle(), ZEMUStr("Title"));
  EXPECT_EQ(alone->GetIconName(), "I_Src");
  EXPECT_EQ(alone->GetMnemonic(), u'S');
  EXPECT_EQ(alone->GetAnchorName(), "Anchor");
  EXPECT_EQ(alone->IsAddin(), 0);
  EXPECT_EQ(alone->IsLocal(ZEMCmdAccess::Workshop), 1);
  EXPECT_EQ(alone->GetNext(), nullptr);
  EXPECT_EQ(alone->GetParent(), nullptr);
  EXPECT_EQ(alone->GetOwner(), nullptr);

  Owned<ZEMCmdAccess> chain(source->Clone(0, nullptr));
  EXPECT_EQ(Names(chain), "Src After");
  ExpectOwnersConsistent(chain);
}

TEST(ModelAndRepsAccessClone, SaveCloneKeepsTheBuiltNodeRightBehindTheUserNode) {
  Owned<ZEMCmdAccess> a(Chain("A B"));
  // B is fetched before SaveClone, because afterwards GetNext on A returns the built clone.
  // GetNextVisible steps over that clone and still reaches B.
  ZEMCmdAccess* b = a->GetNext();
  a->SaveClone();
  EXPECT_EQ(Names(a), "A A B");
  EXPECT_EQ(a->GetPersistence(), User);
  EXPECT_EQ(a->GetNext()->GetPersistence(), Declared);
  EXPECT_EQ(a->GetNextVisible(), b);
  ExpectOwnersConsistent(a);
  a->SaveClone();
  EXPECT_EQ(Names(a), "A A B") << "a user node is not saved twice";
  // Keeping user nodes drops the Declared clone and also B, which the user never changed. A
  // remains because filtering begins behind it.
  a->FilterPersistence(User, 1, -1);
  EXPECT_EQ(Names(a), "A") << "the built clone goes when storing";
}

TEST_F(ModelAndRepsFrameAccessTest, SaveCloneFirstSavesTheGlobalWorkshop) {
  ZEMCmdContainer* toolbar = Container("Tb");
  // The toolbar hangs under the frame's own node, so saving the starter S first saves that node:
  // the frame becomes a user node and a built copy named "Global" follows it. S then gets its own
  // clone, which gives "S S" in the toolbar.
  Frame()->SetChild(toolbar);
  toolbar->SetChild(Starter("S"));
  toolbar->GetChild()->SaveClone();
  EXPECT_EQ(Frame()->GetPersistence(), User);
  ASSERT_NE(Frame()->GetNext(), nullptr);
  EXPECT_EQ(Frame()->GetNext()->GetName(), "Global");
  EXPECT_EQ(Children(dynamic_cast<ZEMCmdContainer*>(Frame()->GetNext())), "Tb") << "the built workshop behind";
  EXPECT_EQ(Children(toolbar), "S S");
}

// ---------------------------------------------------------------- events

class ModelAndRepsAccessEventTest : public ::testing::Test {
public:
  ModelAndRepsAccessEventTest() : _menu(Container("M")) {
    _a = Starter("A");
    _b = Starter("B");
    _menu->SetChild(_a);
    _a->SetNext(_b);
    // Following starts after the nodes are linked, so the events of building the tree are not
    // recorded.
    for (ZEMCmdAccess* node : {static_cast<ZEMCmdAccess*>(_menu.get()), _a, _b}) _events.FollowAll(node);
  }
  // The members are public because the change functions in the test table reach them through a
  // reference to this class, which protected access would not allow from a derived test. The
  // recorder is declared last and is therefore destroyed before the menu.
  Owned<ZEMCmdContainer> _menu;
  ZEMCmdAccess* _a;
  ZEMCmdAccess* _b;
  NodeEvents _events;
};

TEST_F(ModelAndRepsAccessEventTest, EachChangeIsAnnouncedByTheNodeItConcerns) {
  // All rows run on the same tree, so their order counts: "new next" appends C behind B, and
  // "replaced next" relies on C being there to take it out again.
  struct Case {
    const char* what;
    std::function<void(ModelAndRepsAccessEventTest&)> change;
    const char* expected;
  };
  for (const Case& c : {
           Case{"same next: nothing", [](ModelAndRepsAccessEventTest& t) { t._a->SetNext(t._b); }, ""},
           Case{"new next", [](ModelAndRepsAccessEventTest& t) {
                  ZEMCmdAccess* c = Starter("C");
                  t._events.FollowAll(c);
                  t._b->SetNext(c);
                }, "SetNextEvent@B"},
           Case{"replaced next", [](ModelAndRepsAccessEventTest& t) {
                  // The old follower is fetched before the link is cut. SetNext(nullptr) detaches
                  // it without deleting it, so the caller must release it; that release is what
                  // produces DeleteEvent@C.
                  ZEMCmdAccess* old = t._b->GetNext();
                  t._b->SetNext(nullptr);
                  old->Release();
                }, "UnsetNextEvent@C SetNextEvent@B DeleteEvent@C"},
           Case{"title", [](ModelAndRepsAccessEventTest& t) { t._a->SetTitle(ZEMUStr("T"), 0); }, "SetTitleEvent@A"},
           Case{"unset title quietly", [](ModelAndRepsAccessEventTest& t) { t._a->UnsetTitle(0, 0); }, ""},
           Case{"unset title", [](ModelAndRepsAccessEventTest& t) { t._a->UnsetTitle(1, 0); }, "SetTitleEvent@A"},
           Case{"icon", [](ModelAndRepsAccessEventTest& t) { t._a->SetIconName(ZEMString("I"), 0); }, "SetIconEvent@A"},
           Case{"unset icon", [](ModelAndRepsAccessEventTest& t) { t._a->UnsetIconName(1, 0); }, "SetIconEvent@A"},
           Case{"mnemonic", [](ModelAndRepsAccessEventTest& t) { t._a->SetMnemonic(u'a', 0); }, "SetMnemonicEvent@A"},
           Case{"unset mnemonic", [](ModelAndRepsAccessEventTest& t) { t._a->UnsetMnemonic(1, 0); }, "SetMnemonicEvent@A"},
           Case{"select second", [](ModelAndRepsAccessEventTest& t) { t._menu->SetSelect(2, 1); }, "SetSelectEvent@B"},
           Case{"select below 2 is the first", [](ModelAndRepsAccessEventTest& t) { t._menu->SetSelect(0, 1); },
                "SetSelectEvent@A"},
           Case{"select beyond the last", [](ModelAndRepsAccessEventTest& t) { t._menu->SetSelect(9, 1); }, ""},
           Case{"select quietly", [](ModelAndRepsAccessEventTest& t) { t._menu->SetSelect(1, 0); }, ""},
           Case{"show", [](ModelAndRepsAccessEventTest& t) { t._menu->Show(nullptr); }, "ShowEventEvt@M"},
           Case{"hide", [](ModelAndRepsAccessEventTest& t) { t._menu->Hide(1); }, "HideEventEvt@M"},
           Case{"nested batches", [](ModelAndRepsAccessEventTest& t) {
                  // Batches are counted, and the outermost pair is announced: the count goes 1, 2,
                  // 1, 0. The third EndTransaction has no open batch and must stay silent.
                  t._menu->BeginTransaction();
                  t._menu->BeginTransaction();
                  t._menu->EndTransaction();
                  t._menu->EndTransaction();
                  t._menu->EndTransaction();
                }, "StartTransaction@M StopTransaction@M"},
           Case{"new first child", [](ModelAndRepsAccessEventTest& t) {
                  // The chain is kept in a local variable while the menu is empty and then put
                  // back, so later rows still find A and B. Both calls announce a new child at M,
                  // but the removal is announced by A alone.
                  ZEMCmdAccess* chain = t._menu->GetChild();
                  t._menu->SetChild(nullptr);
                  t._menu->SetChild(chain);
                }, "UnsetChildEvent@A SetChildEventEvt@M SetChildEventEvt@M"},
           Case{"command", [](ModelAndRepsAccessEventTest& t) { dynamic_cast<ZEMCmdStarter*>(t._a)->SetCommand(ZEMString("X"), 0); },
                "SetCommandEvent@A"},
           Case{"command by the user", [](ModelAndRepsAccessEventTest& t) {
                  // The same change made by the user also announces the title and the icon, in
                  // this order after the command.
                  dynamic_cast<ZEMCmdStarter*>(t._a)->SetCommand(ZEMString("X"), 1);
                }, "SetCommandEvent@A SetTitleEvent@A SetIconEvent@A"},
       }) {
    _events.events.clear();
    c.change(*this);
    // The expected text is brought to the recorder's short form, for example "ShowEventEvt@M"
    // becomes "ShowEvent@M". The replaced part is nine characters long, and "StartTransaction@M"
    // does not contain it.
    std::string expected = c.expected;
    // Container event names end in "EventEvt": the short form keeps "Event".
    for (std::string::size_type at; (at = expected.find("EventEvt@")) != std::string::npos;)
      expected.replace(at, 9, "Event@");
    EXPECT_EQ(_events.Short(), expected) << c.what;
  }
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
}

TEST_F(ModelAndRepsAccessEventTest, AContainerAnnouncesItsDeletionOnceBeforeItsChildren) {
  // Releasing the menu here, while the recorder is still alive, makes the deletion events visible.
  // The order is the container first and then its children along the chain.
  _menu.Reset();
  EXPECT_EQ(_events.Short(), "DeleteEvent@M DeleteEvent@A DeleteEvent@B");
}

// The names are built from class, event and the ending "Evt", so accessors that themselves end in
// "Event" give "EventEvt", while the two transaction names do not. Code that compares these
// strings depends on the exact spelling.
TEST(ModelAndRepsAccessEventNames, AreTheSystemsOwn) {
  EXPECT_STREQ(ZEMCmdAccess::SetNextEvent(), "ZEMCmdAccessSetNextEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::UnsetNextEvent(), "ZEMCmdAccessUnsetNextEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::UnsetChildEvent(), "ZEMCmdAccessUnsetChildEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::SetTitleEvent(), "ZEMCmdAccessSetTitleEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::SetIconEvent(), "ZEMCmdAccessSetIconEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::SetMnemonicEvent(), "ZEMCmdAccessSetMnemonicEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::DeleteEvent(), "ZEMCmdAccessDeleteEventEvt");
  EXPECT_STREQ(ZEMCmdAccess::EditEvent(), "ZEMCmdAccessEditEventEvt");
  EXPECT_STREQ(ZEMCmdContainer::SetChildEvent(), "ZEMCmdContainerSetChildEventEvt");
  EXPECT_STREQ(ZEMCmdContainer::ShowEvent(), "ZEMCmdContainerShowEventEvt");
  EXPECT_STREQ(ZEMCmdContainer::HideEvent(), "ZEMCmdContainerHideEventEvt");
  EXPECT_STREQ(ZEMCmdContainer::StartTransaction(), "ZEMCmdContainerStartTransactionEvt");
  EXPECT_STREQ(ZEMCmdContainer::StopTransaction(), "ZEMCmdContainerStopTransactionEvt");
  EXPECT_STREQ(ZEMCmdStarter::SetCommandEvent(), "ZEMCmdStarterSetCommandEventEvt");
  EXPECT_STREQ(ZEMCmdStarter::SetSelectEvent(), "ZEMCmdStarterSetSelectEventEvt");
  // An event name is also the name of a registered class, so it can be found by that string and
  // asked for its base and framework.
  ZEMMetaClass* meta = ZEMMetaClass::Find(ZEMCmdAccess::SetTitleEvent());
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetBaseName(), "ZEMNotification");
  EXPECT_STREQ(meta->GetFrameworkName(), "ApplicationFrame");
}

// ---------------------------------------------------------------- dumps

// Menu(1) [ A(0), Sep(1), Sub(2) [ B(0) ] ], then After(1) behind Menu.
class ModelAndRepsAccessDumpTest : public ::testing::Test {
protected:
  // The tree holds user, declared and dynamic nodes, some of them local, so that the bracket
  // styles of the traced dump can be told apart. After stands behind Menu to show whether a dump
  // goes on to the siblings.
  ModelAndRepsAccessDumpTest() : _menu(Container("Menu")) {
    ZEMCmdContainer* sub = Container("Sub", Dynamic);
    _menu->SetChild(Starter("A", User));
    _menu->GetChild()->SetNext(new ZEMCmdSeparator(Declared));
    _menu->GetChild()->GetNext()->SetNext(sub);
    sub->SetChild(Starter("B", User));
    sub->GetChild()->MakeLocal();
    sub->MakeLocal();
    _menu->SetNext(Starter("After"));
  }
  Owned<ZEMCmdContainer> _menu;
};

TEST_F(ModelAndRepsAccessDumpTest, PrintedDumpListsTheChainThenASectionPerNodeWithChildren) {
  ::testing::internal::CaptureStdout();
  // With 0 as the last argument the siblings are listed too. The printed form shows user nodes in
  // square brackets and the others in round ones; locality does not show, so B looks the same as
  // A.
  _menu->FlatDump(ZEMCmdAccess::Print, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Menu(ZEMCmdContainer) \n"
            "After(ZEMCmdStarter) \n"
            "\n=================== underMenu\n"
            "A[ZEMCmdStarter] \n"
            "Separator(ZEMCmdSeparator) \n"
            "Sub(ZEMCmdContainer) \n"
            "\n=================== underSub\n"
            "B[ZEMCmdStarter] \n");
  ::testing::internal::CaptureStdout();
  _menu->FlatDump(ZEMCmdAccess::Print, 1);
  // The compared 24 characters are the line for Menu plus one more line break. That break already
  // opens the section of its children, so a line for After cannot stand between them.
  EXPECT_EQ(::testing::internal::GetCapturedStdout().substr(0, 24), "Menu(ZEMCmdContainer) \n\n") << "After is not listed";
}

TEST_F(ModelAndRepsAccessDumpTest, TracedDumpBracketsTellPersistenceAndLocality) {
  {
    ::testing::internal::CaptureStderr();
    _menu->FlatDump(ZEMCmdAccess::Trace, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the channel is off";
  }
  TraceOn trace("FRAME");
  ::testing::internal::CaptureStderr();
  // In the traced form a local node has its own brackets: the local user node B gets braces and
  // the local dynamic node Sub angle brackets, while A and the separator, which are not local,
  // keep square and round ones.
  _menu->FlatDump(ZEMCmdAccess::Trace, 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Menu(ZEMCmdContainer) "
            "\n=================== under Menu(ZEMCmdContainer) :\n"
            "A[ZEMCmdStarter] Separator(ZEMCmdSeparator) Sub<ZEMCmdContainer> "
            "\n=================== under Sub<ZEMCmdContainer> :\n"
            "B{ZEMCmdStarter} ");
  ::testing::internal::CaptureStderr();
  _menu->GetChild()->FlatDump(ZEMCmdAccess::TraceAddresses, 1);
  char expected[64];
  // This form shows the address in place of the class name. The expected text is made with the
  // same %p conversion at run time, as addresses differ from run to run.
  std::snprintf(expected, sizeof expected, "A[%p] ", static_cast<const void*>(_menu->GetChild()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
}

TEST(ModelAndRepsAccessDumpNull, ANullNodeIsAnInternalCheck) {
  std::string expression;
  // The observer receives the text of the failed expression and stores it in a local variable by
  // reference, so the former observer has to be put back before this test ends.
  ZEMCheckObserver old = ZEMSetCheckObserver([&](const char* e, const char*, int) { expression = e; });
  ::testing::internal::CaptureStderr();
  ZEMCmdAccess::FlatDump(nullptr, ZEMCmdAccess::Print, 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ZEMSetCheckObserver(old);
  EXPECT_EQ(expression, "current");
  EXPECT_NE(err.find("ExpressionCheck"), std::string::npos);
}

}  // namespace
