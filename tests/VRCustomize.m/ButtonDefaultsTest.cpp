// The default button maps per model of the 3D mouse, and the empty default
// of any other driver.
#include <string>
#include <vector>

#include "VRTestSupport.h"

namespace {

using ButtonDefaultsTest = VRTest;

// names and maps run in parallel: entry j of each describes configuration j. A map text lists
// "button:command" pairs in button order and skips buttons without a default.
struct Column {
  const char* label;
  int deviceID;
  std::vector<std::string> names;  // configuration names
  std::vector<std::string> maps;   // per configuration
};

TEST_F(ButtonDefaultsTest, EachModelGetsItsColumnOfTheTableInButtonOrder) {
  // The defaults are built only for a listed mouse driver, so it has to be started before
  // SetDefaults is called.
  StartSpaceDaemon();
  // Titles are only known for headers that exist when the defaults are built.
  Declare("Undo", "Undo it");
  Declare("Reframe", "Reframe all");
  // Buttons 22 to 29 have no default on this model, hence the jump from 21 to 30.
  const std::string pilotFirst =
      "1:Undo 2:Redo 3:TreeDisplay 4:CompassDisplay 5:SwapHideShow 6:NormalViewHeader 7:TopView 8:LeftView "
      "9:RightView 10:FrontView 11:fn78 12:fn62 13:fn60 14:fn61 15:Reframe 16:ShowButtonMapping3Dx "
      "17:SpaceSensitivityIncrease 18:SpaceSensitivityDecrease 19:SpaceDominantToggle 20:SpaceRotationToggle "
      "21:SpaceConfigNext3Dx 30:ShowButtonMapping3Dx 31:Reframe";
  // Differs from the first configuration in buttons 1 to 6 only.
  const std::string pilotSecond =
      "1:Shading 2:Nhr 3:Fly 4:Examine 5:SpaceFastZoomToggle 6:IsoView 7:TopView 8:LeftView 9:RightView "
      "10:FrontView 11:fn78 12:fn62 13:fn60 14:fn61 15:Reframe 16:ShowButtonMapping3Dx 17:SpaceSensitivityIncrease "
      "18:SpaceSensitivityDecrease 19:SpaceDominantToggle 20:SpaceRotationToggle 21:SpaceConfigNext3Dx "
      "30:ShowButtonMapping3Dx 31:Reframe";
  const std::string pilotPro =
      "1:fn96 2:Reframe 3:TopView 4:LeftView 5:RightView 6:FrontView 7:BottomView 8:BackView 9:RollRight "
      "10:RollLeft 11:IsoView 12:Iso2View 13:Fly 14:OpenProperty 15:Undo 16:Redo 17:SpaceFastZoomToggle "
      "18:Examine 19:SwapHideShow 20:Nhr 21:Shading 22:NormalViewHeader 23:fn78 24:fn62 25:fn60 26:fn61 "
      "27:SpaceRotationToggle 28:SpaceTranslationToggle 29:SpaceDominantToggle 30:ShowButtonMapping3Dx 31:Reframe";
  // A subset of the SpacePilot PRO column: the buttons listed carry the same commands as there,
  // and the others, such as 4, 7 and 8, are left out.
  const std::string model50731 =
      "1:fn96 2:Reframe 3:TopView 5:RightView 6:FrontView 9:RollRight 13:Fly 14:OpenProperty 15:Undo 16:Redo "
      "23:fn78 24:fn62 25:fn60 26:fn61 27:SpaceRotationToggle 30:ShowButtonMapping3Dx 31:Reframe";
  const std::string model4 =
      "1:Undo 2:Redo 3:TopView 4:LeftView 5:RightView 6:FrontView 7:fn78 8:fn62 9:fn60 10:fn61 11:Reframe "
      "12:fn58 13:fn17 14:fn16 15:fn14 21:SpaceConfigNext3Dx 30:ShowButtonMapping3Dx 31:Reframe";
  const std::string model5And6 = "1:Reframe 2:fn12 21:SpaceConfigNext3Dx 30:ShowButtonMapping3Dx 31:Reframe";
  // Follows the SpacePilot PRO column except that button 1 shows the mapping, 23 to 26 are empty,
  // and 30 and 31 change the sensitivity.
  const std::string other =
      "1:ShowButtonMapping 2:Reframe 3:TopView 4:LeftView 5:RightView 6:FrontView 7:BottomView 8:BackView "
      "9:RollRight 10:RollLeft 11:IsoView 12:Iso2View 13:Fly 14:OpenProperty 15:Undo 16:Redo "
      "17:SpaceFastZoomToggle 18:Examine 19:SwapHideShow 20:Nhr 21:Shading 22:NormalViewHeader "
      "27:SpaceRotationToggle 28:SpaceTranslationToggle 29:SpaceDominantToggle 30:SpaceSensitivityIncrease "
      "31:SpaceSensitivityDecrease";
  // Only model 29 has two configurations, and only there are the names numbered. Models 0 and 7
  // both end in the fallback column.
  const std::vector<Column> columns{
      {"SpacePilot", 29, {"Default 1", "Default 2"}, {pilotFirst, pilotSecond}},
      {"SpacePilot PRO", 50729, {"Default"}, {pilotPro}},
      {"50731", 50731, {"Default"}, {model50731}},
      {"4", 4, {"Default"}, {model4}},
      {"5", 5, {"Default"}, {model5And6}},
      {"6", 6, {"Default"}, {model5And6}},
      {"no model", 0, {"Default"}, {other}},
      {"unknown model", 7, {"Default"}, {other}},
  };
  for (const Column& column : columns) {
    SCOPED_TRACE(column.label);
    ZEMVRButtonConfiguration configuration;
    configuration.SetDefaults(column.deviceID);
    // Stops the test before the driver is dereferenced. Drivers are counted from 1, as is the
    // active configuration below.
    ASSERT_EQ(configuration.GetDriverCount(), 1);
    const ZEMVRDriverEntry& driver = *configuration.GetDriver(1);
    EXPECT_EQ(driver.Name, "SpaceDaemon");
    EXPECT_EQ(driver.DeviceID, column.deviceID);
    EXPECT_EQ(driver.ActiveConfig, 1);
    // Guards the loop, which uses the driver's own count to index the expected names and maps.
    ASSERT_EQ(driver.Configs.size(), column.names.size());
    for (std::size_t j = 0; j < driver.Configs.size(); ++j) {
      EXPECT_EQ(driver.Configs[j].Name.ToUTF8(), column.names[j]);
      EXPECT_EQ(MapsText(driver.Configs[j], false), column.maps[j]);
      // Only the two headers declared above have a title to find. "Redo", for one, is mapped all
      // the same but with an empty title.
      for (const ZEMVRMapEntry& map : driver.Configs[j].Maps)
        EXPECT_EQ(map.HeaderTitle.ToUTF8(), map.HeaderID == "Undo"      ? "Undo it"
                                            : map.HeaderID == "Reframe" ? "Reframe all"
                                                                        : "")
            << map.EventName.str();
    }
  }
}

TEST_F(ButtonDefaultsTest, AnotherDriverGetsOneEmptyConfigurationAndAReplacedDriverMovesToTheEnd) {
  ZEMVRButtonConfiguration configuration;
  configuration.SetDefaultDriver(ZEMString("SpaceDaemon"), 5);
  // The model number is not kept for a driver other than the mouse: 50729 goes in, and the text
  // below shows "Wand#0" with an empty map.
  configuration.SetDefaultDriver(ZEMString("Wand"), 50729);
  // Reads as driver, # model, @ active configuration, then each configuration's name and maps in
  // braces.
  EXPECT_EQ(ContentText(configuration), "SpaceDaemon#5@1{Default:" + std::string("1:Reframe 2:fn12 21:SpaceConfigNext3Dx "
                                                                                "30:ShowButtonMapping3Dx 31:Reframe") +
                                            "} Wand#0@1{Default:}");
  // Setting a driver again removes its old entry and appends the new one, so Wand moves from
  // position 2 to 1, SpaceDaemon from 1 to 2, and the count stays at 2.
  configuration.SetDefaultDriver(ZEMString("SpaceDaemon"), 0);
  EXPECT_EQ(configuration.FindDriver(ZEMString("Wand")), 1);
  EXPECT_EQ(configuration.FindDriver(ZEMString("SpaceDaemon")), 2);
  EXPECT_EQ(configuration.GetDriverCount(), 2);
}

TEST_F(ButtonDefaultsTest, WithoutTheMouseDriverListedTheDefaultsAreEmpty) {
  StartDriver("Wand");
  ZEMVRButtonConfiguration configuration;
  // Gives the configuration an entry to lose: SetDefaults starts from nothing and, with only Wand
  // started, adds nothing back.
  configuration.SetDefaultDriver(ZEMString("Wand"), 0);
  configuration.SetDefaults(29);
  EXPECT_EQ(configuration.GetDriverCount(), 0);
}

TEST_F(ButtonDefaultsTest, TheConfigurationNameComesFromTheCatalogueAndIsEmptyWithoutIt) {
  ZEMMsgCatalog::ResetForTests();
  // The catalogue exists but lacks the text for the configuration name, so the lookup comes back
  // empty.
  WriteMsgCatalog("ZEMVRButtonFrame", "Other = \"x\";\n");
  ZEMVRButtonConfiguration configuration;
  configuration.SetDefaultDriver(ZEMString("SpaceDaemon"), 29);
  // A numbered name is the catalogue text, a space and the position. "Default" would give "Default
  // 1"; an empty text leaves just " 1".
  EXPECT_EQ(configuration.GetConfigName(ZEMString("SpaceDaemon"), 1).ToUTF8(), " 1");
  EXPECT_EQ(configuration.GetConfigName(ZEMString("SpaceDaemon"), 2).ToUTF8(), " 2");
}

}  // namespace
