/*
 * Exercises how the application frame makes, chains and switches workshops, and what it does on
 * destruction and when it is given an application name. The tests drive the fixture's envelope,
 * mostly through SetCurrentWorkshop, and then read the outcome from the letter's access chain, the
 * editing context and the counters of the workshop test module. Where a test looks at an editor's
 * own header list, that editor must be set in the context before the workshop is made current. The
 * counters are reset in SetUp, so expected declaration counts start from 0.
 */
#include "FrameTestSupport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMSettingRepository.h"

class FrameWorkshopsTest : public FrameTest {
protected:
  static ZEMCmdWorkshop* Chained(const char* name) { return Letter()->GetWorkshop(ZEMString(name)); }
  static int CountChained(const char* name) {
    // The walk starts behind the letter, so the letter itself is not counted. A workshop made
    // twice under one name would give 2.
    int n = 0;
    for (ZEMCmdAccess* a = Letter()->GetNext(); a; a = a->GetNext()) n += a->GetName() == name;
    return n;
  }
};

TEST_F(FrameWorkshopsTest, ConstructionMakesOneFrameWithItsContextAndGlobalAccess) {
  EXPECT_EQ(ZEMApplicationFrame::GetFrame(), Envelope());
  ASSERT_NE(Letter(), nullptr);
  EXPECT_EQ(Envelope()->GetLetter(), Letter());
  EXPECT_EQ(Letter()->GetName(), "Global");
  EXPECT_NE(Context(), nullptr);
  // "Global" while the frame's own headers and tree were built, "undef" after.
  EXPECT_EQ(Letter()->GetAccessUnderConstruction(), "undef");
  ASSERT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("Copy"), 0), nullptr);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("Copy"), 0)->GetOrigin(), "Global");
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "");

  // The second envelope is also released, to show that its end does not take the letter or the
  // registered frame with it.
  auto* second = new ZEMApplicationFrame(nullptr, ZEMString("Other"));
  EXPECT_EQ(ZEMApplicationFrame::GetFrame(), Envelope()) << "a later envelope never replaces the frame";
  second->Release();
  EXPECT_EQ(ZEMApplicationFrame::GetFrame(), Envelope());
  EXPECT_NE(Letter(), nullptr);
}

TEST_F(FrameWorkshopsTest, AWorkshopIsMadeOnceByItsFactoryAfterTheLetter) {
  ZEMFrmEditor* editor = NewEditor();
  Context()->SetEditor(editor);
  // Made before the workshop becomes current, so that the editor's copy of the global list can
  // contain it when it is checked below.
  new ZEMCommandHeader(ZEMString("GlobalCmd"), 1);

  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));
  ZEMCmdWorkshop* workshop = Chained("TstWs");
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(Letter()->GetNext(), workshop) << "appended after the letter";
  EXPECT_EQ(Context()->GetWorkshop(), workshop);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "TstWs");
  EXPECT_EQ(TestWorkshops::DeclareCount(), 1);
  EXPECT_EQ(TestWorkshops::AccessWhileDeclaring(), "TstWs");
  EXPECT_EQ(Letter()->GetAccessUnderConstruction(), "undef");

  // The editor's own copy of the global list, with the workshop's headers.
  ZEMCommandHeaderList* own = editor->GetHeaderList(ZEMString("TstWs"));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(ZEMCommandHeaderList::GetCurrentList(), own);
  ASSERT_NE(own->GetHeader(ZEMString("TstWsCmd"), 0), nullptr);
  EXPECT_EQ(own->GetHeader(ZEMString("TstWsCmd"), 0)->GetOrigin(), "TstWs") << "declared while the workshop is built";
  EXPECT_NE(own->GetHeader(ZEMString("GlobalCmd"), 0), nullptr);
  ASSERT_NE(ZEMFrmHeaderList, nullptr);
  EXPECT_EQ(ZEMFrmHeaderList->GetHeader(ZEMString("TstWsCmd"), 0), nullptr) << "never in the global list";

  // The pointer comparison below matters as much as the counts: the editor must keep the same list
  // object, not receive an equal new one.
  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));
  EXPECT_EQ(TestWorkshops::DeclareCount(), 1) << "the same call again changes nothing";
  EXPECT_EQ(CountChained("TstWs"), 1);
  EXPECT_EQ(editor->GetHeaderList(ZEMString("TstWs")), own);
}

