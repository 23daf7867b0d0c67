// A disconnection of the session closes the frame once, while it lives.
#include <gtest/gtest.h>

#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDisconnectionManager.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

namespace {

class FrameDisconnectionTest : public ZEMIsolatedTest {};

// The manager is made first because the frame follows only one that exists when it is made, as the
// next test shows. Both the manager and the envelope come from new and are given back with
// Release.
TEST_F(FrameDisconnectionTest, TheDisconnectionClosesTheFrameAndStopsWhenTheFrameGoes) {
  auto* manager = new ZEMDisconnectionManager();
  ASSERT_EQ(ZEMDisconnectionManager::GetManager(), manager);
  auto* envelope = new ZEMApplicationFrame(nullptr, ZEMString("Orvix"));
  l_ZEMApplicationFrame* letter = envelope->GetLetter();
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->IsDestroying(), 0);

  manager->Disconnect();
  EXPECT_EQ(letter->IsDestroying(), 1);
  // Starts at 0, so the 12 checked below can only have come from the stored setting.
  int version = 0;
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(SUCCEEDED(config->ReadSetting("Version", version)));
  EXPECT_EQ(version, 12) << "the preferences were saved";
  EXPECT_EQ(l_ZEMApplicationFrame::GetFrameMenu(), nullptr) << "the frame menu is cleared";
  manager->Disconnect();  // once only

  ZEMCommandHeaderList::SetCurrentList(nullptr);
  envelope->Release();
  // The manager outlives the envelope here, so this call shows that the frame's subscription went
  // with it and that no released letter is reached.
  manager->Disconnect();  // no frame any more: nothing happens
  manager->Release();
  EXPECT_EQ(ZEMDisconnectionManager::GetManager(), nullptr);
}

TEST_F(FrameDisconnectionTest, WithoutManagerNothingIsSubscribed) {
  auto* envelope = new ZEMApplicationFrame(nullptr, ZEMString("Orvix"));
  // Made after the envelope on purpose: its disconnection must leave the letter's destroying flag
  // at 0.
  auto* late = new ZEMDisconnectionManager();
  late->Disconnect();
  EXPECT_EQ(envelope->GetLetter()->IsDestroying(), 0) << "a manager made after the frame is not followed";
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  envelope->Release();
  late->Release();
}

}  // namespace
