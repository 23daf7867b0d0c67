// An immersive toolbar of 10 and 100 buttons inside a 3D navigation
// viewer: one drag step of its handle (every button's primitives are made
// again) and one 3D picking event that grabs the row, then one that lets
// it go. Each reports the time per button ("per_button").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZEM3DManipulator.h"
#include "ZEM3DViewpoint.h"
#include "ZEM3DPickingEvent.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMVisCmd.h"
#include "ZEMVisToolbar.h"

namespace {

void WriteGreyBmp(const std::string& path, int w, int h) {
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> file(54 + static_cast<std::size_t>(stride) * h, 128);
  auto put = [&file](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) file[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(6, 0, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(w), 4);
  put(22, static_cast<std::uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (std::size_t at = 30; at < 54; ++at) file[at] = 0;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              static_cast<std::streamsize>(file.size()));
}

// A layout whose current window shows the viewer, and a toolbar of n buttons.
struct Scene {
  explicit Scene(int n) : list(new ZEMCommandHeaderList(1)) {
    const std::string root = "/tmp/zem-bench-immersive";
    std::filesystem::create_directories(root + "/icons");
    WriteGreyBmp(root + "/icons/I_blankK3.bmp", 22, 22);
    WriteGreyBmp(root + "/icons/ImmersiveToolbarHandle.bmp", 8, 22);
    ::setenv("ZEM_RESOURCE_PATH", root.c_str(), 1);
    ::setenv("ZEM_SETTINGS_DIR", (root + "/settings").c_str(), 1);
    ZEMCommandHeaderList::SetCurrentList(list);
    layout = new ZEMFrmLayout();
    window = new ZEMFrmWindow(ZEMString("bench.model"), nullptr);
    layout->SetCurrentWindow(window);
    viewer = new ZEMNavigation3DViewer();
    viewer->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(0, 0, 300));
    viewer->GetMain3DViewpoint()->SetFocus(300);
    window->SetViewer(viewer);
    toolbar = new ZEMVisToolbar(ZEMVisDockedTop, ZEMString("Bench"), 1.0f);
    toolbar->SetPixelPosition(20, 20);
    for (int k = 0; k < n; ++k) {
      auto* header = new ZEMCommandHeader(ZEMString("BenchVis" + std::to_string(k)), 1);
      buttons.push_back(new ZEMVisCmd(header, toolbar, 0));
    }
  }
  ~Scene() {
    for (ZEMVisCmd* button : buttons) {
      button->Clean();
      ZEMCommandDeletion(button);
    }
    toolbar->Clean();
    ZEMCommandDeletion(toolbar);
    ZEMCommandDeletion(viewer);
    ZEMCommandDeletion(window);
    ZEMCommandDeletion(layout);
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  ZEMCommandHeaderList* list;
  ZEMFrmLayout* layout;
  ZEMFrmWindow* window;
  ZEMNavigation3DViewer* viewer;
  ZEMVisToolbar* toolbar;
  std::vector<ZEMVisCmd*> buttons;
};

void BM_ImmersiveDragStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene(n);
  ZEM3DManipulator* handle = scene.toolbar->GetManipulator();
  int step = 0;
  for (auto _ : state) {
    // Back and forth in the middle of the viewer: it floats, nothing docks.
    handle->Manipulate(ZEMMathPoint(-300 + (step++ % 2) * 10, 100, 0));
  }
  state.counters["per_button"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImmersiveDragStep)->Arg(10)->Arg(100);

void BM_Immersive3DPicking(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene(n);
  int x = 0, y = 0;
  scene.buttons.back()->GetPixelPosition(x, y);
  const ZEM4x4Matrix pointing(ZEMMathDirection(1, 0, 0), ZEMMathDirection(0, 1, 0), ZEMMathDirection(0, 0, 1),
                              ZEMMathPoint(x - 500, 400 - y, 300));
  const ZEM4x4Matrix here(ZEMMathDirection(1, 0, 0), ZEMMathDirection(0, 1, 0), ZEMMathDirection(0, 0, 1),
                          ZEMMathPoint(0, 0, 0));
  const ZEM4x4Matrix away(ZEMMathDirection(1, 0, 0), ZEMMathDirection(0, 1, 0), ZEMMathDirection(0, 0, 1),
                          ZEMMathPoint(500, 0, 0));
  for (auto _ : state) {
    auto* grab = new ZEM3DPickingEvent(pointing, here);
    scene.viewer->Send3DPicking(grab);
    auto* release = new ZEM3DPickingEvent(pointing, away);
    scene.viewer->Send3DPicking(release);
    benchmark::DoNotOptimize(scene.toolbar->IsGrabbing());
    grab->Release();
    release->Release();
  }
  state.counters["per_button"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Immersive3DPicking)->Arg(10)->Arg(100);

}  // namespace
