// Favourites, user workbenches and locked workbenches as "FrameConfig"
// keeps them.
#include <cstdio>

#include "WbCatalogueSupport.h"

namespace {

// Tests here play several program starts: StopFrame and ResetPlatformCaches end one, and
// Catalogue() begins the next, reading whatever settings were written in between.
class FavouritesTest : public CatalogueTest {
protected:
  // A category in its resource file is what makes a workbench count for the default favourites of
  // a first start.
  void WithCategories(const std::vector<std::string>& names) {
    for (const std::string& name : names) WriteRscCatalog(name, name + ".Category = \"Mech\";\n");
  }
  static std::vector<std::string> SomeB(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("TstCatB" + std::to_string(i));
    return names;
  }
  // -99 stands for a key that is absent, which keeps it apart from a stored 0; several tests
  // depend on that difference.
  static int StoredInt(const char* key) {
    int value = -99;
    if (FAILED(Stored().ReadSetting(key, value))) return -99;
    return value;
  }
  static std::string StoredText(const std::string& key) {
    ZEMString value;
    if (FAILED(Stored().ReadSetting(key.c_str(), value))) return "<none>";
    return value.str();
  }
  // GetWorkbench answers null for an unknown name and that null would go into the list, so pass
  // only names the catalogue has.
  static ZEMListPtrZEMWorkbench Entries(const std::vector<std::string>& names) {
    ZEMListPtrZEMWorkbench list;
    for (const std::string& name : names) list.Append(ZEMWorkbench::GetWorkbench(ZEMString(name)));
    return list;
  }
};

TEST_F(FavouritesTest, AFirstStartTakesTheCategorisedWorkbenchesUpToTwelveAndStoresThemAtOnce) {
  struct Case {
    int categorised;
    int favourites;
  };
  // Increasing, since the categories written stay.
  for (const Case& c : {Case{3, 3}, Case{12, 12}, Case{13, 0}}) {
    StopFrame();
    ResetPlatformCaches();
    // Without the settings file there is no "nb_fav", and this absence makes it a first start.
    std::remove(SettingsFilePath("FrameConfig").c_str());
    std::vector<std::string> names = SomeB(9);
    // Nine names and these four make thirteen; resize keeps the first ones. 3 leaves TstCatB1 to
    // TstCatB3, 12 ends with TstCatA3, and 13 adds TstCatMulti. Thirteen categorised workbenches
    // give no favourites at all, not the first twelve.
    for (const char* more : {"TstCatA1", "TstCatA2", "TstCatA3", "TstCatMulti"}) names.push_back(more);
    names.resize(static_cast<std::size_t>(c.categorised));
    WithCategories(names);
    Catalogue();
    EXPECT_EQ(ZEMWorkbench::GetFavWorkbenches(1).Size(), c.favourites) << c.categorised;
    EXPECT_EQ(StoredInt("nb_fav"), c.favourites) << "written at once";
    EXPECT_EQ(ZEMWorkbench::GetFavWorkbenches(1).Size(), c.favourites) << "read once";
  }
}

TEST_F(FavouritesTest, StoredFavouritesAreReadOnceAndWrittenOnceEach) {
  WithCategories({"TstCatA1"});
  // TstCatA1 has a category and would be a default on a first start; the stored 0 must win over
  // it.
  Config().WriteSetting("nb_fav", 0);
  Catalogue();
  EXPECT_TRUE(ZEMWorkbench::GetFavWorkbenches(1).IsEmpty()) << "a stored 0 gives no defaults";

  StopFrame();
  ResetPlatformCaches();
  ZEMSettingRepository& config = Config();
  // Of four stored entries one is empty and one repeats fav1, so two are left.
  config.WriteSetting("nb_fav", 4);
  config.WriteSetting("fav1", ZEMString("TstCatB2"));
  config.WriteSetting("favAccel1", ZEMString("Ctrl+B"));
  config.WriteSetting("fav2", ZEMString(""));
  config.WriteSetting("fav3", ZEMString("TstCatA1"));
  config.WriteSetting("fav4", ZEMString("TstCatB2"));
  Catalogue();
  EXPECT_EQ(NamesOf(ZEMWorkbench::GetFavWorkbenches(1)), "TstCatB2 TstCatA1") << "one stored twice shows once";
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatB2"))->GetAccelerator(), "Ctrl+B");
  // Writing back what was read closes the gaps: TstCatA1 moves from fav3 to fav2, and the
  // accelerator of TstCatB2 stays with it at position 1.
  ZEMWorkbench::SetFavWorkbenches(ZEMWorkbench::GetFavWorkbenches(1));
  EXPECT_EQ(StoredInt("nb_fav"), 2);
  EXPECT_EQ(StoredText("fav1"), "TstCatB2");
  EXPECT_EQ(StoredText("favAccel1"), "Ctrl+B");
  EXPECT_EQ(StoredText("fav2"), "TstCatA1");

  // With 1 as the last argument the accelerator is stored at once, under the favourite's position:
  // TstCatA1 is second, so favAccel2.
  ZEMWorkbench::GetWorkbench(ZEMString("TstCatA1"))->SetAccelerator(ZEMString("Alt+1"), 1);
  EXPECT_EQ(StoredText("favAccel2"), "Alt+1");
}

TEST_F(FavouritesTest, ChangesAreAnnouncedOnTheHead) {
  Config().WriteSetting("nb_fav", 0);
  ZEMWorkbench* head = Catalogue();
  ASSERT_NE(head, nullptr);
  int heard = 0;
  void* sentBy = nullptr;
  // One listener on the head hears changes made through other workbenches too, so there is no need
  // to subscribe to each.
  head->AddCallback(ZEMWorkbench::FavWorkbenchesUpdate(), nullptr,
                    [&](const char*, void* sender, ZEMNotification*, void*, int) {
                      ++heard;
                      sentBy = sender;
                    });
  ZEMWorkbench::SetFavWorkbenches(Entries({"TstCatA1"}));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(sentBy, static_cast<void*>(head));
  // TstCatA2 is not a favourite, yet its new title is announced as well.
  ZEMWorkbench::GetWorkbench(ZEMString("TstCatA2"))->SetTitle(ZEMUnicodeString(u"Renamed"));
  EXPECT_EQ(heard, 2);
  ZEMWorkbench::GetWorkbench(ZEMString("TstCatA2"))->SetAccelerator(ZEMString("X"), 0);
  EXPECT_EQ(heard, 2) << "an accelerator not stored is not announced";
  EXPECT_STREQ(ZEMWorkbench::FavWorkbenchesUpdate(), "ZEMWorkbenchFavWorkbenchesUpdateEvt");
}

// With 11 favourites the new workbench becomes the twelfth and the answer is 0. With 12 the answer
// is -1 and the list stays as it was, but the workbench is still made and stored: -1 speaks of the
// favourites alone.
TEST_F(FavouritesTest, AUserWorkbenchIsStoredAndBecomesAFavouriteUnlessTheyAreFull) {
  for (int full : {11, 12}) {
    StopFrame();
    ResetPlatformCaches();
    std::remove(SettingsFilePath("FrameConfig").c_str());
    Config().WriteSetting("nb_fav", 0);
    Catalogue();
    std::vector<std::string> names = SomeB(9);
    for (const char* more : {"TstCatA1", "TstCatA2", "TstCatA3"}) names.push_back(more);
    names.resize(static_cast<std::size_t>(full));
    ZEMWorkbench::SetFavWorkbenches(Entries(names));
    const ZEMString father("TstCatWsA");
    const int answer = ZEMWorkbench::CreateUserItfWorkbench(ZEMString("TstCatNew"), ZEMUnicodeString(u"New one"),
                                                             &father, nullptr);
    EXPECT_EQ(answer, full == 12 ? -1 : 0) << full;
    EXPECT_EQ(ZEMWorkbench::GetFavWorkbenches(1).Size(), 12) << full;
    EXPECT_EQ(StoredInt("nb"), 1) << full;
    EXPECT_EQ(StoredText("userWorkName1"), "TstCatNew");
    EXPECT_EQ(StoredText("userWorkFather1"), "TstCatWsA");
    ZEMWorkbench* made = ZEMWorkbench::GetWorkbench(ZEMString("TstCatNew"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFather(), ZEMWorkbench::GetWorkbench(father));
    EXPECT_EQ(NamesOf(ZEMWorkbench::GetWorkbenches()).find("TstCatNew") != std::string::npos, true);
  }
}

TEST_F(FavouritesTest, WhatCannotBePlacedIsRefusedAndADeployedOneIsNeitherFavouriteNorStored) {
  Config().WriteSetting("nb_fav", 0);
  Catalogue();
  const ZEMString unknown("NoSuchWorkshop");
  const ZEMString father("TstCatWsA");
  // 0 is also the answer when nothing is made, as here for an unknown father, so the checks below
  // look for the workbench itself and not at the answer.
  EXPECT_EQ(ZEMWorkbench::CreateUserItfWorkbench(ZEMString("TstCatX"), ZEMUnicodeString(u"x"), &unknown, nullptr), 0);
  EXPECT_EQ(ZEMWorkbench::CreateUserItfWorkbench(ZEMString("TstCatA1"), ZEMUnicodeString(u"x"), &father, nullptr), 0);
  EXPECT_EQ(ZEMWorkbench::CreateUserWorkbench(ZEMString("TstCatY"), ZEMUnicodeString(u"y")), 0)
      << "no workshop is current: no father";
  for (const char* absent : {"TstCatX", "TstCatY"})
    EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString(absent)), nullptr) << absent;
  // -99 means that "nb" was never written, not that it is 0.
  EXPECT_EQ(StoredInt("nb"), -99);

