// The workbench catalogue: its two levels from the dictionary, the stored
// user workbenches, the deployed ones, transience, resources, locks, and
// what bad settings do to it.
#include <cstdio>

#include "WbCatalogueSupport.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"

namespace {

// Drops whatever is listed before TstCatWsA, so the comparison does not depend on workshops that
// come earlier. If TstCatWsA is missing, the whole text comes back and shows up in the failure
// message.
std::string CatPart(const std::string& levels) {
  const std::size_t at = levels.find("TstCatWsA(");
  return at == std::string::npos ? levels : levels.substr(at);
}

TEST_F(CatalogueTest, TwoLevelsFromTheDictionaryTheMultiWorkshopOnceAndTheDeployedLast) {
  ZEMWorkbench* head = Catalogue();
  ASSERT_NE(head, nullptr);
  // TstCatMulti belongs to two workshops but stands under TstCatWsA only, and the deployed
  // TstCatDep1 follows the dictionary's entries of that workshop.
  EXPECT_EQ(CatPart(Levels(head)),
            "TstCatWsA(TstCatA1 TstCatA2 TstCatA3 TstCatMulti TstCatDep1) "
            "TstCatWsB(TstCatB1 TstCatB2 TstCatB3 TstCatB4 TstCatB5 TstCatB6 TstCatB7 TstCatB8 TstCatB9) "
            "TstCatWsLocked(TstCatOrphan) TstCatWsNoBench() Process()");
  ZEMWorkbench* multi = ZEMWorkbench::GetWorkbench(ZEMString("TstCatMulti"));
  ASSERT_NE(multi, nullptr);
  ASSERT_NE(multi->GetListOfWorkshops(), nullptr);
  EXPECT_EQ(multi->GetListOfWorkshops()->Size(), 2) << "the entry keeps the whole list";

  ZEMWorkbench* deployed = ZEMWorkbench::GetWorkbench(ZEMString("TstCatDep1"));
  ASSERT_NE(deployed, nullptr);
  EXPECT_EQ(deployed->IsUser(), 1);
  EXPECT_EQ(deployed->GetFactoryId(), "TstCatDepFactory");
  EXPECT_EQ(deployed->GetFW(), "TstCatDepFactory");
  EXPECT_EQ(deployed->GetTitle(), ZEMUnicodeString(u"Deployed one"));
  // The deployed workbench must also have left a factory token under its name; the last token in
  // the list is the one compared.
  const auto tokens = ZEMFactoryToken::GetTokensFromObject("TstCatDep1");
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.back()->GetFactory(), "TstCatDepFactory");
  for (const char* absent : {"TstCatDep2", "TstCatDep3", "TstCatDep4"})
    EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString(absent)), nullptr) << absent;
  // A workshop is a top entry and so has no father, and its framework name is kept as given, here
  // "NoSuchFramework".
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatWsA"))->GetFather(), nullptr);
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatWsA"))->GetFW(), "NoSuchFramework");
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("Nowhere")), nullptr);
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("")), nullptr);
}

TEST_F(CatalogueTest, TheSelectableListPutsThePreferredFirstAndSkipsWorkshopsWithWorkbenches) {
  Catalogue();
  const std::string listed = NamesOf(ZEMWorkbench::GetWorkbenches());
  // Searching backwards from position 0 makes this a test for the start of the list. Process is
  // the last top entry of the catalogue, yet it must come first here.
  EXPECT_EQ(listed.rfind("Process ", 0), 0u) << listed;
  EXPECT_NE(listed.find("TstCatA1 TstCatA2 TstCatA3 TstCatMulti TstCatDep1 TstCatB1"), std::string::npos) << listed;
  // TstCatWsNoBench has no workbenches and can therefore be chosen itself, while TstCatWsLocked
  // gives way to its child TstCatOrphan.
  EXPECT_NE(listed.find("TstCatOrphan TstCatWsNoBench"), std::string::npos) << listed;
  // The leading space makes each search match the start of a name. For " Process" it also passes
  // over the entry at the front, so a second Process further on would be found.
  for (const char* workshop : {" TstCatWsA", " TstCatWsB", " TstCatWsLocked", " Process"})
    EXPECT_EQ(listed.find(workshop), std::string::npos) << workshop;
}

