// The current selection: single additions of many distinct paths with the
// linear duplicate test and with the path index ("ZEMCSOPerfos"), and
// merges of a set into a selection of the same size on both sides of the
// size (11) from which a hash table replaces the linear search.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMCSO.h"
#include "ZEMHSO.h"
#include "ZEMHandle.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"

namespace {

class BenchObject : public virtual ZEMBaseUnknown {};

// count distinct paths of three objects (document, product, part) sharing
// their top objects, as a picked assembly gives them.
struct Paths {
  explicit Paths(int count) {
    document = ZEMHandle<ZEMBaseUnknown>::Take(new BenchObject());
    for (int i = 0; i < count; ++i) {
      if (i % 50 == 0) products.push_back(ZEMHandle<ZEMBaseUnknown>::Take(new BenchObject()));
      parts.push_back(ZEMHandle<ZEMBaseUnknown>::Take(new BenchObject()));
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(document.get()));
      path->AddChildElement(products.back().get());
      path->AddChildElement(parts.back().get());
      paths.push_back(path);
    }
  }
  ZEMHandle<ZEMBaseUnknown> document;
  std::vector<ZEMHandle<ZEMBaseUnknown>> products, parts;
  std::vector<ZEMHandle<ZEMPathElement>> paths;
};

ZEMHandle<ZEMCSO> NewSelection(bool pathIndex) {
  if (pathIndex) ::setenv("ZEMCSOPerfos", "TRUE", 1);
  else ::unsetenv("ZEMCSOPerfos");
  ZEMCSO::ResetSwitchesForTests();
  auto highlight = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
  return ZEMHandle<ZEMCSO>::Take(new ZEMCSO(highlight.get()));
}

void BM_AddElement(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool pathIndex = state.range(1) != 0;
  const Paths paths(count);
  for (auto _ : state) {
    state.PauseTiming();
    ZEMHandle<ZEMCSO> selection = NewSelection(pathIndex);
    state.ResumeTiming();
    for (const auto& path : paths.paths) selection->AddElement(path.get(), 0);
    benchmark::DoNotOptimize(selection->GetSize());
    state.PauseTiming();
    selection->Empty(0);
    selection.Reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel(pathIndex ? "ZEMCSOPerfos=TRUE" : "ZEMCSOPerfos off");
}
BENCHMARK(BM_AddElement)
    ->ArgNames({"paths", "index"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// N paths selected; a set of N paths, half of them selected, merged in.
void BM_AddSO(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto type = static_cast<ZEMCSO::AddSOType>(state.range(1));
  const Paths paths(count + count / 2 + 1);
  for (auto _ : state) {
    state.PauseTiming();
    ZEMHandle<ZEMCSO> selection = NewSelection(false);
    for (int i = 0; i < count; ++i) selection->AddElement(paths.paths[static_cast<std::size_t>(i)].get(), 0);
    auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
    for (int i = count - count / 2; i < 2 * count - count / 2; ++i)
      set->AddElement(paths.paths[static_cast<std::size_t>(i)].get());
    state.ResumeTiming();
    selection->AddSO(set.get(), type);
    benchmark::DoNotOptimize(selection->GetSize());
    state.PauseTiming();
    selection->Empty(0);
    selection.Reset();
    set.Reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel(type == ZEMCSO::Add ? "add" : "toggle");
}
BENCHMARK(BM_AddSO)
    ->ArgNames({"n", "mode"})
    ->ArgsProduct({{10, 11, 100, 1000}, {ZEMCSO::Add, ZEMCSO::Toggle}});

}  // namespace
