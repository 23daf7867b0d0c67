// The accelerator editor's check and the commands list's fill over 1,000,
// 5,000 and 20,000 headers (one in ten a second header of the command
// before it), beside what they cannot do without: one walk of the header
// list plus std::sort of the titles.
//   CommandsListFill/<n>/<ordered>   the dialog made (filled) and deleted;
//                                    ordered 1: the walk meets the titles
//                                    already in title order
//   AcceleratorCheck/<n>/<case>      one typed text checked: 0 a free text
//                                    (every header looked at, accepted),
//                                    1 held by the first header of the walk,
//                                    2 held by the last (refused)
//   HeaderWalkAndSort/<n>/<ordered>  the peer
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ZEMAcceleratorFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandsList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgNotify.h"
#include "ZEMEventLoop.h"

namespace {

constexpr int kSizes[] = {1000, 5000, 20000};
constexpr const char* kHeld = "Ctrl+Alt+H";

struct Population {
  ZEMCommandHeaderList* list = nullptr;
  ZEMCommandHeader* first = nullptr;  // of the walk
  ZEMCommandHeader* last = nullptr;
};

ZEMUnicodeString Title(int rank) {
  char text[32];
  std::snprintf(text, sizeof text, "Command %06d", rank);
  return ZEMUnicodeString::FromUTF8(text);
}

// count headers; every tenth one repeats the command before it (its
// library, class and title). ordered: titles rise along the walk.
Population Build(int count, bool ordered) {
  Population population;
  population.list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList::SetCurrentList(population.list);
  for (int i = 0; i < count; ++i) {
    const int command = i % 10 == 9 ? i - 1 : i;
    new ZEMCommandHeader(ZEMString("BenchCmd" + std::to_string(i)), ZEMString("ZEMBenchCommands"),
                         ZEMString("ZEMBenchCmd" + std::to_string(command)), nullptr, 1);
  }
  const std::vector<ZEMCommandHeader*> walk = population.list->GetHeaders();
  std::vector<int> ranks(walk.size());
  for (std::size_t k = 0; k < ranks.size(); ++k) ranks[k] = static_cast<int>(k);
  if (!ordered) std::shuffle(ranks.begin(), ranks.end(), std::mt19937(20261227u));
  std::map<std::string, int> rankOfCommand;
  for (std::size_t k = 0; k < walk.size(); ++k) {
    // A second header takes the title of its command's first.
    const auto [it, fresh] = rankOfCommand.emplace(walk[k]->GetClass().str(), ranks[k]);
    walk[k]->SetTitle(Title(it->second));
  }
  population.first = walk.front();
  population.last = walk.back();
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  return population;
}

// Built once each, before the first measure, and kept for the run.
Population& Populate(int count, bool ordered) {
  static std::map<std::pair<int, bool>, Population>* const populations = [] {
    auto* all = new std::map<std::pair<int, bool>, Population>;
    for (int size : kSizes)
      for (bool order : {false, true}) all->emplace(std::make_pair(size, order), Build(size, order));
    return all;
  }();
  return populations->at({count, ordered});
}

void BM_CommandsListFill(benchmark::State& state) {
  Population& population = Populate(static_cast<int>(state.range(0)), state.range(1) != 0);
  ZEMCommandHeaderList::SetCurrentList(population.list);
  int lines = 0;
  for (auto _ : state) {
    auto* list = new ZEMCommandsList(0);
    lines = static_cast<int>(list->GetIdentifiers().Size());
    list->Deletion();
  }
  ZEMEventLoop::Get().RunUntilIdle(50);
  state.counters["lines"] = lines;
  ZEMCommandHeaderList::SetCurrentList(nullptr);
}

void BM_AcceleratorCheck(benchmark::State& state) {
  const int which = static_cast<int>(state.range(1));
  Population& population = Populate(static_cast<int>(state.range(0)), false);
  ZEMCommandHeaderList::SetCurrentList(population.list);
  for (ZEMCommandHeader* header : {population.first, population.last}) header->SetAccelerator(ZEMUnicodeString());
  if (which == 1) population.first->SetAccelerator(ZEMUnicodeString::FromUTF8(kHeld));
  if (which == 2) population.last->SetAccelerator(ZEMUnicodeString::FromUTF8(kHeld));
  // The edited command is another one, of the middle of the list.
  ZEMCommandHeader* edited = ZEMCommandHeader::GetHeaderFromList(ZEMString("BenchCmd3"), 0);
  auto* father = new ZEMDlgDialog(static_cast<ZEMDialog*>(nullptr), ZEMString("BenchBox"));
  auto* frame = new ZEMAcceleratorFrame(father, edited);
  const ZEMUnicodeString texts[2] = {ZEMUnicodeString::FromUTF8(which ? kHeld : "Ctrl+Alt+F"),
                                     ZEMUnicodeString::FromUTF8("Ctrl+Alt+G")};
  int next = 0;
  for (auto _ : state) {
    // A free text alternates with another, so that each is a change.
    frame->GetEditor()->SetText(texts[which ? 0 : next]);
    frame->CheckAcceleratorCB(frame->GetEditor(), nullptr, nullptr);
    next ^= 1;
    if (ZEMDlgNotify* warning = frame->GetWarning(); warning && !warning->IsDestroyed()) {
      state.PauseTiming();
      ZEMDialogDriver::PressOK(warning);
      ZEMEventLoop::Get().RunUntilIdle(10);
      state.ResumeTiming();
    }
  }
  father->Deletion();
  ZEMEventLoop::Get().RunUntilIdle(50);
  ZEMCommandHeaderList::SetCurrentList(nullptr);
}

void BM_HeaderWalkAndSort(benchmark::State& state) {
  Population& population = Populate(static_cast<int>(state.range(0)), state.range(1) != 0);
  ZEMCommandHeaderList::SetCurrentList(population.list);
  for (auto _ : state) {
    std::vector<ZEMUnicodeString> titles;
    ZEMCommandHeader::GetHeaderCount(1);
    for (ZEMCommandHeader* header : population.list->GetHeaders())
      if (header->GetVisibility()) titles.push_back(header->GetTitle());
    std::sort(titles.begin(), titles.end(), [](const auto& a, const auto& b) { return a.u16() < b.u16(); });
    benchmark::DoNotOptimize(titles.data());
  }
  ZEMCommandHeaderList::SetCurrentList(nullptr);
}

void Sizes(benchmark::internal::Benchmark* bench, std::initializer_list<int64_t> seconds) {
  for (int size : kSizes)
    for (int64_t second : seconds) bench->Args({size, second});
  bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_CommandsListFill)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, {0, 1}); });
BENCHMARK(BM_HeaderWalkAndSort)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, {0, 1}); });
BENCHMARK(BM_AcceleratorCheck)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, {0, 1, 2}); });

}  // namespace
