// The configuration in the settings repository "VRButtonCustomize": the
// version 3 keys, the migration of the older layout, and bad contents.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "VRTestSupport.h"

namespace {

// The tests use this name for the driver that StartSpaceDaemon lists; the expected texts spell it
// out again as "SpaceDaemon".
const ZEMString kMouse("SpaceDaemon");

// Fixture for tests that fill the VRButtonCustomize file, let a ZEMVRButtonConfiguration read it,
// and compare its ContentText with a literal. The members are public because lambdas in the test
// bodies reach them through a ButtonSettingsTest reference, which code in the class TEST_F derives
// could not do with protected ones. The two layout writers are static so that lambdas without a
// capture can call them.
class ButtonSettingsTest : public VRTest {
public:
  using ZEMIsolatedTest::WriteSettingsFile;
  // Writes values through the repository, saves, and forgets it so that the
  // next reader reads the file.
  void Store(const std::function<void(ZEMSettingRepository&)>& fill) {
    ZEMSettingRepository* repository = Repository();
    // A failed ASSERT returns from Store only; the calling test goes on after it.
    ASSERT_NE(repository, nullptr);
    fill(*repository);
    ASSERT_TRUE(SUCCEEDED(repository->SaveRepository()));
    ForgetRepositories();
  }
  // The version the file holds now, -1 when there is none.
  int FileVersion() {
    // Forgotten before the read, so the answer comes from the file and not from a repository still
    // held, and again afterwards, so the next reader does not get the one opened here.
    ForgetRepositories();
    int version = -1;
    // The file check comes first and short-circuits, so no repository is opened when there is no
    // file. A version stored under another type than int also has to end as -1 here.
    if (!ZEMFileExists(SettingsFilePath("VRButtonCustomize")) ||
        FAILED(Repository()->ReadSetting("FileFormatVersion", version)))
      version = -1;
    ForgetRepositories();
    return version;
  }
  // The path of a copy set aside by a read: everything from the last dot of the settings path is
  // replaced, so kind "replaced" gives a name ending in ".replaced-1".
  std::string Aside(const char* kind) const {
    std::string path = SettingsFilePath("VRButtonCustomize");
    return path.substr(0, path.rfind('.')) + "." + kind + "-1";
  }

