// Stored trees written and read back: every node kind, the placeholders of
// absent values, palettes, order, persistence, older stream versions, and
// the frame's stored configuration from one session to the next.
#include <functional>

#include "StoredTreesTestSupport.h"

namespace {

using Access = ZEMCmdAccess;

// Without a command argument none is set at all, which is how C in the workshop below gets its
// placeholder.
ZEMCmdStarter* NewStarter(const char* name, const char* command = nullptr) {
  auto* starter = new ZEMCmdStarter(ZEMString(name), Access::Declared);
  if (command) starter->SetCommandOnly(ZEMString(command));
  return starter;
}

// A workshop with a toolbar (titled, with a palette), a menu bar with a
// submenu, and two workbenches, the first with a toolbar of its own.
ZEMCmdWorkshop* Workshop() {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("TstShop"), Access::Declared);
  auto* bar = new ZEMCmdContainer(ZEMString("TstBar"), Access::Declared);
  bar->SetTitle(ZEMUnicodeString::FromUTF8("Outils \xC3\xA9\xE2\x82\xAC \xE6\x97\xA5"), 0);
  bar->AddView(3, ZEMCmdContainer::Left);
  auto* a = NewStarter("A", "ZEMCommandHeader:HdrA");
  a->SetMnemonic(u'A', 0);
  // An origin set to the empty text differs from one never set: A comes back with a blank, as the
  // test below checks.
  a->SetHeaderOrigin(ZEMString(""));
  auto* b = NewStarter("B");
  b->SetAnchorName(ZEMString("A"));
  b->SetCustomerName(ZEMString("Bee"));
  b->SetIconName(ZEMString("I_Bee"), 0);
  b->SetHeaderOrigin(ZEMString("TstShop"));
  bar->AddChild(a);
  bar->AddChild(new ZEMCmdSeparator(Access::Declared));
  bar->AddChild(b);
  bar->AddChild(NewStarter("C"));
  // The selection is set after the children are added, and the test expects the same 2 after
  // reading.
  bar->SetSelect(2, 0);
  workshop->AddChild(bar);

  auto* menus = new ZEMCmdContainer(ZEMString("TstMenuBar"), Access::Declared);
  auto* file = new ZEMCmdContainer(ZEMString("File"), Access::Declared);
  file->AddChild(NewStarter("Open", "FileOpen"));
  menus->AddChild(file);
  workshop->SetMenu(menus);

  auto* first = new ZEMCmdWorkbench(ZEMString("WbA"), Access::Declared);
  auto* own = new ZEMCmdContainer(ZEMString("WbBar"), Access::Declared);
  own->AddChild(NewStarter("D"));
  first->AddChild(own);
  // The second workbench is the next sibling of the first, so handing over the first hands over
  // the chain.
  first->SetNext(new ZEMCmdWorkbench(ZEMString("WbB"), Access::Declared));
  workshop->SetWorkbench(first);
  return workshop;
}

// Every node below and after first, each once.
void EachNode(ZEMCmdAccess* first, const std::function<void(ZEMCmdAccess*)>& visit) {
  // Uses a list of open nodes instead of recursion, so a long sibling chain does not deepen the
  // call stack. Null links are put in as they come and skipped when taken out. Visited nodes are
  // not remembered, so the tree must have no shared nodes or cycles.
  std::vector<ZEMCmdAccess*> todo{first};
  while (!todo.empty()) {
    ZEMCmdAccess* node = todo.back();
    todo.pop_back();
    if (!node) continue;
    visit(node);
    todo.push_back(node->GetNext());
    todo.push_back(node->GetChild());
    // The menu and the workbenches hang on links of their own, apart from the children. A workshop
    // is a container as well, so it goes through both tests.
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(node)) todo.push_back(container->GetMenu());
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(node)) todo.push_back(workshop->GetWorkbench());
  }
}

