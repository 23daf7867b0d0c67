// Test module acting as the 3D mouse's driver: loaded (by a test, or by
// orvix through a module dictionary), it turns virtual reality on and
// starts the driver "SpaceDaemon" with the events of 32 buttons; the model
// is the one ZEM_TST_SPACE_DEVICE names (0 when unset). Its presses come
// from ZEMVRManager::SendDeviceEvent (orvix: the console's "button"). Its
// driver offers the functions of kFunctions, the identifiers the model
// defaults assign among them.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "ZEMSpaceCalibration.h"
#include "ZEMVRLauncher.h"
#include "ZEMVRManager.h"

namespace {
const ZEMSpaceCalibration::Function kFunctions[] = {
    {12, ZEMUnicodeString(u"Fit")},      {14, ZEMUnicodeString(u"Top")},         {16, ZEMUnicodeString(u"Front")},
    {17, ZEMUnicodeString(u"Right")},    {58, ZEMUnicodeString(u"Esc")},         {60, ZEMUnicodeString(u"Shift")},
    {61, ZEMUnicodeString(u"Ctrl")},     {62, ZEMUnicodeString(u"Alt")},         {78, ZEMUnicodeString(u"Panel")},
    {96, ZEMUnicodeString(u"Menu")},
};

int StartDriver() {
  ZEMListValT<ZEMString> events;
  for (int button = 1; button <= 32; ++button) {
    char name[32];
    std::snprintf(name, sizeof name, "BUTTON%d_EVENT", button);
    events.Append(ZEMString(name));
  }
  const char* device = std::getenv("ZEM_TST_SPACE_DEVICE");
  ZEMSpaceCalibration::SetSpaceDeviceID(device ? std::atoi(device) : 0);
  ZEMSpaceCalibration::SetDeviceFunctions({std::begin(kFunctions), std::end(kFunctions)});
  ZEMVRLauncher::SetVirtualRealityActive(1);
  return ZEMVRManager::AddDeviceDriver(ZEMString("SpaceDaemon"), events);
}
[[maybe_unused]] const int kDriver = StartDriver();
}  // namespace
