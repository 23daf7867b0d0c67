// An immersive toolbar of 10 and 100 buttons inside a 3D navigation
// viewer: one drag step of its handle (every button's primitives are made
// again) and one 3D picking event that grabs the row, then one that lets
// it go. Each reports the time per button ("per_button").
#include <benchmark/benchmark.h>

#include "ImmersiveBenchScene.h"
#include "ZEM3DManipulator.h"
#include "ZEM3DPickingEvent.h"

namespace {

// A toolbar of n buttons at (20, 20).
struct Scene : ImmersiveViewerScene {
  explicit Scene(int n) {
    toolbar = Keep(new ZEMVisToolbar(ZEMVisDockedTop, ZEMString("Bench"), 1.0f));
    toolbar->SetPixelPosition(20, 20);
    buttons = AddButtons(toolbar, n, 0);
  }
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