struct TransienceCase {
  const char* label;
  const char* globalValue;  // null: no "ZEMWorkbenchTransient" catalogue
  const char* ownValue;     // in the catalogue named after the workbench
  int transient;
};

TEST_F(CatalogueTest, OnlyTheThreeSpellingsOfTrueMakeAWorkbenchTransient) {
  // The global value decides whenever it is not empty: "no" there beats "TRUE" in the workbench's
  // own catalogue and gives 0. An empty global value hands over to the own one, so "true" gives 1,
  // but "TRUE " with its trailing space gives 0. Without a global catalogue the own value is not
  // used at all, and "TRUE" gives 0.
  const TransienceCase cases[] = {
      {"TRUE, global", "TRUE", nullptr, 1},   {"true, global", "true", nullptr, 1},
      {"True, global", "True", nullptr, 1},   {"yes", "yes", nullptr, 0},
      {"1", "1", nullptr, 0},                 {"tRUE", "tRUE", nullptr, 0},
      {"global wins over own", "no", "TRUE", 0}, {"own when global is empty", "", "true", 1},
      {"own, other spelling", "", "TRUE ", 0}, {"no global catalogue", nullptr, "TRUE", 0},
  };
  for (const TransienceCase& c : cases) {
    // Without the reset a row could be answered from catalogues read for the row before.
    ResetPlatformCaches();
    // The entry for another name is TRUE in every global catalogue written here, so a lookup that
    // ignored the workbench's name would fail the rows that expect 0.
    std::string global = "Other.Transient = \"TRUE\";\n";
    if (c.globalValue) global += std::string("TstCatA3.Transient = \"") + c.globalValue + "\";\n";
    // For a null global value the file written by an earlier row has to go, since an existing
    // catalogue with an empty value is a different case.
    if (c.globalValue) WriteRscCatalog("ZEMWorkbenchTransient", global);
    else std::remove((ResourceDir() + "/resources/ZEMWorkbenchTransient.ZEMRsc").c_str());
    // The own catalogue is rewritten in each row, empty when there is no value, so that no earlier
    // value stays behind.
    WriteRscCatalog("TstCatA3", c.ownValue ? std::string("TstCatA3.Transient = \"") + c.ownValue + "\";\n" : "");
    EXPECT_EQ(ZEMWorkbench::IsTransient("TstCatA3"), c.transient) << c.label;
    EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatA3")) == nullptr, c.transient == 1)
        << c.label << ": a transient workbench is never entered";
  }
  EXPECT_EQ(ZEMWorkbench::IsTransient(nullptr), 0);
}