TEST_F(FrameWorkshopsTest, AnotherEditorGetsItsOwnListFilledAgain) {
  ZEMFrmEditor* first = NewEditor();
  Context()->SetEditor(first);
  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));
  // The workshop is already chained at this point, but this editor has no list for it yet. That is
  // why the declaration count rises to 2 while the chain still holds one "TstWs".
  ZEMFrmEditor* second = NewEditor();
  Context()->SetEditor(second);
  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));

  EXPECT_EQ(CountChained("TstWs"), 1) << "the workshop is made once";
  EXPECT_EQ(TestWorkshops::DeclareCount(), 2) << "the headers are made again for the second list";
  ZEMCommandHeaderList* firstList = first->GetHeaderList(ZEMString("TstWs"));
  ZEMCommandHeaderList* secondList = second->GetHeaderList(ZEMString("TstWs"));
  ASSERT_NE(secondList, nullptr);
  EXPECT_NE(firstList, secondList);
  EXPECT_NE(secondList->GetHeader(ZEMString("TstWsCmd"), 0), nullptr);
}

TEST_F(FrameWorkshopsTest, ANameWithoutFactoryGivesAnEmptyWorkshopAndStartsNothing) {
  // Both names must end in the same state: a chained, current workshop with User persistence and
  // no child. The declaration count after the loop shows that neither name reached the declaring
  // factory.
  for (const char* name : {"NoFactoryWs", "TstBrokenWs"}) {
    Envelope()->SetCurrentWorkshop(ZEMString(name));
    ZEMCmdWorkshop* workshop = Chained(name);
    ASSERT_NE(workshop, nullptr) << name;
    EXPECT_EQ(workshop->GetPersistence(), ZEMCmdAccess::User);
    EXPECT_EQ(workshop->GetChild(), nullptr);
    EXPECT_EQ(Context()->GetWorkshop(), workshop);
    EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString(name), 0), nullptr) << "no header made for the name";
  }
  EXPECT_EQ(TestWorkshops::DeclareCount(), 0);
}

TEST_F(FrameWorkshopsTest, AnEmptyNameLeavesNoWorkshopCurrent) {
  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));
  ASSERT_NE(Context()->GetWorkshop(), nullptr);
  Envelope()->UnsetCurrentWorkshop();
  EXPECT_EQ(Context()->GetWorkshop(), nullptr);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "");
}

TEST_F(FrameWorkshopsTest, DestroyRunsOnceResetsTheWorkshopAndSavesThePreferences) {
  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));
  Envelope()->Destroy();
  EXPECT_EQ(Context()->GetWorkshop(), nullptr);
  EXPECT_TRUE(Letter()->IsDestroying());
  const std::string path = SettingsFilePath("FrameConfig");
  EXPECT_NE(ZEMReadTestFile(path).find("Version"), std::string::npos);

  // A second call saves nothing more.
  ASSERT_EQ(std::remove(path.c_str()), 0);
  // The settings file was removed just before, so a file found at the path afterwards could only
  // come from this second call.
  Envelope()->Destroy();
  FILE* again = std::fopen(path.c_str(), "r");
  EXPECT_EQ(again, nullptr);
  if (again) std::fclose(again);
}

TEST_F(FrameWorkshopsTest, TheCatalogueNameKeepsTheCharactersBeforeTheFirstBlank) {
  struct Case {
    const char* name;
    const char* catalog;
  } cases[] = {
      {"Orvix Pro", "Orvix"},      // every character before the blank stays
      {"ZEMIA", "ZEMIA"},          // no blank: whole
      {"Ab Cd Ef", "Ab"},          // the first blank counts
      {"A B", "A B"},              // a blank before position 2 does not shorten
      {" Lead", " Lead"},
      {"", ""},
  };
  // For "Ab Cd Ef" the blanks are at index 2 and 5, and the cut at 2 gives "Ab". In "A B" the
  // blank is at index 1, too early to cut, so the name stays whole.
  for (const Case& c : cases) {
    Envelope()->SetApplicationName(ZEMUnicodeString::FromUTF8(c.name));
    EXPECT_EQ(Envelope()->GetCatalogName(), c.catalog) << c.name;
    ZEMUnicodeString back;
    Envelope()->GetApplicationName(back);
    // Shortening touches the catalogue name alone: "Orvix Pro" must be read back in full although
    // its catalogue name is "Orvix". The empty name is left out of this comparison.
    if (*c.name) {
      EXPECT_EQ(back.ToUTF8(), c.name);
    }
  }
}