TEST_F(StoredTreesTest, AWorkshopComesBackWithEveryNodeKindAndItsTexts) {
  ZEMHandle<ZEMCmdWorkshop> written = ZEMHandle<ZEMCmdWorkshop>::Take(Workshop());
  ZEMHandle<ZEMCmdWorkshop> read = ReadWorkshop(Write(written.get()));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetName(), "TstShop") << "the name read replaces the reader's";

  auto* bar = dynamic_cast<ZEMCmdContainer*>(read->GetChild());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Shape(bar), "TstBar<ZEMCmdContainer>");
  EXPECT_EQ(Shape(bar->GetChild()), "A<ZEMCmdStarter> Separator<ZEMCmdSeparator> B<ZEMCmdStarter> C<ZEMCmdStarter>");
  EXPECT_EQ(bar->GetTitle().ToUTF8(), "Outils \xC3\xA9\xE2\x82\xAC \xE6\x97\xA5");
  EXPECT_EQ(bar->GetSelect(), 2);
  ZEMPalette* palette = bar->GetPalette();
  ASSERT_NE(palette, nullptr);
  // The palette comes from AddView(3, Left) on TstBar: its name is the toolbar's with "Mars"
  // added, and its columns are the 3.
  EXPECT_EQ(palette->GetName(), "TstBarMars");
  EXPECT_EQ(palette->GetNbColumns(), 3);

  auto* a = dynamic_cast<ZEMCmdStarter*>(bar->GetChild(ZEMString("A")));
  auto* b = dynamic_cast<ZEMCmdStarter*>(bar->GetChild(ZEMString("B")));
  auto* c = dynamic_cast<ZEMCmdStarter*>(bar->GetChild(ZEMString("C")));
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->GetCommand(), "ZEMCommandHeader:HdrA") << "stored with its prefix";
  EXPECT_EQ(a->GetMnemonic(), u'A');
  EXPECT_EQ(a->GetHeaderOrigin(), " ") << "an empty origin is stored as a blank and stays one";
  EXPECT_EQ(b->GetCustomerName(), "Bee");
  EXPECT_EQ(b->GetAnchorName(), "A");
  EXPECT_EQ(b->GetIconName(), "I_Bee");
  EXPECT_EQ(b->GetHeaderOrigin(), "TstShop");
  // Written as "NoIcon", "NoLabel", "NM", "NA" and "NoCommand": none come back.
  EXPECT_TRUE(c->GetIconName().IsNull());
  EXPECT_EQ(c->HasTitle(), 0);
  EXPECT_EQ(c->GetMnemonic(), u'\0');
  EXPECT_TRUE(c->GetAnchorName().IsNull());
  EXPECT_EQ(c->HasCommand(), 0);

  ZEMCmdContainer* menus = read->GetMenu();
  ASSERT_NE(menus, nullptr);
  EXPECT_EQ(Shape(menus), "TstMenuBar<ZEMCmdContainer>");
  ASSERT_NE(menus->GetChild(), nullptr);
  EXPECT_EQ(Shape(menus->GetChild()->GetChild()), "Open<ZEMCmdStarter>");
  EXPECT_EQ(Shape(read->GetWorkbench()), "WbA<ZEMCmdWorkbench> WbB<ZEMCmdWorkbench>");
  EXPECT_EQ(Names(read->GetWorkbench()->GetChild()), "WbBar");
  EXPECT_EQ(Names(read->GetWorkbench()->GetChild()->GetChild()), "D");

  int nodes = 0;
  EachNode(read.get(), [&](ZEMCmdAccess* node) {
    ++nodes;
    // The nodes were written as Declared, so User shows that reading sets the persistence and does
    // not bring the old one back.
    EXPECT_EQ(node->GetPersistence(), Access::User) << node->GetName().str() << " belongs to the user";
  });
  // The workshop, TstBar and its four children make 6; the menu bar, File and Open bring it to 9;
  // WbA, WbBar, D and WbB to 13.
  EXPECT_EQ(nodes, 13);
}

TEST_F(StoredTreesTest, ALongSiblingChainKeepsItsOrder) {
  auto* bar = new ZEMCmdContainer(ZEMString("Long"), Access::User);
  std::string expected;
  ZEMCmdAccess* last = nullptr;
  // The chain is long enough that reading or releasing it with one nested call for each sibling
  // would risk running out of stack.
  for (int i = 0; i < 20000; ++i) {
    const std::string name = "S" + std::to_string(i);
    ZEMCmdAccess* node = NewStarter(name.c_str());
    // Each node is hung directly on the last one, and only the first becomes the toolbar's child.
    if (last) last->SetNext(node);
    else bar->SetChild(node);
    last = node;
    // Only the start of the order is compared by name, as "S0 S1 S2"; for the rest the count has
    // to do.
    if (i < 3) expected += (expected.empty() ? "" : " ") + name;
  }
  ZEMHandle<ZEMCmdWorkshop> written = ZEMHandle<ZEMCmdWorkshop>::Take(new ZEMCmdWorkshop(ZEMString("W"), Access::User));
  written->AddChild(bar);
  ZEMHandle<ZEMCmdWorkshop> read = ReadWorkshop(Write(written.get()));
  ASSERT_TRUE(read && read->GetChild());
  const ZEMCmdAccess* first = read->GetChild()->GetChild();
  EXPECT_EQ(Count(first), 20000);
  EXPECT_EQ(Names(first).substr(0, expected.size()), expected);
}

