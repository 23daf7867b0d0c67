// Whole toolbars: building the representations of 50 toolbars of 20
// buttons, one transaction that moves 100 buttons between them, and one
// availability change seen by 2,000 representations. Each reports the time
// per representation ("per_rep").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgDocument.h"
#include "ZEMEventLoop.h"

namespace {

constexpr int kToolbars = 50;
constexpr int kButtons = 20;

// Headers in a list of their own and a window to show toolbars in.
struct Scene {
  Scene() : list(new ZEMCommandHeaderList(1)), window(new ZEMDlgDocument(nullptr, ZEMString("BenchMain"))) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-container-reps", 1);
    ZEMCommandHeaderList::SetCurrentList(list);
  }
  ~Scene() {
    Clear();
    window->Deletion();
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static ZEMString Id(int toolbar, int button, bool shared) {
    std::string id(shared ? "BenchShared" : "BenchCmd");
    if (!shared) id.append(std::to_string(toolbar * kButtons + button));
    return ZEMString(id);
  }
  // count toolbars of kButtons starters, shown through their palettes.
  void Build(int count, bool shared) {
    for (int t = 0; t < count; ++t) {
      std::string barName("BenchBar");
      barName.append(std::to_string(t));
      auto* bar = new ZEMCmdContainer(ZEMString(barName), ZEMCmdAccess::Declared);
      for (int b = 0; b < kButtons; ++b) {
        const ZEMString id = Id(t, b, shared);
        if (!ZEMCommandHeader::GetHeaderFromList(id, 0)) new ZEMCommandHeader(id, 1);
        std::string name("B");
        name.append(std::to_string(t * kButtons + b));
        auto* starter = new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::Declared);
        starter->SetCommand(id, 0);
        bar->AddChild(starter);
      }
      bar->AddView(0, ZEMCmdContainer::Top);
      bar->FillViews(window);
      bars.push_back(bar);
    }
  }
  void Clear() {
    for (ZEMCmdContainer* bar : bars) {
      bar->ClearViews(1);
      bar->Release();
    }
    bars.clear();
    ZEMEventLoop::Get().RunUntilIdle();
  }

  ZEMCommandHeaderList* list;
  ZEMDlgDocument* window;
  std::vector<ZEMCmdContainer*> bars;
};

void PerRep(benchmark::State& state, double reps) {
  state.counters["per_rep"] =
      benchmark::Counter(reps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildToolbars(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.Build(kToolbars, false);
    state.PauseTiming();
    scene.Clear();
    state.ResumeTiming();
  }
  PerRep(state, kToolbars * kButtons);
}
BENCHMARK(BM_BuildToolbars)->Unit(benchmark::kMillisecond);

// 100 buttons go from the first five toolbars to the next five, inside
// one transaction of the ten, and come back in the next iteration.
void BM_TransactionMoves100Buttons(benchmark::State& state) {
  Scene scene;
  scene.Build(kToolbars, false);
  bool forth = true;
  for (auto _ : state) {
    for (int t = 0; t < 10; ++t) scene.bars[t]->BeginTransaction();
    for (int t = 0; t < 5; ++t) {
      ZEMCmdContainer* from = scene.bars[forth ? t : t + 5];
      ZEMCmdContainer* to = scene.bars[forth ? t + 5 : t];
      for (int moved = 0; moved < kButtons; ++moved) {
        ZEMCmdAccess* button = from->GetChild();
        ZEMCmdAccess* copy = button->Clone(1, nullptr);
        from->RemoveChild(button->GetName());
        to->AddChild(copy);
      }
    }
    for (int t = 0; t < 10; ++t) scene.bars[t]->EndTransaction();
    ZEMEventLoop::Get().RunUntilIdle();
    forth = !forth;
  }
  PerRep(state, 100);
}
BENCHMARK(BM_TransactionMoves100Buttons)->Unit(benchmark::kMillisecond);

void BM_AvailabilitySeenBy2000Reps(benchmark::State& state) {
  Scene scene;
  scene.Build(2000 / kButtons, true);
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("BenchShared"), 0);
  for (auto _ : state) {
    header->BecomeUnavailable();
    header->BecomeAvailable();
  }
  PerRep(state, 2 * 2000);
}
BENCHMARK(BM_AvailabilitySeenBy2000Reps)->Unit(benchmark::kMillisecond);

}  // namespace