  // The older layout: one configuration, one driver with these maps.
  static void OldLayout(ZEMSettingRepository& r, const char* driver, int active,
                        const std::vector<std::pair<int, const char*>>& maps) {
    // No FileFormatVersion is written here, since the older layout is also tested without one; a
    // case that needs an older number writes it itself.
    r.WriteSetting("ActiveConfiguration", active);
    r.WriteSetting("ConfigurationCount", 1);
    r.WriteSetting("Configuration1.DriverCount", 1);
    r.WriteSetting("Configuration1.Driver1.Name", ZEMString(driver));
    r.WriteSetting("Configuration1.Driver1.Count", static_cast<int>(maps.size()));
    for (std::size_t k = 0; k < maps.size(); ++k) {
      // Map keys count from 1 while the vector counts from 0: maps[0] goes under
      // "Configuration1.Driver1.Map1.".
      const std::string prefix = "Configuration1.Driver1.Map" + std::to_string(k + 1) + ".";
      r.WriteSetting((prefix + "EventName").c_str(), Event(maps[k].first));
      r.WriteSetting((prefix + "HeaderID").c_str(), ZEMString(maps[k].second));
    }
  }
  // Version 3 with one driver of one configuration and these maps.
  static void Version3(ZEMSettingRepository& r, const char* driver, int driverCount, int configCount, int active,
                       int mapCount, const std::vector<std::pair<int, const char*>>& maps) {
    r.WriteSetting("FileFormatVersion", 3);
    // The three counts are stored just as passed and need not agree with the one driver, one
    // configuration and listed maps that get keys. The cases with negative, huge or excessive
    // counts rely on this.
    r.WriteSetting("DriverCount", driverCount);
    r.WriteSetting("Driver1.Name", ZEMString(driver));
    // This number is what shows as "#4" in the expected texts, which tells a device read from the
    // file from the one passed to ReadSettings.
    r.WriteSetting("Driver1.DevID", 4);
    r.WriteSetting("Driver1.ActiveConfig", active);
    r.WriteSetting("Driver1.ConfigCount", configCount);
    r.WriteSetting("Driver1.Config1.Name", ZEMUnicodeString(u"Mine"));
    r.WriteSetting("Driver1.Config1.Count", mapCount);
    for (std::size_t k = 0; k < maps.size(); ++k) {
      const std::string prefix = "Driver1.Config1.Map" + std::to_string(k + 1) + ".";
      r.WriteSetting((prefix + "EventName").c_str(), Event(maps[k].first));
      r.WriteSetting((prefix + "HeaderID").c_str(), ZEMString(maps[k].second));
      r.WriteSetting((prefix + "HeaderTitle").c_str(), ZEMUnicodeString(u""));
      r.WriteSetting((prefix + "FunctionID").c_str(), 0);
    }
  }
};

TEST_F(ButtonSettingsTest, EveryFieldIsWrittenUnderItsKeyAndReadBack) {
  Declare("Copy", "Copy \xC3\xA9");
  ZEMVRButtonConfiguration written;
  written.SetDefaultDriver(kMouse, 29);
  written.RenameConfig(kMouse, 2, ZEMUnicodeString::FromUTF8("Zwei \xC3\xBC"));
  // Must come before SetMapping, which works on the active configuration: the new map is looked
  // for under Config2 below.
  written.SetActiveConfig(kMouse, 2);
  written.SetMapping(kMouse, Event(32), ZEMString("Copy"), 17);
  written.SetDefaultDriver(ZEMString("Wand"), 0);
  written.SetMapping(ZEMString("Wand"), ZEMString("TRIGGER_EVENT"), ZEMString("Copy"), 0);
  ASSERT_EQ(written.WriteSettings(), 1);

  ZEMSettingRepository& r = *Repository();
  struct Key {
    const char* key;
    const char* type;
  };
  // Only the first element names Key, which fixes the element type of the list; the bare braces
  // after it are converted to that type. Map24 is the map for event 32, appended behind 23 others.
  for (const Key& k : {Key{"FileFormatVersion", "int"}, {"DriverCount", "int"}, {"Driver1.Name", "ZEMString"},
                       {"Driver1.DevID", "int"}, {"Driver1.ActiveConfig", "int"}, {"Driver1.ConfigCount", "int"},
                       {"Driver1.Config2.Name", "ZEMUnicodeString"}, {"Driver1.Config2.Count", "int"},
                       {"Driver1.Config2.Map24.EventName", "ZEMString"}, {"Driver1.Config2.Map24.HeaderID", "ZEMString"},
                       {"Driver1.Config2.Map24.HeaderTitle", "ZEMUnicodeString"},
                       {"Driver1.Config2.Map24.FunctionID", "int"}, {"Driver2.Config1.Map1.HeaderID", "ZEMString"}})
    EXPECT_EQ(r.GetTypeName(k.key), k.type) << k.key;
  int value = 0;
  // Success and value are tested together because value is reused: after a failed read it could
  // still hold the number of an earlier one.
  EXPECT_TRUE(SUCCEEDED(r.ReadSetting("FileFormatVersion", value)) && value == 3);
  EXPECT_TRUE(SUCCEEDED(r.ReadSetting("DriverCount", value)) && value == 2);
  EXPECT_TRUE(SUCCEEDED(r.ReadSetting("Driver1.Config2.Count", value)) && value == 24);
  EXPECT_TRUE(SUCCEEDED(r.ReadSetting("Driver1.Config2.Map24.FunctionID", value)) && value == 17);

  ForgetRepositories();
  ZEMVRButtonConfiguration read;
  // A driver set before the read must be gone after it; otherwise the content would differ from
  // what was written.
  read.SetDefaultDriver(ZEMString("Stale"), 0);
  // Device 0 is passed although the mouse was saved with 29. The equal content shows that a
  // version 3 file keeps its own device numbers.
  ASSERT_EQ(read.ReadSettings(0), 1);
  EXPECT_EQ(ContentText(read), ContentText(written));
  // Equality alone would also hold if both sides lacked the map, so its text is pinned here: event
  // 32, identifier Copy, function 17, and the declared title in brackets.
  EXPECT_NE(ContentText(read).find("32:Copy+fn17[Copy \xC3\xA9]"), std::string::npos);
  EXPECT_FALSE(ZEMFileExists(Aside("replaced"))) << "a version 3 file is read as it is";
}

TEST_F(ButtonSettingsTest, ASaveThatFailsIsNoSuccess) {
  ZEMScopedTempDir folder("zem-vr-save");
  ZEMWriteTestFile(folder / "file", "");
  // The settings folder is placed below a regular file, so it cannot be created, whatever rights
  // the user has. The variable is set before the repositories are forgotten, so that the next one
  // is opened at the new place.
  ZEMScopedEnv settings("ZEM_SETTINGS_DIR", folder / "file/settings");
  ForgetRepositories();
  ZEMVRButtonConfiguration configuration;
  configuration.SetDefaultDriver(kMouse, 5);
  EXPECT_EQ(configuration.WriteSettings(), 0);
}

TEST_F(ButtonSettingsTest, TheOlderLayoutIsMigratedWhateverTheDeviceAndRewrittenAtOnce) {
  Declare("Copy", "Copy it");
  for (int device : {28, 29, 50729}) {
    SCOPED_TRACE(device);
    ResetPlatformCaches();
    // Each round must start from the older layout alone. The read rewrites the file as version 3,
    // and a "replaced" copy left by the last round could satisfy the comparison below.
    std::remove(SettingsFilePath("VRButtonCustomize").c_str());
    std::remove(Aside("replaced").c_str());
    WriteMsgCatalog("ZEMVRButtonFrame", "DefaultMenuItemTitle = \"Default\";\n");
    Store([](ZEMSettingRepository& r) {
      // Event 1 comes twice and keeps its first place with the later identifier Paste; event 3 has
      // no identifier and leaves no map. Only Copy was declared, so only event 4 shows a title.
      OldLayout(r, "SpaceDaemon", 1, {{1, "Copy"}, {2, "Gone"}, {3, ""}, {1, "Paste"}, {4, "Copy"}});
    });
    // Taken before ReadSettings, because that call itself replaces the file.
    const std::string oldFile = ZEMReadTestFile(SettingsFilePath("VRButtonCustomize"));
    ZEMVRButtonConfiguration configuration;
    ASSERT_EQ(configuration.ReadSettings(device), 1);
    // A repeated event updates its map; an empty identifier is dropped.
    EXPECT_EQ(ContentText(configuration),
              "SpaceDaemon#" + std::to_string(device) + "@1{Default:1:Paste 2:Gone 4:Copy[Copy it]}");
    EXPECT_EQ(FileVersion(), 3);
    EXPECT_EQ(ZEMReadTestFile(Aside("replaced")), oldFile) << "the replaced file is kept beside it";
    ZEMVRButtonConfiguration again;
    // Passing 0 shows that the migration stored the device: the second reader still gets the
    // number of this round.
    again.ReadSettings(0);
    EXPECT_EQ(ContentText(again), ContentText(configuration));
  }
}

TEST_F(ButtonSettingsTest, AnotherDriverOfTheOlderLayoutKeepsNoDevice) {
  // The same device number that SpaceDaemon takes over in the test above is ignored for Wand,
  // whose text shows "#0".
  Store([](ZEMSettingRepository& r) { OldLayout(r, "Wand", 1, {{7, "Copy"}}); });
  ZEMVRButtonConfiguration configuration;
  ASSERT_EQ(configuration.ReadSettings(50729), 1);
  EXPECT_EQ(ContentText(configuration), "Wand#0@1{Default:7:Copy}");
}

// An event dropped by an empty identifier and stored again later comes
// back at the end, as it would be mapped again by hand.
TEST_F(ButtonSettingsTest, AMapDroppedAndStoredAgainInTheOlderLayoutComesLast) {
  Store([](ZEMSettingRepository& r) {
    // Traced by event: 1, 2 are added; 1 is dropped, leaving 2; 3 is added, then 1 again at the
    // end, giving 2, 3, 1; 2 is dropped, leaving 3, 1. The last entry drops an event that is no
    // longer there and changes nothing.
    OldLayout(r, "Wand", 1, {{1, "Copy"}, {2, "Paste"}, {1, ""}, {3, "Cut"}, {1, "Undo"}, {2, ""}, {2, ""}});
  });
  ZEMVRButtonConfiguration configuration;
  ASSERT_EQ(configuration.ReadSettings(0), 1);
  EXPECT_EQ(ContentText(configuration), "Wand#0@1{Default:3:Cut 1:Undo}");
}

// What a repository holds before the first read, and what the read makes of it.
struct BadCase {
  const char* label;
  std::function<void(ButtonSettingsTest&)> setUp;
  // Whether StartSpaceDaemon runs before the read. With unusable contents a listed mouse gives the
  // default maps and a rewritten file; without it the result is empty and the file stays as it
  // was.
  bool mouseListed;
  // The expected ContentText after ReadSettings(5).
  std::string content;
  int versionAfter;  // -1: no file, or no version in it
  // Whether the file as it was before the read is kept under the "replaced" name.
  bool replacedKept;
  // Whether a copy is kept under the "corrupt" name, as for a file that cannot be parsed.
  bool corruptKept;
};

TEST_F(ButtonSettingsTest, BadContentsGiveTheNeutralResultAndLoseNothing) {
  // The maps a listed mouse gets when nothing usable is stored; the 5 is the device passed to
  // ReadSettings. Event 2 carries a function number and no identifier.
  const std::string defaults5 = "SpaceDaemon#5@1{Default:1:Reframe 2:fn12 21:SpaceConfigNext3Dx "
                                "30:ShowButtonMapping3Dx 31:Reframe}";
  auto store = [](std::function<void(ZEMSettingRepository&)> fill) {
    // fill is captured by value because the returned function runs long after the parameter of
    // store is gone.
    return [fill](ButtonSettingsTest& t) { t.Store(fill); };
  };
  // The first cases hold no usable version 3 contents and end in defaults, a migration or an empty
  // result. From "driver count negative" on, the file is version 3 and is neither replaced nor set
  // aside. There a negative count reads as none, and a count past the keys stops at what is
  // present: 3 drivers, 2 configurations and 4 maps claimed still give one driver with its two
  // maps. The active number is kept even when out of range, and repeated events stay separate,
  // unlike in the older layout.
  const std::vector<BadCase> cases{
      {"unparsable", [](ButtonSettingsTest& t) { t.WriteSettingsFile("VRButtonCustomize", "\x01 not settings\n"); },
       true, defaults5, 3, false, true},
      {"empty repository, mouse not listed", store([](ZEMSettingRepository& r) { r.WriteSetting("Other", 1); }), false,
       "", -1, false, false},
      {"version absent", store([](ZEMSettingRepository& r) { r.WriteSetting("Other", 1); }), true, defaults5, 3, true,
       false},
      {"version older, old layout",
       store([](ZEMSettingRepository& r) {
         r.WriteSetting("FileFormatVersion", 2);
         OldLayout(r, "SpaceDaemon", 1, {{2, "Copy"}});
       }),
       true, "SpaceDaemon#5@1{Default:2:Copy}", 3, true, false},
      {"old layout not of one configuration",
       store([](ZEMSettingRepository& r) { OldLayout(r, "SpaceDaemon", 2, {{2, "Copy"}}); }), true, defaults5, 3,
       true, false},
      {"old layout not of one configuration, mouse not listed",
       store([](ZEMSettingRepository& r) { OldLayout(r, "SpaceDaemon", 2, {{2, "Copy"}}); }), false, "", -1, false,
       false},
      {"version newer",
       store([](ZEMSettingRepository& r) {
         Version3(r, "SpaceDaemon", 1, 1, 1, 1, {{9, "Copy"}});
         // Written after Version3 so that it overrides the 3 stored there. The map for event 9
         // must then not appear in the result.
         r.WriteSetting("FileFormatVersion", 4);
       }),
       true, defaults5, 3, true, false},
      {"version as text",
       store([](ZEMSettingRepository& r) {
         Version3(r, "SpaceDaemon", 1, 1, 1, 1, {{9, "Copy"}});
         // Replaces the int by a string under the same key; a version of the wrong type counts as
         // no version 3, even though the text reads "3".
         r.WriteSetting("FileFormatVersion", ZEMString("3"));
       }),
       true, defaults5, 3, true, false},
      {"driver count negative", store([](ZEMSettingRepository& r) { Version3(r, "Wand", -5, 1, 1, 1, {{9, "Copy"}}); }),
       true, "", 3, false, false},
      {"counts huge", store([](ZEMSettingRepository& r) { Version3(r, "Wand", INT_MAX, INT_MAX, 1, INT_MAX, {{9, "Copy"}}); }),
       true, "Wand#4@1{Mine:9:Copy}", 3, false, false},
      {"counts past the keys present",
       store([](ZEMSettingRepository& r) { Version3(r, "Wand", 3, 2, 1, 4, {{9, "Copy"}, {8, "Paste"}}); }), true,
       "Wand#4@1{Mine:9:Copy 8:Paste}", 3, false, false},
      {"map count negative", store([](ZEMSettingRepository& r) { Version3(r, "Wand", 1, 1, 1, -1, {{9, "Copy"}}); }),
       true, "Wand#4@1{Mine:}", 3, false, false},
      {"active configuration 0", store([](ZEMSettingRepository& r) { Version3(r, "Wand", 1, 1, 0, 1, {{9, "Copy"}}); }),
       true, "Wand#4@0{Mine:9:Copy}", 3, false, false},
      {"active configuration negative",
       store([](ZEMSettingRepository& r) { Version3(r, "Wand", 1, 1, -3, 1, {{9, "Copy"}}); }), true,
       "Wand#4@-3{Mine:9:Copy}", 3, false, false},
      {"active configuration past the end",
       store([](ZEMSettingRepository& r) { Version3(r, "Wand", 1, 1, 2, 1, {{9, "Copy"}}); }), true,
       "Wand#4@2{Mine:9:Copy}", 3, false, false},
      {"duplicate events",
       store([](ZEMSettingRepository& r) { Version3(r, "Wand", 1, 1, 1, 2, {{9, "Copy"}, {9, "Paste"}}); }), true,
       "Wand#4@1{Mine:9:Copy 9:Paste}", 3, false, false},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.label);
    ResetPlatformCaches();
    // Clears a mouse that an earlier case listed, which would otherwise turn the empty results of
    // the "not listed" cases into defaults.
    ZEMVRManager::ResetForTests();
    for (const char* kind : {"replaced", "corrupt"}) std::remove(Aside(kind).c_str());
    std::remove(SettingsFilePath("VRButtonCustomize").c_str());
    WriteMsgCatalog("ZEMVRButtonFrame", "DefaultMenuItemTitle = \"Default\";\n");
    if (c.mouseListed) StartSpaceDaemon();
    c.setUp(*this);
    const bool hadFile = ZEMFileExists(SettingsFilePath("VRButtonCustomize"));
    // Read after setUp and before ReadSettings, which may rewrite the file.
    const std::string before = hadFile ? ZEMReadTestFile(SettingsFilePath("VRButtonCustomize")) : "";

    ZEMVRButtonConfiguration configuration;
    // A failure here ends the whole test, so the cases after it do not run; the trace names the
    // case it stopped at.
    ASSERT_EQ(configuration.ReadSettings(5), 1);
    EXPECT_EQ(ContentText(configuration), c.content);
    EXPECT_EQ(FileVersion(), c.versionAfter);
    // A version of -1 would also fit a file rewritten without one, so the bytes are compared as
    // well.
    if (c.versionAfter == -1 && hadFile) {
      EXPECT_EQ(ZEMReadTestFile(SettingsFilePath("VRButtonCustomize")), before) << "nothing is written";
    }
    EXPECT_EQ(ZEMFileExists(Aside("replaced")), c.replacedKept);
    if (c.replacedKept) {
      EXPECT_EQ(ZEMReadTestFile(Aside("replaced")), before);
    }
    EXPECT_EQ(ZEMFileExists(Aside("corrupt")), c.corruptKept);

    // What the content maps is only what the active configuration holds.
    ZEMUnicodeString title;
    int function = 0;
    const int active = configuration.GetActiveConfig(ZEMString("Wand"));
    // FindDriver gives a position from 1, or 0 when the driver is absent, which skips the cases
    // without Wand. Each Wand read here has one configuration, so 1 is the only active number that
    // points at one; 0, -3 and 2 must make lookups come back empty and SetMapping return 0.
    if (configuration.FindDriver(ZEMString("Wand")) && (active < 1 || active > 1)) {
      EXPECT_EQ(configuration.GetMapping(ZEMString("Wand"), Event(9), title, function), "");
      EXPECT_EQ(configuration.SetMapping(ZEMString("Wand"), Event(9), ZEMString("Copy"), 0), 0);
      EXPECT_TRUE(configuration.GetEventNames(ZEMString("Wand")).IsEmpty());
    }
  }
}

