// The camera events: stable names, sent on the current layout's manager
// with the camera as data.
#include <set>

#include "CameraTestSupport.h"
#include "WindowsTestSupport.h"
#include "ZEMFrmCameraEvents.h"

namespace {

using CameraEventsTest = WindowsTest;

TEST_F(CameraEventsTest, SixNamesOneAddressEach) {
  using Name = const char* (*)();
  // Pointers to the functions are kept, not their results, so that the loop can call each one
  // several times and compare what it answers.
  const std::vector<std::pair<Name, std::string>> events = {
      {&ZEMFrmCameraEvents::CAMERA_CREATED, "ZEMFrmCameraEventsCAMERA_CREATEDEvt"},
      {&ZEMFrmCameraEvents::CAMERA_DELETED, "ZEMFrmCameraEventsCAMERA_DELETEDEvt"},
      {&ZEMFrmCameraEvents::CAMERA_MODIFIED, "ZEMFrmCameraEventsCAMERA_MODIFIEDEvt"},
      {&ZEMFrmCameraEvents::CAMERA_RENAMED, "ZEMFrmCameraEventsCAMERA_RENAMEDEvt"},
      {&ZEMFrmCameraEvents::CAMERA_SELECTED, "ZEMFrmCameraEventsCAMERA_SELECTEDEvt"},
      {&ZEMFrmCameraEvents::CAMERA_ACTIVATED, "ZEMFrmCameraEventsCAMERA_ACTIVATEDEvt"},
  };
  std::set<const char*> addresses;
  for (const auto& [name, text] : events) {
    // The two comparisons differ: against a std::string the characters are compared, while two
    // const char* values are compared by address. The second therefore demands the same pointer
    // from each call.
    EXPECT_EQ(name(), text);
    EXPECT_EQ(name(), name());
    addresses.insert(name());
    ZEMMetaClass* meta = ZEMMetaClass::Find(text.c_str());
    ASSERT_NE(meta, nullptr) << text;
    EXPECT_TRUE(meta->IsAKindOf("ZEMNotification")) << text;
  }
  // The set orders bare pointers by address, so six entries mean that no two events share a
  // string.
  EXPECT_EQ(addresses.size(), 6u);
}

TEST_F(CameraEventsTest, ListenersOnTheLayoutReceiveTheCamera) {
  ZEMCallbackManager* manager = LayoutManager();
  ASSERT_NE(manager, nullptr);
  // Declared before the listener and so destroyed after it: the callbacks hold a reference to this
  // vector.
  std::vector<std::pair<const char*, void*>> received;
  ZEMFrmCameraEvents listener;
  for (const char* event : {ZEMFrmCameraEvents::CAMERA_MODIFIED(), ZEMFrmCameraEvents::CAMERA_DELETED()})
    listener.AddCallback(manager, event, [&](const char* name, void* sender, ZEMNotification*, void*, int) {
      received.emplace_back(name, sender);
    });
  Held camera(new ZEMFrm3DCamera(Name("c")));
  ZEMICamera* sent = camera.camera();
  // The callbacks were added through LayoutManager(), but this event is sent through the current
  // layout. It arrives only if both lead to the same manager.
  ZEMFrmLayout::GetCurrentLayout()->GetCallbackManager()->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_MODIFIED(),
                                                                            nullptr, sent);
  manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_DELETED(), nullptr, nullptr);
  ASSERT_EQ(received.size(), 2u);
  // Again an address comparison: the callback must be handed the very pointer the event function
  // answers, not a copy of its text.
  EXPECT_EQ(received[0].first, ZEMFrmCameraEvents::CAMERA_MODIFIED());
  EXPECT_EQ(received[0].second, sent);
  EXPECT_EQ(received[1].first, ZEMFrmCameraEvents::CAMERA_DELETED());
  // No camera: the manager's own sender, which is not a camera.
  EXPECT_NE(received[1].second, sent);
  EXPECT_EQ(camera->GetRefCount(), 1u);  // no reference passed
}

}  // namespace
