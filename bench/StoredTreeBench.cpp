// Stored trees of 10^3 to 10^5 nodes written into a marshal archive and read
// back, as the frame stores "FrameConfiguration": wide (toolbars of ten
// starters) and as one long sibling chain (one toolbar holding every
// starter). Items are nodes: the time per node should stay flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEventLoop.h"
#include "ZEMHandle.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMMarshal.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// Children linked one after the other: no search by name on the way.
void Append(ZEMCmdContainer* container, ZEMCmdAccess*& last, ZEMCmdAccess* node) {
  if (last) last->SetNext(node);
  else container->SetChild(node);
  last = node;
}

ZEMCmdWorkshop* Tree(int nodes, bool chain) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("BenchShop"), ZEMCmdAccess::User);
  ZEMCmdAccess* lastBar = nullptr;
  ZEMCmdContainer* bar = nullptr;
  ZEMCmdAccess* last = nullptr;
  const int perBar = chain ? nodes : 10;
  for (int i = 0; i < nodes; ++i) {
    if (i % perBar == 0) {
      bar = new ZEMCmdContainer(ZEMString("Bar" + std::to_string(i / perBar)), ZEMCmdAccess::User);
      Append(workshop, lastBar, bar);
      last = nullptr;
    }
    auto* starter = new ZEMCmdStarter(ZEMString("Cmd" + std::to_string(i)), ZEMCmdAccess::User);
    starter->SetCommandOnly(ZEMString("ZEMCommandHeader:Cmd" + std::to_string(i)));
    Append(bar, last, starter);
  }
  return workshop;
}

// The reader follows the stored version the frame read: 12, from settings
// of the benchmark's own.
void UseCurrentVersion() {
  static const bool done = [] {
    const std::string dir = "/tmp/zem-bench-stored-trees-" + std::to_string(::getpid());
    ::setenv("ZEM_SETTINGS_DIR", dir.c_str(), 1);
    ZEMSettingRepository::ResetForTests();
    if (ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig")) {
      config->WriteSetting("Version", 12);
      config->SaveRepository();
    }
    ZEMSettingRepository::ResetForTests();
    auto* letter = new l_ZEMApplicationFrame();
    letter->Release();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMEventLoop::Get().RunUntilIdle();
    return l_ZEMApplicationFrame::GetCurrentVersion() == 12;
  }();
  if (!done) std::abort();
}

std::vector<std::uint8_t> Written(ZEMCmdWorkshop* workshop) {
  ZEMMarshal archive;
  archive.WriteObject(workshop);
  return archive.GetBytes();
}

void BM_StoredTreeWrite(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  ZEMHandle<ZEMCmdWorkshop> tree = ZEMHandle<ZEMCmdWorkshop>::Take(Tree(nodes, state.range(1) != 0));
  for (auto _ : state) benchmark::DoNotOptimize(Written(tree.get()));
  state.SetItemsProcessed(state.iterations() * nodes);
}

void BM_StoredTreeRead(benchmark::State& state) {
  UseCurrentVersion();
  const int nodes = static_cast<int>(state.range(0));
  std::vector<std::uint8_t> bytes;
  {
    ZEMHandle<ZEMCmdWorkshop> tree = ZEMHandle<ZEMCmdWorkshop>::Take(Tree(nodes, state.range(1) != 0));
    bytes = Written(tree.get());
  }
  for (auto _ : state) {
    auto* into = new ZEMCmdWorkshop(ZEMString("Preferences"), ZEMCmdAccess::User);
    ZEMMarshal archive(bytes);
    if (!archive.ReadObject(into)) state.SkipWithError("the tree did not read");
    state.PauseTiming();
    into->Release();
    ZEMEventLoop::Get().RunUntilIdle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * nodes);
}

}  // namespace

// Second argument: 0 wide, 1 one long sibling chain.
BENCHMARK(BM_StoredTreeWrite)->ArgsProduct({{1000, 10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredTreeRead)->ArgsProduct({{1000, 10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
