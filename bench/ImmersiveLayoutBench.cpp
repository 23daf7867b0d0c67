// The in-viewer layout manager and icon box: one SetLayout of 10, 100 and
// 1,000 docked toolbars of three buttons (spread over the four edges), one
// drag step of an icon box's fly-out of 5 and 50 buttons (the focus passes
// from one button to the next), and declaring then withdrawing 100 and
// 1,000 buttons to the contextual menu (a copy made, then deleted, each).
// Each reports the time per toolbar or button ("per_item").
#include <benchmark/benchmark.h>

#include "ImmersiveBenchScene.h"
#include "ZEM3DManipulator.h"
#include "ZEMVisIconBox.h"
#include "ZEMVisLayoutManager.h"

namespace {

void PerItem(benchmark::State& state, int n) {
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ImmersiveSetLayout(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ImmersiveViewerScene scene;
  static const ZEMVisToolbarDockState docks[] = {ZEMVisDockedLeft, ZEMVisDockedRight, ZEMVisDockedBottom,
                                                 ZEMVisDockedTop};
  for (int k = 0; k < n; ++k) {
    auto* toolbar = scene.Keep(new ZEMVisToolbar(docks[k % 4], ZEMString("Bench"), 1.0f));
    scene.AddButtons(toolbar, 3, 0);
  }
  ZEMVisLayoutManager* manager = ZEMVisLayoutManager::GetVisLayoutManager();
  for (auto _ : state) manager->SetLayout();
  PerItem(state, n);
}
BENCHMARK(BM_ImmersiveSetLayout)->Arg(10)->Arg(100)->Arg(1000);

void BM_ImmersiveFlyOutStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ImmersiveViewerScene scene;
  auto* toolbar = scene.Keep(new ZEMVisToolbar(ZEMVisDockedLeft, ZEMString("Bench"), 1.0f));
  auto* box = scene.Keep(new ZEMVisIconBox(toolbar, ZEMString("Group")));
  std::vector<ZEMVisCmd*> buttons = scene.AddButtons(box, n, 0);
  ZEM3DManipulator* fly = box->GetManipulator();
  fly->BeginManipulate();
  // The pointer's test pixel on the first, then the second button: (x, y)
  // is 7 right and 12 below the point dragged.
  ZEMMathPoint over[2];
  for (int k = 0; k < 2; ++k) {
    int x = 0, y = 0;
    buttons[static_cast<std::size_t>(k)]->GetPixelPosition(x, y);
    over[k] = ZEMMathPoint(x - 7 - 500, 400 - (y - 12), 0);
  }
  int step = 0;
  for (auto _ : state) fly->Manipulate(over[step++ % 2]);
  benchmark::DoNotOptimize(box->GetHovered());
  fly->EndManipulate();
  PerItem(state, n);
}
BENCHMARK(BM_ImmersiveFlyOutStep)->Arg(5)->Arg(50);

void BM_ImmersiveDeclareWithdraw(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ImmersiveViewerScene scene;
  auto* toolbar = scene.Keep(new ZEMVisToolbar(ZEMVisDockedTop, ZEMString("Bench"), 1.0f));
  std::vector<ZEMVisCmd*> buttons = scene.AddButtons(toolbar, n, 0);
  ZEMVisLayoutManager* manager = ZEMVisLayoutManager::GetVisLayoutManager();
  for (auto _ : state) {
    for (ZEMVisCmd* button : buttons) manager->DeclareCmd(button);
    for (ZEMVisCmd* button : buttons) manager->UnDeclareCmd(button);
  }
  PerItem(state, n);
}
BENCHMARK(BM_ImmersiveDeclareWithdraw)->Arg(100)->Arg(1000);

}  // namespace
