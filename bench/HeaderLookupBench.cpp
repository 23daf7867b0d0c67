// Header lookup by identifier in the current header list, beside a standard
// hash map of the same identifiers, for 1,000 to 100,000 registered headers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"

namespace {

// Identifiers shaped like the product's: the frame's own "ZEMAfr...Hdr",
// plain verb-noun names such as "FileOpen", and numbered families.
std::vector<std::string> MakeIdentifiers(int count) {
  static const char* const nouns[] = {"File", "Edit", "View", "Insert", "Tools", "Window", "Part", "Sketch", "Pad",
                                      "Pocket", "Shaft", "Groove", "Hole", "Rib", "Slot", "Fillet", "Chamfer",
                                      "Draft", "Shell", "Mirror", "Pattern", "Scale", "Split", "Surface"};
  static const char* const verbs[] = {"Open", "Save", "Close", "New", "Copy", "Paste", "Cut", "Delete", "Undo",
                                      "Redo", "Zoom", "Pan", "Rotate", "Create", "Modify", "Measure", "Show", "Hide"};
  constexpr int nounCount = sizeof nouns / sizeof *nouns;
  constexpr int verbCount = sizeof verbs / sizeof *verbs;
  std::vector<std::string> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (int i = 0; static_cast<int>(ids.size()) < count; ++i) {
    const std::string noun = nouns[i % nounCount];
    const std::string verb = verbs[(i / nounCount) % verbCount];
    const int round = i / (nounCount * verbCount);
    switch (i % 3) {
      case 0: ids.push_back("ZEMAfr" + noun + verb + (round ? std::to_string(round) : "") + "Hdr"); break;
      case 1: ids.push_back(noun + verb + (round ? std::to_string(round) : "")); break;
      default: ids.push_back(noun + "." + verb + "." + std::to_string(i)); break;
    }
  }
  return ids;
}

struct Population {
  ZEMCommandHeaderList* list = nullptr;
  std::vector<ZEMString> order;           // lookup order, shuffled
  std::vector<std::string> orderKeys;     // the same, for the map
  std::unordered_map<std::string, void*> map;
};

constexpr int kSizes[] = {1000, 10000, 100000};

Population Build(int count) {
  Population population;
  population.list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList::SetCurrentList(population.list);
  std::vector<std::string> ids = MakeIdentifiers(count);
  for (const std::string& id : ids) {
    auto* header = new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMBenchCommands"), ZEMString("ZEMBenchCmd"),
                                        nullptr, 1);
    population.map.emplace(id, header);
  }
  std::mt19937 random(20240601u);
  std::shuffle(ids.begin(), ids.end(), random);
  for (const std::string& id : ids) {
    population.order.emplace_back(id);
    population.orderKeys.push_back(id);
  }
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  return population;
}

// Every size is built before the first measure, and kept for the run (the
// lists own their headers), so that no measure sees a build's aftermath.
Population& Populate(int count) {
  static std::map<int, Population>* const populations = [] {
    auto* all = new std::map<int, Population>;
    for (int size : kSizes) all->emplace(size, Build(size));
    return all;
  }();
  return populations->at(count);
}

void BM_HeaderLookup(benchmark::State& state) {
  Population& population = Populate(static_cast<int>(state.range(0)));
  ZEMCommandHeaderList::SetCurrentList(population.list);
  std::size_t next = 0;
  for (auto _ : state) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(population.order[next], 0);
    benchmark::DoNotOptimize(header);
    if (++next == population.order.size()) next = 0;
  }
  if (population.list->GetHeader(population.order[0], 0) == nullptr) state.SkipWithError("a header was not found");
  state.counters["buckets"] = population.list->GetSize();
}

void BM_MapLookup(benchmark::State& state) {
  Population& population = Populate(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    auto found = population.map.find(population.orderKeys[next]);
    benchmark::DoNotOptimize(found);
    if (++next == population.orderKeys.size()) next = 0;
  }
}

// Machines shared with other work are noisy: compare the two with
// --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true.
BENCHMARK(BM_HeaderLookup)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2]);
BENCHMARK(BM_MapLookup)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2]);

}  // namespace