TEST_F(CatalogueTest, TextsAndIconsFallBackAsTheyShould) {
  WriteMsgCatalog("TstCatA1", "TstCatA1.Title = \"First\";\n");
  WriteMsgCatalog("TstCatA2", "TstCatA2.Title = \"Second\";\nTstCatA2.Help = \"Help 2\";\nTstCatA2.LongHelp = \"Long\";\n");
  WriteRscCatalog("TstCatA2",
                  "TstCatA2.Icon.NormalPnl = \"P\";\nTstCatA2.Icon.NormalCtx = \"C\";\nTstCatA2.Icon.FocusCtx = \"F\";\n"
                  "TstCatA2.Category = \"Mech\";\nTstCatA2.Accelerator = \"Ctrl+2\";\nTstCatA2.Position = \"B\";\n");
  // The catalogue is built after the texts and resources are written, so that the entries find
  // them.
  Catalogue();
  ZEMWorkbench* first = ZEMWorkbench::GetWorkbench(ZEMString("TstCatA1"));
  ZEMWorkbench* second = ZEMWorkbench::GetWorkbench(ZEMString("TstCatA2"));
  ZEMWorkbench* bare = ZEMWorkbench::GetWorkbench(ZEMString("TstCatA3"));
  ASSERT_TRUE(first && second && bare);
  // TstCatA1 has only a title, and all three help texts fall back to it. TstCatA2 has its own
  // help, which serves as its short help.
  EXPECT_EQ(first->GetHelp(), ZEMUnicodeString(u"First"));
  EXPECT_EQ(first->GetShortHelp(), ZEMUnicodeString(u"First"));
  EXPECT_EQ(first->GetLongHelp(), ZEMUnicodeString(u"First"));
  EXPECT_EQ(second->GetShortHelp(), ZEMUnicodeString(u"Help 2"));
  EXPECT_EQ(second->GetLongHelp(), ZEMUnicodeString(u"Long"));
  // Three icon resources cover kinds 0 to 5: the panel icon answers 0 to 2, the normal context
  // icon 3 and 4, the focus one 5. Kinds 6 to 8 have nothing to fall back to and stay empty.
  const char* icons[9] = {"P", "P", "P", "C", "C", "F", "", "", ""};
  for (int kind = 0; kind < 9; ++kind) EXPECT_EQ(second->GetIconName(kind), icons[kind]) << kind;
  // Kinds outside 0 to 8, above or below, are answered like kind 0.
  EXPECT_EQ(second->GetIconName(42), "P");
  EXPECT_EQ(second->GetIconName(-1), "P");
  EXPECT_EQ(second->GetAccelerator(), "Ctrl+2");
  EXPECT_EQ(second->GetPosition(), "B");
  // With no catalogue of its own the workbench shows its name as title, but that stand-by title is
  // not passed on to the help, which stays empty.
  EXPECT_EQ(bare->GetTitle(), ZEMUnicodeString(u"TstCatA3"));
  EXPECT_TRUE(bare->GetHelp().IsEmpty());
  EXPECT_EQ(bare->GetIconName(0), "");
  EXPECT_EQ(ZEMWorkbench::GetWorkbenchFromTitle(ZEMUnicodeString(u"Second")), second);
  EXPECT_EQ(ZEMWorkbench::GetWorkbenchFromTitle(ZEMUnicodeString(u"Nobody")), nullptr);
}