TEST_F(ButtonSettingsTest, AVersion3RepositoryWithNoDriverIsReadEmptyAndNotRewritten) {
  Store([](ZEMSettingRepository& r) {
    r.WriteSetting("FileFormatVersion", 3);
    r.WriteSetting("DriverCount", 0);
  });
  // The mouse is listed on purpose: a file without a version would now give the defaults, but an
  // empty version 3 file is a valid answer and must stay empty.
  StartSpaceDaemon();
  const std::string before = ZEMReadTestFile(SettingsFilePath("VRButtonCustomize"));
  ZEMVRButtonConfiguration configuration;
  // Set beforehand so that the count of 0 below proves the read cleared it.
  configuration.SetDefaultDriver(kMouse, 0);
  ASSERT_EQ(configuration.ReadSettings(29), 1);
  EXPECT_EQ(configuration.GetDriverCount(), 0);
  EXPECT_EQ(ZEMReadTestFile(SettingsFilePath("VRButtonCustomize")), before);
}

TEST_F(ButtonSettingsTest, ADriverListedTwiceAnswersByItsFirstEntry) {
  Store([](ZEMSettingRepository& r) {
    // The driver count is 2 although Version3 writes only Driver1; the lines below supply Driver2.
    // It gets no DevID, title or function keys, and is still counted as an entry.
    Version3(r, "Wand", 2, 1, 1, 1, {{9, "Copy"}});
    r.WriteSetting("Driver2.Name", ZEMString("Wand"));
    r.WriteSetting("Driver2.ActiveConfig", 1);
    r.WriteSetting("Driver2.ConfigCount", 1);
    r.WriteSetting("Driver2.Config1.Name", ZEMUnicodeString(u"Second"));
    r.WriteSetting("Driver2.Config1.Count", 1);
    r.WriteSetting("Driver2.Config1.Map1.EventName", Event(9));
    r.WriteSetting("Driver2.Config1.Map1.HeaderID", ZEMString("Paste"));
  });
  ZEMVRButtonConfiguration configuration;
  ASSERT_EQ(configuration.ReadSettings(0), 1);
  EXPECT_EQ(configuration.GetDriverCount(), 2);
  // Both entries map event 9 in their configuration 1, to Copy and to Paste, so the answers below
  // show which entry was used.
  EXPECT_EQ(configuration.FindDriver(ZEMString("Wand")), 1);
  ZEMUnicodeString title;
  int function = 0;
  EXPECT_EQ(configuration.GetMapping(ZEMString("Wand"), Event(9), title, function), "Copy");
  EXPECT_EQ(configuration.GetConfigName(ZEMString("Wand"), 1).ToUTF8(), "Mine");
}

}  // namespace