  // A deployed workbench joins the catalogue with its factory, but neither the favourites nor the
  // stored count changes.
  EXPECT_EQ(ZEMWorkbench::CreateDeployedWorkbench(ZEMString("TstCatShip"), ZEMUnicodeString(u"Shipped"), &father,
                                                  "TstCatShipFactory"),
            0);
  ZEMWorkbench* shipped = ZEMWorkbench::GetWorkbench(ZEMString("TstCatShip"));
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->GetFactoryId(), "TstCatShipFactory");
  EXPECT_TRUE(ZEMWorkbench::GetFavWorkbenches(1).IsEmpty());
  EXPECT_EQ(StoredInt("nb"), -99);
  ZEMWorkbench::DestroyUserWorkbench(ZEMString("TstCatShip"));
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatShip")), shipped) << "never stored: stays";
}

TEST_F(FavouritesTest, RemovingAUserWorkbenchRemovesExactlyItAndItsKeys) {
  ZEMSettingRepository& config = Config();
  config.WriteSetting("nb", 3);
  // The first two share a title, so a removal that compared titles would also take TstCatU1. The
  // third has a factory, which shows whether a whole record moves down.
  StoreUserWorkbench(config, 1, "TstCatU1", "TstCatWsA", u"Same title");
  StoreUserWorkbench(config, 2, "TstCatU2", "TstCatWsA", u"Same title");
  StoreUserWorkbench(config, 3, "TstCatU3", "TstCatWsB", u"Other", "TstCatU3Factory");
  config.WriteSetting("nb_fav", 2);
  config.WriteSetting("fav1", ZEMString("TstCatU2"));
  config.WriteSetting("fav2", ZEMString("TstCatU1"));
  Catalogue();
  ZEMWorkbench::DestroyUserWorkbench(ZEMString("TstCatU2"));
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatU2")), nullptr);
  EXPECT_NE(ZEMWorkbench::GetWorkbench(ZEMString("TstCatU1")), nullptr) << "the same title is another workbench";
  EXPECT_EQ(NamesOf(ZEMWorkbench::GetFavWorkbenches(1)), "TstCatU1");
  EXPECT_EQ(NamesOf(ZEMWorkbench::GetWorkbenches()).find("TstCatU2"), std::string::npos);
  // TstCatU3 moves from record 3 to record 2 together with its factory, and the count falls to 2
  // so that the records stay without a gap.
  EXPECT_EQ(StoredInt("nb"), 2);
  EXPECT_EQ(StoredText("userWorkName1"), "TstCatU1");
  EXPECT_EQ(StoredText("userWorkName2"), "TstCatU3");
  EXPECT_EQ(StoredText("userWorkFactory2"), "TstCatU3Factory");
  EXPECT_EQ(StoredText("userWorkName3"), "<none>") << "no stale record beyond the count";
  EXPECT_EQ(StoredInt("nb_fav"), 1);
}