TEST_F(CatalogueTest, StoredUserWorkbenchesComeUnderTheirWorkshopAndLockedOnesStayOut) {
  WriteMsgCatalog("TstCatMade", "TstCatMade.Title = \"From its catalogue\";\n");
  ZEMSettingRepository& config = Config();
  // The count covers records 1 to 5, each a different case: a plain one, one that is forbidden
  // below, one with a factory, one under an unknown workshop, and one whose factory name contains
  // a path.
  config.WriteSetting("nb", 5);
  StoreUserWorkbench(config, 1, "TstCatMine", "TstCatWsB", u"Mine");
  StoreUserWorkbench(config, 2, "TstCatHidden", "TstCatWsB", u"Hidden one");
  StoreUserWorkbench(config, 3, "TstCatMade", "TstCatWsB", u"Stored title", "TstCatMadeFactory");
  StoreUserWorkbench(config, 4, "TstCatLost", "NoSuchWorkshop", u"Lost");
  StoreUserWorkbench(config, 5, "TstCatBadFactory", "TstCatWsB", u"Bad", "../lib/evil");
  config.WriteSetting("NbForbiddenWkbs", 1);
  config.WriteSetting("ForbiddenWorkbenches", std::vector<ZEMString>{ZEMString("TstCatHidden")});
  Catalogue();
  const std::string levels = Levels(ZEMWorkbench::GetFirstWorkbench());
  // The closing parenthesis is part of the search: the two accepted records must be the last
  // children of TstCatWsB, behind the dictionary's entries and in the order of their numbers.
  EXPECT_NE(levels.find("TstCatB9 TstCatMine TstCatMade)"), std::string::npos) << levels;
  // The setting holds names, but this list gives titles, so "TstCatHidden" appears as "Hidden
  // one".
  EXPECT_EQ(ZEMWorkbench::GetCurrentListOfForbiddenWkbs(), ZEMListValZEMUnicodeString{ZEMUnicodeString(u"Hidden one")});
  for (const char* absent : {"TstCatHidden", "TstCatLost", "TstCatBadFactory"})
    EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString(absent)), nullptr) << absent;
  ZEMWorkbench* mine = ZEMWorkbench::GetWorkbench(ZEMString("TstCatMine"));
  ZEMWorkbench* made = ZEMWorkbench::GetWorkbench(ZEMString("TstCatMade"));
  ASSERT_TRUE(mine && made);
  EXPECT_EQ(mine->IsUser(), 1);
  // A record without a factory gets the framework name "UserWorkbench" and the stock user icons,
  // whereas TstCatMade, which has one, reports its factory.
  EXPECT_EQ(mine->GetFW(), "UserWorkbench");
  EXPECT_EQ(mine->GetTitle(), ZEMUnicodeString(u"Mine"));
  EXPECT_EQ(mine->GetIconName(0), "I_UserWorkPanel");
  EXPECT_EQ(mine->GetIconName(8), "IF_UserWorkMenu");
  // The title in the message catalogue wins over the one stored in the settings; TstCatMine has no
  // catalogue and shows the stored one.
  EXPECT_EQ(made->GetTitle(), ZEMUnicodeString(u"From its catalogue"));
  EXPECT_EQ(made->GetFW(), "TstCatMadeFactory");
  EXPECT_FALSE(ZEMFactoryToken::GetTokensFromObject("TstCatMade").empty());
  EXPECT_EQ(ZEMIsModuleLoaded("TstCatMadeFactory"), 0) << "a factory named by the settings loads nothing";
  // The refused record must not leave a factory token behind either.
  EXPECT_TRUE(ZEMFactoryToken::GetTokensFromObject("TstCatBadFactory").empty());
}

// A refused workshop's workbenches are not given to the workshop before it.
TEST_F(CatalogueTest, ALockedWorkshopTakesItsWorkbenchesWithIt) {
  WriteMsgCatalog("TstCatWsLocked", "TstCatWsLocked.Title = \"Locked shop\";\n");
  // The same two settings that forbid a workbench forbid a workshop when they hold its name.
  Config().WriteSetting("NbForbiddenWkbs", 1);
  Config().WriteSetting("ForbiddenWorkbenches", std::vector<ZEMString>{ZEMString("TstCatWsLocked")});
  Catalogue();
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatWsLocked")), nullptr);
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatOrphan")), nullptr);
  // Looking through the dump as well as asking by name would also catch TstCatOrphan hung under
  // another workshop.
  EXPECT_EQ(CatPart(Levels(ZEMWorkbench::GetFirstWorkbench())).find("TstCatOrphan"), std::string::npos);
}

struct BadSettingsCase {
  const char* label;
  void (*write)(ZEMSettingRepository&);
};

