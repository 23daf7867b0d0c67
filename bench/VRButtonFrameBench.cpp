// The 3D mouse's button mapping frame with 32 buttons and 10 stored
// configurations, in a command model of 1,000 or 10,000 headers (a quarter
// of the maps name a header that is not there): the frame's build, one
// RefreshPage, and 100 device events delivered in one idle batch.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ZEMCommandHeader.h"
#include "ZEMDlgDialog.h"
#include "ZEMEventLoop.h"
#include "ZEMFrameLetterSupport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMSpaceDriver.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonFrame.h"
#include "ZEMVRManager.h"

namespace {

ZEMString Event(int button) {
  char name[32];
  std::snprintf(name, sizeof name, "BUTTON%d_EVENT", button);
  return ZEMString(name);
}

// The command model, the mouse and its stored configurations, for one run.
class FrameBench {
public:
  explicit FrameBench(int headers) {
    static const bool folder = [] {
      char pattern[] = "/tmp/zem-bench-vrframe-XXXXXX";
      if (::mkdtemp(pattern)) ::setenv("ZEM_SETTINGS_DIR", pattern, 1);
      return true;
    }();
    (void)folder;
    for (int i = 0; i < headers; ++i) new ZEMCommandHeader(ZEMString("BenchHeader" + std::to_string(i)), 1);
    ZEMListValT<ZEMString> events;
    for (int button = 1; button <= 32; ++button) events.Append(Event(button));
    _mouse = ZEMVRManager::AddDeviceDriver(ZEMString("SpaceDaemon"), events);
    _driver = ZEMSpaceDriver::Start();
    const ZEMString mouse("SpaceDaemon");
    ZEMVRButtonConfiguration configuration;
    configuration.SetDefaultDriver(mouse, 0);
    for (int j = 1; j <= 10; ++j) {
      if (j > 1) configuration.AddDefaultConfiguration(mouse, 0, ZEMUnicodeString(u"More"));
      for (int k = 1; k <= 32; ++k) {
        const std::string id = k % 4 == 0 ? "Missing" + std::to_string(k)
                                          : "BenchHeader" + std::to_string((j * 977 + k * 131) % headers);
        configuration.SetMapping(mouse, Event(k), ZEMString(id), 0);
      }
    }
    configuration.WriteSettings();
  }
  ~FrameBench() {
    ZEMEventLoop::Get().RunUntilIdle();
    _driver->Release();
    ZEMVRManager::RemoveDeviceDriver(_mouse);
    ZEMCommandDeletion(_application);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // A dialog holding a new frame.
  ZEMDlgDialog* Open() {
    auto* dialog = new ZEMDlgDialog(nullptr, ZEMString("ButtonMappingDialog"));
    new ZEMVRButtonFrame(dialog, ZEMString("ButtonFrame"));
    return dialog;
  }
  int Mouse() const { return _mouse; }

private:
  ZEMScopedFrameLetter _frame;
  ZEMInteractiveApplication* _application = new ZEMInteractiveApplication();
  ZEMSpaceDriver* _driver = nullptr;
  int _mouse = 0;
};

void BM_VRButtonFrameBuild(benchmark::State& state) {
  FrameBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ZEMDlgDialog* dialog = bench.Open();
    benchmark::DoNotOptimize(dialog);
    ZEMCommandDeletion(dialog);
  }
}
BENCHMARK(BM_VRButtonFrameBuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_VRButtonFrameRefreshPage(benchmark::State& state) {
  FrameBench bench(static_cast<int>(state.range(0)));
  ZEMDlgDialog* dialog = bench.Open();
  auto* frame = dynamic_cast<ZEMVRButtonFrame*>(dialog->FindChild(ZEMString("ButtonFrame")));
  for (auto _ : state) frame->RefreshPage();
  ZEMCommandDeletion(dialog);
}
BENCHMARK(BM_VRButtonFrameRefreshPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 100 presses and releases over the 32 buttons, delivered in one idle cycle.
void BM_VRButtonFrameDeviceEvents(benchmark::State& state) {
  FrameBench bench(1000);
  ZEMDlgDialog* dialog = bench.Open();
  for (auto _ : state) {
    for (int n = 0; n < 100; ++n) ZEMVRManager::SendDeviceEvent(bench.Mouse(), Event(n % 32 + 1), n % 2 == 0);
    ZEMEventLoop::Get().RunIdleCycles(1);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  ZEMCommandDeletion(dialog);
}
BENCHMARK(BM_VRButtonFrameDeviceEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