// Before version 10 a starter has no origin; before 12 the title is a string
// (the same bytes here). A record of the other layout does not read.
void StarterOfVersion(int stream, HandRecord* self, bool withOrigin) {
  // The origin comes last before the end mark. A reader of the wrong version therefore either
  // meets the end where it expects an origin, or an origin where it expects the end.
  ZEMMakeMarshalIdent(stream, 0, "ZEMCmdStarter", self);
  AccessPart(stream, self, "Old");
  Text(stream, "ZEMCommandHeader:OldHdr");
  if (withOrigin) Text(stream, "NoOrigin");
  ZEMMakeMarshalEnd("ZEMCmdStarter", self, stream);
}

// A record takes a plain function of stream and record, with no room for the flag, hence one
// function for each layout.
void OldWithOrigin(int stream, HandRecord* self) { StarterOfVersion(stream, self, true); }
void OldWithoutOrigin(int stream, HandRecord* self) { StarterOfVersion(stream, self, false); }

TEST_F(StoredTreesTest, EachOlderStreamVersionReadsItsOwnLayout) {
  struct Case {
    int version;
    bool withOrigin;
    bool read;
  };
  // Version 9 reads only the layout without an origin, and 10 to 12 read the one with it. The
  // first two cases and the last show both refusals, the extra origin in 9 and the lacking one in
  // 12.
  for (const Case& c : {Case{9, false, true}, Case{9, true, false}, Case{10, true, true}, Case{11, true, true},
                        Case{12, true, true}, Case{12, false, false}}) {
    // The version is set before the record is written, so that writing and reading both happen
    // under it.
    UseVersion(c.version);
    ZEMHandle<HandRecord> record =
        ZEMHandle<HandRecord>::Take(new HandRecord(c.withOrigin ? &OldWithOrigin : &OldWithoutOrigin));
    ZEMHandle<ZEMCmdStarter> read =
        Read<ZEMCmdStarter>(Write(record.get()), [] { return new ZEMCmdStarter(ZEMString("x"), Access::User); });
    ASSERT_EQ(static_cast<bool>(read), c.read) << "version " << c.version;
    // A refused record is the expected end of its case, and there is nothing to look into.
    if (!read) continue;
    EXPECT_EQ(read->GetName(), "Old");
    EXPECT_EQ(read->GetCommand(), "ZEMCommandHeader:OldHdr");
    EXPECT_TRUE(read->GetHeaderOrigin().IsEmpty()) << "\"NoOrigin\" reads as the empty origin";
  }
}

// The frame stores the user's nodes of its workshops and reads them back at
// the next start, merged into what it builds.
TEST_F(StoredTreesTest, TheFrameKeepsTheUsersToolbarsForTheNextStart) {
  l_ZEMApplicationFrame* letter = Letter();
  // The three toolbars differ in their persistence: User is expected back after the restart,
  // Declared and Dynamic are not.
  auto* mine = new ZEMCmdContainer(ZEMString("TstMine"), Access::User);
  mine->AddChild(NewStarter("Mine1", "ZEMCommandHeader:Mine1"));
  mine->AddView(2, ZEMCmdContainer::Bottom);
  ASSERT_EQ(letter->AddChild(mine), S_OK);
  ASSERT_EQ(letter->AddChild(new ZEMCmdContainer(ZEMString("TstBuilt"), Access::Declared)), S_OK);
  auto* dynamic = new ZEMCmdContainer(ZEMString("TstGone"), Access::Dynamic);
  ASSERT_EQ(letter->AddChild(dynamic), S_OK);
  // Marks the configuration as changed, so that the save stores it.
  l_ZEMApplicationFrame::ConfigurationModified = 1;
  ASSERT_EQ(letter->SavePreferences(), S_OK);
  EXPECT_NE(letter->GetChild(ZEMString("TstBuilt")), nullptr) << "the session's own trees stay whole";

  UseVersion(12);
  // The frame has been started anew, so its letter is asked for again and the earlier pointer is
  // no longer used.
  letter = Letter();
  ZEMCmdAccess* back = letter->GetChild(ZEMString("TstMine"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Names(back->GetChild()), "Mine1");
  EXPECT_EQ(letter->GetChild(ZEMString("TstBuilt")), nullptr) << "built nodes are not stored";
  EXPECT_EQ(letter->GetChild(ZEMString("TstGone")), nullptr);
  auto* container = dynamic_cast<ZEMCmdContainer*>(back);
  ASSERT_TRUE(container && container->GetPalette());
  // The 2 is the number given to AddView before the save, so the view was stored along with the
  // children.
  EXPECT_EQ(container->GetPalette()->GetNbColumns(), 2);
}

}  // namespace
