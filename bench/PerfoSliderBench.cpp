// One move of the pixel-culling slider with 1, 16 and 128 windows in the
// layout, each showing a 3D viewer: the session's pair is written and every
// 3D viewer is given it once. Reports the time per window ("per_window") and
// the calls each viewer got per move ("calls_per_viewer", 1 expected).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEM3DViewer.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgToolBar.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMVisuPerfoPCullingToolRep.h"

namespace {

struct Scene {
  explicit Scene(int windows) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-sliders/settings", 1);
    layout = new ZEMFrmLayout();
    for (int k = 0; k < windows; ++k) {
      auto* window = new ZEMFrmWindow(ZEMString("bench" + std::to_string(k) + ".model"), nullptr);
      auto* viewer = new ZEM3DViewer();
      window->SetViewer(viewer);
      this->windows.push_back(window);
      viewers.push_back(viewer);
    }
    layout->SetCurrentWindow(this->windows.front());
    toolbar = new ZEMDlgToolBar(nullptr, ZEMString("Performance"));
    starter = new ZEMCmdStarter(ZEMString("FastEditPCulling"), ZEMCmdAccess::Declared);
    rep = new ZEMVisuPerfoPCullingToolRep(starter, toolbar);
  }
  ~Scene() {
    ZEMCommandDeletion(rep);
    toolbar->Deletion();
    starter->Release();
    for (ZEMViewer* viewer : viewers) ZEMCommandDeletion(viewer);
    for (ZEMFrmWindow* window : windows) ZEMCommandDeletion(window);
    ZEMCommandDeletion(layout);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  ZEMFrmLayout* layout;
  std::vector<ZEMFrmWindow*> windows;
  std::vector<ZEMViewer*> viewers;
  ZEMDlgToolBar* toolbar;
  ZEMCmdStarter* starter;
  ZEMVisuPerfoToolRep* rep;
};

void BM_PerfoSliderMove(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene(n);
  ZEMDlgSpinner* slider = scene.rep->GetSlider();
  int step = 0;
  for (auto _ : state) ZEMDialogDriver::SetSpinnerValue(slider, static_cast<float>(step++ % 40));
  const double calls = scene.viewers.back()->GetDynamicQualityCount();
  state.counters["calls_per_viewer"] = calls / static_cast<double>(state.iterations());
  state.counters["per_window"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}
BENCHMARK(BM_PerfoSliderMove)->Arg(1)->Arg(16)->Arg(128)->Complexity(benchmark::oN);

}  // namespace