TEST_F(FavouritesTest, LocksAreStoredByNameOnceAndTheEmptyFormWhenNoneIsLeft) {
  WriteMsgCatalog("TstCatA1", "TstCatA1.Title = \"First\";\n");
  ZEMSettingRepository& config = Config();
  config.WriteSetting("nb", 1);
  // A user workbench with a title of its own, so that locking is tried on a stored workbench as
  // well as on a catalogue one.
  StoreUserWorkbench(config, 1, "TstCatMine", "TstCatWsA", u"Mine");
  // TstCatA3 has no ".Title": it is known by its name.
  config.WriteSetting("NbForbiddenWkbs", 1);
  config.WriteSetting("ForbiddenWorkbenches", std::vector<ZEMString>{ZEMString("TstCatA3")});
  Catalogue();
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstCatA3")), nullptr);
  // Joins the stored names in their order. The result of the read is not looked at, so an absent
  // key gives an empty text, which differs from the stored word "Empty".
  auto storedNames = [] {
    std::vector<ZEMString> names;
    Stored().ReadSetting("ForbiddenWorkbenches", names);
    std::string text;
    for (const ZEMString& name : names) text += (text.empty() ? "" : " ") + name.str();
    return text;
  };
  // The list in memory holds titles while the settings hold names: "First" is stored as TstCatA1
  // and "Mine" as TstCatMine. The lock on TstCatA3 is already in the list, so the new ones are
  // appended, not put in its place.
  ZEMListValZEMUnicodeString locked = ZEMWorkbench::GetCurrentListOfForbiddenWkbs();
  locked.Append(ZEMUnicodeString(u"First"));
  locked.Append(ZEMUnicodeString(u"Mine"));
  ZEMWorkbench::SetCurrentListOfForbiddenWkbs(locked);
  ZEMWorkbench::WriteForbiddenWkbsInSettings();
  EXPECT_EQ(storedNames(), "TstCatA3 TstCatA1 TstCatMine") << "the old lock kept, the new ones after it";
  ZEMWorkbench::WriteForbiddenWkbsInSettings();
  EXPECT_EQ(storedNames(), "TstCatA3 TstCatA1 TstCatMine") << "saved twice, stored once";
  EXPECT_EQ(FavouritesTest::StoredInt("NbForbiddenWkbs"), 3);

  // An empty list is stored as count 0 with the single word "Empty" as its content, so a reader
  // must go by the count.
  ZEMWorkbench::SetCurrentListOfForbiddenWkbs(ZEMListValZEMUnicodeString());
  ZEMWorkbench::WriteForbiddenWkbsInSettings();
  EXPECT_EQ(FavouritesTest::StoredInt("NbForbiddenWkbs"), 0);
  EXPECT_EQ(storedNames(), "Empty");
}

}  // namespace
