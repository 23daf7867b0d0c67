// The markets of the start menu: the built-in market list with its titles
// and icons, each market's workbenches and subcategories in position order,
// the development-stage market, and what odd catalogues do to them.
#include <cstdio>
#include <map>
#include <memory>

#include "WbCatalogueSupport.h"
#include "ZEMWorkbenchServices.h"
#include "ZEMWorkbenchSubcategory.h"

namespace {

// Checks how the markets of the start menu are filled from the resource catalogues of workbenches,
// subcategories and the application frame. Most tests write catalogues, call Restart so that the
// lists are built from them, and compare the result as one line of text. Market gives that line
// for a market, Submarket for a subcategory, and both use Text. The names, titles and icons of the
// markets are parallel lists counted from 1. They are built once and kept, so a catalogue written
// later has no effect on them until the next Restart.
constexpr int kInfrastructure = 1;
// Like the constant above, a position in the market list counted from 1. The test of titles and
// icons checks both against the market names.
constexpr int kMechanical = 2;

// What a workbench's own resources say.
struct Placement {
  const char* category;
  const char* position;  // null: no ".Position"
  // Null writes no ".Subcategory" line, and the workbench is then listed in its market directly.
  // The default lets most placements give two values only.
  const char* subcategory = nullptr;
};

class MarketTest : public CatalogueTest {
protected:
  // Writes the resources of the workbenches of the test module: those in
  // placements get theirs, every other one none.
  void Place(const std::map<std::string, Placement>& placements) {
    // The cases of one test share these files. Writing all nine names each time clears what an
    // earlier case left for workbenches that the present one does not mention.
    for (const char* name : {"TstCatA1", "TstCatA2", "TstCatA3", "TstCatB1", "TstCatB2", "TstCatB3", "TstCatB4",
                             "TstCatB5", "TstCatB6"}) {
      std::string text;
      if (auto found = placements.find(name); found != placements.end()) {
        const Placement& p = found->second;
        text += std::string(name) + ".Category = \"" + p.category + "\";\n";
        if (p.position) text += std::string(name) + ".Position = \"" + p.position + "\";\n";
        if (p.subcategory) text += std::string(name) + ".Subcategory = \"" + p.subcategory + "\";\n";
      }
      WriteRscCatalog(name, text);
    }
  }
  // The subcategory's own ".Position" (null: none).
  void PlaceSubcategory(const char* name, const char* position) {
    // Null still writes a catalogue, one without entries, so that a position given by an earlier
    // case does not stay behind.
    WriteRscCatalog(name, position ? std::string(name) + ".Position = \"" + position + "\";\n" : std::string());
  }
  // Everything built again from the catalogues as they now are.
  void Restart() {
    // The caches must be dropped before Catalogue() is called, or the lists would still reflect
    // the former catalogues.
    ResetPlatformCaches();
    Catalogue();
  }
};

// "TstCatA1 #Sub": names, subcategory entries marked "#".
std::string Text(const ZEMListValZEMString* list) {
  // A missing list and a list without elements give different texts, so a test can tell one from
  // the other.
  if (!list) return "null";
  const std::string marker = ZEMWorkbenchSubcategory::SubcategoryMarker.str();
  std::string text;
  for (const ZEMString& element : *list) {
    std::string shown = element.str();
    // The marker is replaced only where a name follows it; an element equal to the bare marker is
    // shown as it stands.
    if (shown.size() > marker.size() && shown.rfind(marker, 0) == 0) shown = "#" + shown.substr(marker.size());
    // Once the text has begun, an element without characters still adds its space. "I_Four"
    // followed by two such elements gives "I_Four" and two spaces, so the number of elements stays
    // visible.
    text += (text.empty() ? "" : " ") + shown;
  }
  return text;
}

// Markets count from 1 but the array of lists counts from 0, hence k - 1. A position outside the
// array gives a text that no market can produce, instead of reading past the end.
std::string Market(int k) {
  ZEMListValZEMString** lists = ZEMWorkbench::GetMarketAndWorkbenches();
  if (!lists || k < 1 || k > ZEMWorkbench::GetMarketAndWorkbenchesSize()) return "out of range";
  return Text(lists[k - 1]);
}

std::string Submarket(const char* name) {
  ZEMListValZEMString* list = nullptr;
  ZEMWorkbench::GetWorkbenchesForSubmarket(ZEMString(name), list);
  // The call hands a new list over to its caller. The pointer owns it until the text has been made
  // from it.
  std::unique_ptr<ZEMListValZEMString> owned(list);
  return Text(list);
}

// One arrangement of the catalogues and the line that the mechanical market must then give. The
// label is shown when a check fails.
struct OrderCase {
  const char* label;
  std::map<std::string, Placement> placements;
  const char* subcategoryPosition;  // of "TstSubX"
  const char* mechanical;           // what the market lists
};

// Positions are compared character by character and not as numbers, so "10" comes before "9"
// because '1' is less than '9'. Entries with equal keys keep the order of the catalogue.
TEST_F(MarketTest, AMarketListsItsWorkbenchesAndSubcategoriesByPositionKeysComparedAsText) {
  // In the case of odd positions the space of " 7" sorts before '0', the digits before 'Z', 'Z'
  // before 'a', and the bytes 0xFF last, compared as unsigned. In the case with two workbenches in
  // TstSubX their own keys "1" and "9" do not count: the subcategory's "5" puts the single entry
  // between "3" and "7".
  const OrderCase cases[] = {
      {"keys compare as text: 10 before 9",
       {{"TstCatA1", {"MechanicalDesign", "9"}}, {"TstCatA2", {"MechanicalDesign", "10"}}},
       nullptr,
       "TstCatA2 TstCatA1"},
      {"no position at all keeps the catalogue's order",
       {{"TstCatB2", {"MechanicalDesign", nullptr}},
        {"TstCatA3", {"MechanicalDesign", nullptr}},
        {"TstCatA1", {"MechanicalDesign", ""}}},
       nullptr,
       "TstCatA1 TstCatA3 TstCatB2"},
      {"unpositioned ones follow the digits, ties keep their order",
       {{"TstCatA1", {"MechanicalDesign", nullptr}},
        {"TstCatA2", {"MechanicalDesign", "5"}},
        {"TstCatA3", {"MechanicalDesign", nullptr}},
        {"TstCatB1", {"MechanicalDesign", "5"}},
        {"TstCatB2", {"MechanicalDesign", "1"}}},
       nullptr,
       "TstCatB2 TstCatA2 TstCatB1 TstCatA1 TstCatA3"},
      {"odd positions: small letters and high bytes after the unpositioned, a literal ZZZZZZZZ ties with them",
       {{"TstCatA1", {"MechanicalDesign", "a"}},
        {"TstCatA2", {"MechanicalDesign", "\xff\xfe"}},
        {"TstCatA3", {"MechanicalDesign", "ZZZZZZZZ"}},
        {"TstCatB1", {"MechanicalDesign", nullptr}},
        {"TstCatB2", {"MechanicalDesign", "0000000000000000000000000000000000000000000000000000000000000001"}},
        {"TstCatB3", {"MechanicalDesign", " 7"}}},
       nullptr,
       "TstCatB3 TstCatB2 TstCatA3 TstCatB1 TstCatA1 TstCatA2"},
      {"two workbenches of one subcategory: one entry, placed by the subcategory's own position",
       {{"TstCatA1", {"MechanicalDesign", "3"}},
        {"TstCatA2", {"MechanicalDesign", "7"}},
        {"TstCatB1", {"MechanicalDesign", "1", "TstSubX"}},
        {"TstCatB2", {"MechanicalDesign", "9", "TstSubX"}}},
       "5",
       "TstCatA1 #TstSubX TstCatA2"},
      {"a subcategory without a position goes after the positioned ones",
       {{"TstCatB1", {"MechanicalDesign", "1", "TstSubX"}},
        {"TstCatA1", {"MechanicalDesign", "8"}},
        {"TstCatA2", {"MechanicalDesign", nullptr}}},
       nullptr,
       "TstCatA1 TstCatA2 #TstSubX"},
      {"a category that is no market and an empty one are in no market",
       {{"TstCatA1", {"NoSuchMarket", "1"}}, {"TstCatA2", {"", "1"}}, {"TstCatA3", {"MechanicalDesign", "1"}}},
       nullptr,
       "TstCatA3"},
  };
  // Every case writes its catalogues anew and restarts, so the cases do not depend on their order.
  for (const OrderCase& c : cases) {
    Place(c.placements);
    PlaceSubcategory("TstSubX", c.subcategoryPosition);
    Restart();
    ASSERT_EQ(ZEMWorkbench::GetMarketAndWorkbenchesSize(), 29) << c.label;
    EXPECT_EQ(Market(kMechanical), c.mechanical) << c.label;
    // The other 28 markets are looked at too, so that a workbench landing in the wrong one is
    // noticed.
    for (int k = 1; k <= 29; ++k) {
      if (k == kMechanical) continue;
      EXPECT_EQ(Market(k), "") << c.label << ": market " << k;
    }
  }
}

TEST_F(MarketTest, ASubcategoryOfTwoMarketsIsListedOnlyInTheFirstAndItsWorkbenchesComeBySubmarket) {
  // TstCatB3 names MechanicalDesign, but Infrastructure comes earlier in the market list and takes
  // the shared subcategory, so only TstCatA1 remains in the mechanical market. Asked by
  // subcategory, the keys "1", "2" and "3" give TstCatB4, TstCatB3, TstCatB5, across both markets.
  Place({{"TstCatB3", {"MechanicalDesign", "2", "TstSubShared"}},
         {"TstCatB4", {"Infrastructure", "1", "TstSubShared"}},
         {"TstCatB5", {"Infrastructure", "3", "TstSubShared"}},
         {"TstCatA1", {"MechanicalDesign", nullptr}}});
  Restart();
  EXPECT_EQ(Market(kInfrastructure), "#TstSubShared");
  EXPECT_EQ(Market(kMechanical), "TstCatA1");
  EXPECT_EQ(Submarket("TstSubShared"), "TstCatB4 TstCatB3 TstCatB5") << "every market's, by position";
  ASSERT_NE(ZEMWorkbenchSubcategory::GetSubcategory(ZEMString("TstSubShared")), nullptr);
  for (const char* unknown : {"NoSuchSubcategory", ""})
    EXPECT_EQ(Submarket(unknown), "") << "'" << unknown << "': an empty list, never null";

  ZEMListValZEMString* names = nullptr;
  ZEMListValZEMUnicodeString* titles = nullptr;
  ZEMListValZEMString* icons = nullptr;
  WriteMsgCatalog("TstCatB4", "TstCatB4.Title = \"Fourth\";\n");
  // The catalogue is written whole, so category, subcategory and position are given again beside
  // the new icon; without them TstCatB4 would leave the subcategory or lose its place.
  WriteRscCatalog("TstCatB4", "TstCatB4.Category = \"Infrastructure\";\nTstCatB4.Subcategory = \"TstSubShared\";\n"
                              "TstCatB4.Icon.NormalRep = \"I_Four\";\nTstCatB4.Position = \"1\";\n");
  Restart();
  ZEMWorkbenchServices::GetWorkbenchesForSubmarket(ZEMString("TstSubShared"), names, titles, icons);
  // The lists belong to the caller. They are taken over before the ASSERT, which returns from the
  // test when it fails.
  std::unique_ptr<ZEMListValZEMString> n(names), i(icons);
  std::unique_ptr<ZEMListValZEMUnicodeString> t(titles);
  ASSERT_TRUE(names && titles && icons);
  EXPECT_EQ(Text(names), "TstCatB4 TstCatB3 TstCatB5");
  ASSERT_EQ(titles->Size(), 3);
  // The three lists run in parallel: element 1 belongs to TstCatB4, which has a title, and element
  // 2 to TstCatB3, which has none and shows its name.
  EXPECT_EQ((*titles)[1], ZEMUnicodeString(u"Fourth"));
  EXPECT_EQ((*titles)[2], ZEMUnicodeString(u"TstCatB3"));
  EXPECT_EQ(Text(icons), "I_Four  ");
}

TEST_F(MarketTest, TheMarketsHaveTheirTitlesAndIconsFromTheFrameCataloguesOrTheirIdentifiers) {
  WriteMsgCatalog("ApplicationFrame", "MechanicalDesign.Title = \"Mechanical Design\";\nShapeDesign.Title = \"\";\n");
  WriteRscCatalog("ApplicationFrame", "MechanicalDesign.Icon = \"I_Mech\";\n");
  Restart();
  const ZEMListValZEMString* markets = ZEMWorkbench::GetMarketList();
  const ZEMListValZEMUnicodeString* titles = ZEMWorkbench::GetMarketTitleList();
  const ZEMListValZEMString* icons = ZEMWorkbench::GetMarketIconList();
  ASSERT_TRUE(markets && titles && icons);
  ASSERT_EQ(markets->Size(), 29);
  ASSERT_EQ(titles->Size(), 29);
  ASSERT_EQ(icons->Size(), 29);
  EXPECT_EQ((*markets)[kInfrastructure], "Infrastructure");
  EXPECT_EQ((*markets)[kMechanical], "MechanicalDesign");
  // Positions start at 1, so 0 means not found: without a development stage the list has no such
  // market.
  EXPECT_EQ(markets->Locate(ZEMString("Development")), 0);
  EXPECT_EQ((*titles)[kMechanical], ZEMUnicodeString(u"Mechanical Design"));
  EXPECT_EQ((*titles)[kInfrastructure], ZEMUnicodeString(u"Infrastructure")) << "no title: the identifier";
  EXPECT_EQ((*titles)[3], ZEMUnicodeString(u"ShapeDesign")) << "an empty title: the identifier";
  EXPECT_EQ((*icons)[kMechanical], "I_Mech");
  EXPECT_EQ((*icons)[kInfrastructure], "");
  EXPECT_EQ(ZEMWorkbench::GetMarketList(), markets) << "built once";
  // Comparing pointers shows that a second request, and the services class as well, return the
  // very same list and not a copy.
  EXPECT_EQ(ZEMWorkbenchServices::GetMarketIconList(), icons);
  EXPECT_EQ(ZEMWorkbenchServices::GetMarketTitleList(), titles);
  EXPECT_EQ(ZEMWorkbenchServices::GetMarketAndWorkbenches(), ZEMWorkbench::GetMarketAndWorkbenches());

  // Without the frame's catalogues: identifiers as titles, and an empty icon
  // list at the first request as at the next ones, never null.
  std::remove((ResourceDir() + "/msgcatalog/ApplicationFrame.ZEMNls").c_str());
  std::remove((ResourceDir() + "/resources/ApplicationFrame.ZEMRsc").c_str());
  Restart();
  for (int call = 1; call <= 2; ++call) {
    const ZEMListValZEMString* bare = ZEMWorkbench::GetMarketIconList();
    ASSERT_NE(bare, nullptr) << "call " << call;
    EXPECT_TRUE(bare->IsEmpty()) << "call " << call;
  }
  // The title list is asked for again, because a pointer taken before Restart may no longer be
  // valid.
  EXPECT_EQ((*ZEMWorkbench::GetMarketTitleList())[kMechanical], ZEMUnicodeString(u"MechanicalDesign"));
}

TEST_F(MarketTest, ADevelopmentStageAddsAThirtiethMarketForTheWorkbenchesWithoutACategory) {
  // The variable must be set before Restart, which builds the markets. The guard takes it back
  // when the test ends.
  ScopedEnv stage("ZEM_DEVELOPMENT_STAGE", "1");
  WriteRscCatalog("ApplicationFrame", "MechanicalDesign.Icon = \"I_Mech\";\n");
  WriteMsgCatalog("ApplicationFrame", "Development.Title = \"Not this\";\n");
  // TstCatA2 has the key "2" and TstSubDev is given "3", so they open the development market in
  // that order. The key "1" of TstCatA3 has no say there, since that workbench is listed inside
  // the subcategory.
  Place({{"TstCatA1", {"MechanicalDesign", nullptr}},
         {"TstCatA2", {"", "2"}},
         {"TstCatA3", {"", "1", "TstSubDev"}},
         {"TstCatB1", {"", nullptr, "TstSubDev"}}});
  PlaceSubcategory("TstSubDev", "3");
  Restart();
  ASSERT_EQ(ZEMWorkbench::GetMarketAndWorkbenchesSize(), 30);
  ASSERT_EQ(ZEMWorkbench::GetMarketList()->Size(), 30);
  EXPECT_EQ((*ZEMWorkbench::GetMarketList())[30], "Development");
  ASSERT_EQ(ZEMWorkbench::GetMarketTitleList()->Size(), 30);
  // The title stays the identifier although the frame's message catalogue above offers another one
  // for this market.
  EXPECT_EQ((*ZEMWorkbench::GetMarketTitleList())[30], ZEMUnicodeString(u"Development"));
  ASSERT_EQ(ZEMWorkbench::GetMarketIconList()->Size(), 30);
  EXPECT_EQ((*ZEMWorkbench::GetMarketIconList())[30], "");
  EXPECT_EQ(Market(kMechanical), "TstCatA1");
  const std::string development = Market(30);
  // Only the beginning is compared, because workbenches without any placement follow in the same
  // market. The closing space makes sure that the subcategory's name ends there.
  EXPECT_EQ(development.rfind("TstCatA2 #TstSubDev ", 0), 0u) << development;
  EXPECT_EQ(development.find("TstCatA1"), std::string::npos) << development;
  EXPECT_EQ(development.find("TstCatA3"), std::string::npos) << "inside its subcategory: " << development;
  EXPECT_NE(development.find("TstCatB2"), std::string::npos) << "a workbench without resources: " << development;
}

TEST_F(MarketTest, SubcategoriesFormOneChainAndReadTheirOwnCataloguesOnce) {
  Catalogue();
  WriteMsgCatalog("TstSubA", "TstSubA.Title = \"Sub A\";\n");
  WriteRscCatalog("TstSubA", "TstSubA.Category = \"Shape\";\nTstSubA.Position = \"4\";\n");
  WriteMsgCatalog("TstSubEmpty", "TstSubEmpty.Title = \"\";\n");
  // Each constructor puts the new object at the head of the chain, so after four of them the order
  // is fourth, third, second, first.
  auto* first = new ZEMWorkbenchSubcategory(ZEMString("TstSubA"));
  auto* second = new ZEMWorkbenchSubcategory(ZEMString("TstSubEmpty"));
  auto* third = new ZEMWorkbenchSubcategory(ZEMString("../../TstSubA"));
  auto* fourth = new ZEMWorkbenchSubcategory(ZEMString());
  EXPECT_EQ(ZEMWorkbenchSubcategory::GetFirstSubcategory(), fourth) << "a new one is the head";
  EXPECT_EQ(fourth->GetNext(), third);
  EXPECT_EQ(second->GetNext(), first);
  EXPECT_EQ(ZEMWorkbenchSubcategory::GetSubcategory(ZEMString("TstSubA")), first);
  EXPECT_EQ(ZEMWorkbenchSubcategory::GetSubcategory(ZEMString("Nothing")), nullptr);
  EXPECT_EQ(first->GetTitle(), ZEMUnicodeString(u"Sub A"));
  EXPECT_EQ(first->GetCategory(), "Shape");
  EXPECT_EQ(first->GetPosition(), "4");
  // The title was already asked for above, so this later change to the catalogue must not show.
  WriteMsgCatalog("TstSubA", "TstSubA.Title = \"Changed\";\n");
  EXPECT_EQ(first->GetTitle(), ZEMUnicodeString(u"Sub A")) << "read once";
  // The catalogue of TstSubA names no icon, so this is the default one.
  EXPECT_EQ(first->GetIconName(), "I_WorkbenchesSubCategory");
  EXPECT_EQ(second->GetTitle(), ZEMUnicodeString(u"TstSubEmpty")) << "an empty title keeps the name";
  EXPECT_EQ(second->GetPosition(), "");
  EXPECT_EQ(third->GetTitle(), ZEMUnicodeString(u"../../TstSubA")) << "a name that is no file name reads nothing";
  EXPECT_EQ(third->GetPosition(), "");
  EXPECT_EQ(fourth->GetName(), "");
  EXPECT_EQ(fourth->GetTitle(), ZEMUnicodeString(u""));

  // This also destroys second and first, which must not be used from here on. The fourth object
  // stands before it in the chain and therefore needs a delete of its own, which leaves the chain
  // empty for other tests.
  delete third;  // the ones after it go with it; the one before no longer points at it
  EXPECT_EQ(ZEMWorkbenchSubcategory::GetFirstSubcategory(), fourth);
  EXPECT_EQ(fourth->GetNext(), nullptr);
  delete fourth;
  EXPECT_EQ(ZEMWorkbenchSubcategory::GetFirstSubcategory(), nullptr);
}

}  // namespace
