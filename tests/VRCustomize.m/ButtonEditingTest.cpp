// Changing a configuration in memory: maps, configurations, stepping.
#include <string>
#include <vector>

#include "VRTestSupport.h"

namespace {

// Edits a button configuration purely in memory and checks both the answers of its methods and the
// resulting maps. Each test fills a fresh configuration object with a default driver, changes maps
// or whole configurations, and reads the outcome back as short text. Configurations are numbered
// from 1 in the method calls, while the Configs vector of a driver is indexed from 0, so number 3
// is Configs[2]. Requests naming an unknown driver or a number out of range must leave the content
// as it was.
const ZEMString kMouse("SpaceDaemon");

class ButtonEditingTest : public VRTest {
protected:
  // The mouse with configurations "Default" (5 and 6 model), "B" and "C".
  void MakeThree() {
    // SetDefaultDriver makes configuration 1, named "Default". Each later addition goes to the end
    // and becomes active, so tests begin with configuration 3 active.
    _c.SetDefaultDriver(kMouse, 5);
    _c.AddDefaultConfiguration(kMouse, 5, ZEMUnicodeString(u"B"));
    _c.AddDefaultConfiguration(kMouse, 5, ZEMUnicodeString(u"C"));
  }
  std::string Names() const {
    std::string names;
    // The comma goes before each name but the first, so an empty name still shows as a gap between
    // commas.
    for (int n = 1; n <= _c.GetConfigCount(kMouse); ++n) names += (n > 1 ? "," : "") + _c.GetConfigName(kMouse, n).ToUTF8();
    return names;
  }
  ZEMVRButtonConfiguration _c;
};

TEST_F(ButtonEditingTest, SetMappingAddsChangesAndRemoves) {
  Declare("Copy", "Copy it");
  _c.SetDefaultDriver(ZEMString("Wand"), 0);
  const ZEMString wand("Wand");
  // The answer tells what happened: 1 for a map added, 2 for one changed, 0 for one removed or a
  // request refused.
  EXPECT_EQ(_c.SetMapping(wand, Event(3), ZEMString("Copy"), 0), 1);
  // A header that is not declared is stored all the same; it merely has no title, so the text
  // shows no brackets for it.
  EXPECT_EQ(_c.SetMapping(wand, Event(4), ZEMString("Missing"), 7), 1);
  EXPECT_EQ(_c.SetMapping(wand, Event(3), ZEMString("Copy"), 12), 2);
  // Changing a map keeps its place: button 3 still comes before 4 after gaining function 12.
  EXPECT_EQ(MapsText(_c.GetDriver(1)->Configs[0]), "3:Copy+fn12[Copy it] 4:Missing+fn7");
  // Nothing to bind: the map goes, and the answer is 0 either way.
  EXPECT_EQ(_c.SetMapping(wand, Event(9), ZEMString(""), 0), 0);
  EXPECT_EQ(_c.SetMapping(wand, Event(3), ZEMString(""), 0), 0);
  EXPECT_EQ(MapsText(_c.GetDriver(1)->Configs[0]), "4:Missing+fn7");
  // Refused: empty names, an unknown driver.
  EXPECT_EQ(_c.SetMapping(ZEMString(""), Event(1), ZEMString("Copy"), 0), 0);
  EXPECT_EQ(_c.SetMapping(wand, ZEMString(""), ZEMString("Copy"), 0), 0);
  EXPECT_EQ(_c.SetMapping(kMouse, Event(1), ZEMString("Copy"), 0), 0);
  EXPECT_EQ(MapsText(_c.GetDriver(1)->Configs[0]), "4:Missing+fn7");
}

TEST_F(ButtonEditingTest, GetMappingAnswersTheActiveConfigurationsMap) {
  MakeThree();
  // The stale values show that GetMapping overwrites both output arguments, even when it finds no
  // map.
  ZEMUnicodeString title(u"stale");
  int function = 99;
  // Button 2 of the 5 and 6 model is a driver function alone.
  _c.SetActiveConfig(kMouse, 1);
  EXPECT_EQ(_c.GetMapping(kMouse, Event(2), title, function), "");
  EXPECT_EQ(function, 12);
  EXPECT_EQ(_c.GetMapping(kMouse, Event(1), title, function), "Reframe");
  EXPECT_EQ(function, 0);
  _c.SetMapping(kMouse, Event(1), ZEMString("Other"), 0);  // in configuration 1 only
  // Configuration 2 still answers "Reframe", so the change made while 1 was active did not reach
  // it.
  _c.SetActiveConfig(kMouse, 2);
  EXPECT_EQ(_c.GetMapping(kMouse, Event(1), title, function), "Reframe");
  title = ZEMUnicodeString(u"stale");
  function = 99;
  EXPECT_EQ(_c.GetMapping(kMouse, Event(5), title, function), "");
  EXPECT_TRUE(title.IsEmpty());
  EXPECT_EQ(function, 0);
  EXPECT_EQ(_c.GetMapping(ZEMString("Wand"), Event(1), title, function), "");
}

TEST_F(ButtonEditingTest, EventNamesAreDistinctInMapOrder) {
  _c.SetDefaultDriver(kMouse, 5);
  EXPECT_EQ(_c.GetEventNames(kMouse),
            (ZEMListValT<ZEMString>{Event(1), Event(2), Event(21), Event(30), Event(31)}));
  EXPECT_TRUE(_c.GetEventNames(ZEMString("Wand")).IsEmpty());
}

TEST_F(ButtonEditingTest, ConfigurationsAreAddedActivatedRenamedAndStepped) {
  MakeThree();
  EXPECT_EQ(Names(), "Default,B,C");
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 3) << "an added configuration becomes active";
  // The third configuration is filled with the same model's defaults as the first.
  EXPECT_EQ(MapsText(_c.GetDriver(1)->Configs[2]), MapsText(_c.GetDriver(1)->Configs[0]));
  EXPECT_EQ(_c.RenameConfig(kMouse, 2, ZEMUnicodeString(u"C")), 1) << "a duplicate name is accepted";
  EXPECT_EQ(_c.RenameConfig(kMouse, 4, ZEMUnicodeString(u"D")), 0);
  EXPECT_EQ(Names(), "Default,C,C");

