// What a settings repository tells of its changes, and the dynamic quality
// read from "VisualizationRepository", bad values included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMDynamicQualitySettings.h"
#include "ZEMEventSubscriber.h"
#include "ZEMSettingNotif.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"

namespace {

// Checks that a repository obtained by name announces its changes as events whose text lists the
// keys, each followed by a tab, and that the dynamic quality readers give a usable number or lock
// text for whatever is stored. Watch subscribes a callback that appends each event's text to
// texts, so it has to be called before the changes under test. The quality tests write to the
// named repository and read back through the ZEMGet functions, which makes that repository the
// state they share.
class SettingNotifTest : public ZEMIsolatedTest {
protected:
  // The texts of the modification events of repository, in order.
  std::vector<std::string>& Watch(ZEMSettingRepository* repository) {
    ZEMCallbackManager* manager = repository->GetCallbackManager();
    EXPECT_NE(manager, nullptr);
    // The callback captures the fixture, so it must not be called after the fixture is gone. The
    // cookie is what RemoveCallback needs to end the subscription.
    cookie = manager->AddCallback(
        ZEMSettingRepository::Repository_Modified(), nullptr,
        [this, repository](const char*, void* sender, ZEMNotification* notification, void*, int) {
          EXPECT_EQ(sender, repository);
          auto* changed = dynamic_cast<ZEMSettingNotif*>(notification);
          // A notification of another type leaves a marker text, so the comparison of texts fails
          // visibly instead of a null pointer being used.
          texts.push_back(changed ? changed->GetText() : std::string("<not a ZEMSettingNotif>"));
        });
    return texts;
  }
  std::vector<std::string> texts;
  int cookie = 0;
};

// Returns the repository that ZEMGetDynamicLOD and ZEMGetDynamicCull read, so values stored
// through it reach them.
ZEMSettingRepository* Visualization() {
  return ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
}

}  // namespace

TEST_F(SettingNotifTest, EveryChangeOfANamedRepositoryNamesItsKeyFollowedByATab) {
  ZEMSettingRepository* repository = Visualization();
  Watch(repository);
  repository->WriteSetting("DynamicLOD", 2.5);
  repository->WriteSetting("DynamicCull", 3);
  repository->WriteSetting("Name", "text");
  EXPECT_EQ(repository->RemoveSetting("Name"), S_OK);
  // The key is already gone, so the answer is S_FALSE and no event follows; the two "Name" texts
  // below come from the write and the first removal.
  EXPECT_EQ(repository->RemoveSetting("Name"), S_FALSE);
  // Publishes one event naming both remaining keys, not one event for each.
  repository->RemoveAll();
  EXPECT_EQ(texts, (std::vector<std::string>{"DynamicLOD\t", "DynamicCull\t", "Name\t", "Name\t",
                                             "DynamicLOD\tDynamicCull\t"}));
  // Nobody listening: nothing made. A plain value has no publisher.
  EXPECT_EQ(repository->GetCallbackManager()->RemoveCallback(cookie), S_OK);
  repository->WriteSetting("DynamicLOD", 1.0);
  // Still the five texts from before: the write above came after the subscription ended.
  EXPECT_EQ(texts.size(), 5u);
  ZEMSettingRepository plain;
  EXPECT_EQ(plain.GetCallbackManager(), nullptr);
  ZEMSettingRepository copy(*repository);
  EXPECT_EQ(copy.GetCallbackManager(), nullptr);
}

TEST_F(SettingNotifTest, ASettingIsNamedOnlyWithItsTab) {
  struct Case {
    std::string text;
    int named;
  };
  // A name must start at the beginning of the text or after a tab, and must end with a tab. The
  // length 13 is spelled out for "Dynamic\0Cull\t" (7 + 1 + 4 + 1) because a plain literal would
  // stop at the embedded zero.
  for (const Case& c : {Case{"DynamicCull\t", 1}, Case{"DynamicLOD\tDynamicCull\t", 1}, Case{"DynamicCull", 0},
                        Case{"", 0}, Case{"\t", 0}, Case{"DynamicCullX\t", 0}, Case{"XDynamicCull\t", 0},
                        Case{"DynamicLOD\tDynamicCull", 0}, Case{std::string("Dynamic\0Cull\t", 13), 0},
                        Case{std::string(100000, 'a') + "\tDynamicCull\t", 1}}) {
    // Cut to 40 characters so that a failure in the 100000-character case stays readable.
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(ZEMSettingNotif::NamesSetting(c.text, "DynamicCull"), c.named);
  }
  EXPECT_EQ(ZEMSettingNotif::NamesSetting("DynamicCull\t", nullptr), 0);
}

TEST_F(SettingNotifTest, TheStoredQualityAnswersANumberWhateverTheFileHolds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  ZEMSettingRepository* repository = Visualization();
  struct Case {
    const char* name;
    // A std::function and not a function pointer, because the lambdas capture the repository and
    // the special values.
    std::function<void()> store;
    float lod;
    int cull;
  };
  // Texts and NaN give the defaults 1.0 and 0, a fraction is cut off (12.7 becomes 12), and
  // numbers too large for the type stop at a limit (1e12 becomes 2147483647). The smallest int is
  // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  const Case cases[] = {
      {"missing: the defaults", [] {}, 1.0f, 0},
      {"doubles", [=] { repository->WriteSetting("DynamicLOD", 2.5); repository->WriteSetting("DynamicCull", 12.7); },
       2.5f, 12},
      {"ints", [=] { repository->WriteSetting("DynamicLOD", 4); repository->WriteSetting("DynamicCull", 7); }, 4.0f, 7},
      {"texts: the defaults",
       [=] { repository->WriteSetting("DynamicLOD", "2.5"); repository->WriteSetting("DynamicCull", "3"); }, 1.0f, 0},
      {"not a number: the defaults",
       [=] { repository->WriteSetting("DynamicLOD", nan); repository->WriteSetting("DynamicCull", nan); }, 1.0f, 0},
      {"beyond every range: the limits",
       [=] { repository->WriteSetting("DynamicLOD", 1e300); repository->WriteSetting("DynamicCull", -inf); }, 3.0e38f,
       -2147483647 - 1},
      {"outside the sliders' range: kept", [=] {
         repository->WriteSetting("DynamicLOD", -5.0);
         repository->WriteSetting("DynamicCull", 1e12);
       }, -5.0f, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's values, so a case that stores nothing really sees missing
    // settings.
    repository->RemoveAll();
    c.store();
    EXPECT_EQ(ZEMGetDynamicLOD(), c.lod);
    EXPECT_EQ(ZEMGetDynamicCull(), c.cull);
  }
}

TEST_F(SettingNotifTest, LocksAreTheTextsROrR) {
  ZEMSettingRepository* repository = Visualization();
  EXPECT_EQ(ZEMGetLockDynamicLOD(), ZEMString(""));
  repository->WriteSetting("DynamicLOD.Lock", "R");
  repository->WriteSetting("DynamicCull.Lock", 1);
  EXPECT_EQ(ZEMGetLockDynamicLOD(), ZEMString("R"));
  // The lock was stored as the number 1, not as a text, and therefore reads as empty.
  EXPECT_EQ(ZEMGetLockDynamicCull(), ZEMString(""));
  for (const char* lock : {"R", "r"}) EXPECT_TRUE(ZEMIsSettingLocked(ZEMString(lock)));
  // Only the single letter counts: "RR" begins with it but does not lock.
  for (const char* lock : {"", "RR", "W", "1"}) EXPECT_FALSE(ZEMIsSettingLocked(ZEMString(lock)));
}