TEST_F(CatalogueTest, BadSettingsNeitherCrashNorInventEntries) {
  const BadSettingsCase cases[] = {
      {"negative counts",
       [](ZEMSettingRepository& c) {
         c.WriteSetting("nb", -3);
         c.WriteSetting("nb_fav", -1);
         c.WriteSetting("NbForbiddenWkbs", -7);
       }},
      {"huge counts",
       [](ZEMSettingRepository& c) {
         // The counts are the largest 32-bit integer while only record 1 exists, so they can serve
         // neither as a size to reserve nor as proof that a record is there. One user workbench is
         // expected.
         c.WriteSetting("nb", 2147483647);
         c.WriteSetting("nb_fav", 2147483647);
         c.WriteSetting("NbForbiddenWkbs", 2147483647);
         c.WriteSetting("ForbiddenWorkbenches", std::vector<ZEMString>{ZEMString("TstCatA1")});
         StoreUserWorkbench(c, 1, "TstCatMine", "TstCatWsA", u"Mine");
       }},
      {"missing indexed keys",
       [](ZEMSettingRepository& c) {
         // Three records are announced, but only a father for the second is stored. A record
         // without a name makes no entry, and an accelerator without its favourite makes no
         // favourite.
         c.WriteSetting("nb", 3);
         c.WriteSetting("userWorkFather2", ZEMString("TstCatWsA"));
         c.WriteSetting("nb_fav", 3);
         c.WriteSetting("favAccel2", ZEMString("Ctrl+X"));
       }},
      {"unknown and duplicate names",
       [](ZEMSettingRepository& c) {
         c.WriteSetting("nb", 3);
         // Record 1 uses a name the dictionary already has, and records 2 and 3 share one, so a
         // single user workbench remains. Of the favourites the unknown name is dropped and
         // TstCatA2 is kept once.
         StoreUserWorkbench(c, 1, "TstCatA1", "TstCatWsA", u"Taken name");
         StoreUserWorkbench(c, 2, "TstCatTwice", "TstCatWsA", u"Twice");
         StoreUserWorkbench(c, 3, "TstCatTwice", "TstCatWsA", u"Twice again");
         c.WriteSetting("nb_fav", 3);
         c.WriteSetting("fav1", ZEMString("NoSuchWorkbench"));
         c.WriteSetting("fav2", ZEMString("TstCatA2"));
         c.WriteSetting("fav3", ZEMString("TstCatA2"));
       }},
      {"wrong types",
       [](ZEMSettingRepository& c) {
         // Text stands where numbers are expected, even the readable "3", and a single string
         // where a list is expected. No user workbench or favourite may come of it.
         c.WriteSetting("nb", ZEMString("many"));
         c.WriteSetting("nb_fav", ZEMString("3"));
         c.WriteSetting("ForbiddenWorkbenches", ZEMString("TstCatA1"));
         c.WriteSetting("NbForbiddenWkbs", 1);
       }},
  };
  for (const BadSettingsCase& c : cases) {
    // The old frame goes before the caches are reset, and Catalogue makes a new one after the
    // row's settings are written. Rows must not see each other's keys: the 0 expected for missing
    // indexed keys holds only if record 1 of the huge counts is gone.
    StopFrame();
    ResetPlatformCaches();
    c.write(Config());
    Catalogue();
    int users = 0;
    // Deployed workbenches such as TstCatDep1 are user entries too, but they have a factory.
    // Asking for an empty factory id leaves the ones these rows store, as none of them names a
    // factory.
    for (ZEMWorkbench* top = ZEMWorkbench::GetFirstWorkbench(); top; top = top->GetNext())
      for (ZEMWorkbench* child = top->GetChild(); child; child = child->GetNext())
        if (child->IsUser() && child->GetFactoryId().IsEmpty()) ++users;
    const std::string label = c.label;
    EXPECT_EQ(users, label == "huge counts" ? 1 : label == "unknown and duplicate names" ? 1 : 0) << c.label;
    const std::string favourites = NamesOf(ZEMWorkbench::GetFavWorkbenches(1));
    EXPECT_EQ(favourites, label == "unknown and duplicate names" ? "TstCatA2" : "") << c.label;
    // Whatever the settings say, the dictionary's own entries must still be there; TstCatA2 stands
    // for them because no row forbids it.
    EXPECT_NE(ZEMWorkbench::GetWorkbench(ZEMString("TstCatA2")), nullptr) << c.label;
  }
}

}  // namespace