  // Valid numbers run from 1 to the count. With three configurations both 4 and 0 are refused and
  // 3 stays active.
  EXPECT_EQ(_c.SetActiveConfig(kMouse, 4), 0);
  EXPECT_EQ(_c.SetActiveConfig(kMouse, 0), 0);
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 3);
  _c.NextConfig(kMouse);
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 1) << "after the last comes the first";
  _c.PreviousConfig(kMouse);
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 3) << "before the first comes the last";
  _c.PreviousConfig(kMouse);
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 2);

  ZEMVRButtonConfiguration single;
  // With one configuration, stepping either way wraps onto itself and must not give 0 or 2.
  single.SetDefaultDriver(kMouse, 0);
  single.NextConfig(kMouse);
  EXPECT_EQ(single.GetActiveConfig(kMouse), 1);
  single.PreviousConfig(kMouse);
  EXPECT_EQ(single.GetActiveConfig(kMouse), 1);
  // An unknown driver gets nothing.
  single.AddDefaultConfiguration(ZEMString("Wand"), 0, ZEMUnicodeString(u"W"));
  EXPECT_EQ(single.GetDriverCount(), 1);
}

TEST_F(ButtonEditingTest, DeletingKeepsTheFirstAndTheActiveConfiguration) {
  MakeThree();
  // The first configuration is never deleted, and 4 is past the end of three.
  EXPECT_EQ(_c.DeleteConfig(kMouse, 1), 0);
  EXPECT_EQ(_c.DeleteConfig(kMouse, 4), 0);
  EXPECT_EQ(_c.DeleteConfig(ZEMString("Wand"), 2), 0);
  // The active last one: its previous becomes active.
  EXPECT_EQ(_c.DeleteConfig(kMouse, 3), 1);
  EXPECT_EQ(Names(), "Default,B");
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 2);

  // One below the active one: the same configuration stays active.
  _c.AddDefaultConfiguration(kMouse, 5, ZEMUnicodeString(u"C"));
  // C is number 3 and active. Deleting number 2 moves C down to 2, so the active number must drop
  // with it or it would point past the end.
  EXPECT_EQ(_c.DeleteConfig(kMouse, 2), 1);
  EXPECT_EQ(Names(), "Default,C");
  EXPECT_EQ(_c.GetActiveConfig(kMouse), 2);
  EXPECT_EQ(_c.GetConfigName(kMouse, _c.GetActiveConfig(kMouse)).ToUTF8(), "C");
}

TEST_F(ButtonEditingTest, ACopyIsIndependent) {
  MakeThree();
  ZEMVRButtonConfiguration copy(_c);
  // This changes configuration 3, which is active in both objects, so a map shared between them
  // would show up as "Changed" in the original below.
  copy.SetMapping(kMouse, Event(1), ZEMString("Changed"), 0);
  copy.DeleteConfig(kMouse, 2);
  EXPECT_EQ(Names(), "Default,B,C");
  ZEMUnicodeString title;
  int function = 0;
  EXPECT_EQ(_c.GetMapping(kMouse, Event(1), title, function), "Reframe");
}

}  // namespace
