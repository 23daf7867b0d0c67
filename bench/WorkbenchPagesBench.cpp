// The start-menu page with many workbench titles: the two-list frame's left
// fill (sorted, once each, the forbidden ones marked) and the page's refill
// that every UpdatePages of the customise dialog runs, beside std::sort and
// std::unique of the same titles. A quarter of the titles come twice and a
// tenth are forbidden.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ZEMDlgDialog.h"
#include "ZEMFavWorkPage.h"
#include "ZEMTwoListFrame.h"
#include "ZEMWorkbench.h"

namespace {

void OwnSettings() {
  static const bool done = [] {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / "zem-bench-pages";
    std::filesystem::create_directories(dir, ec);
    ::setenv("ZEM_SETTINGS_DIR", dir.c_str(), 1);
    return true;
  }();
  (void)done;
}

// n titles in a shuffled order, every fourth one a copy of an earlier one.
std::vector<ZEMUnicodeString> Titles(int n) {
  std::vector<ZEMUnicodeString> titles;
  unsigned seed = 12345;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int k = i % 4 == 3 ? static_cast<int>(seed % static_cast<unsigned>(i)) : i;
    titles.push_back(ZEMUStr("Workbench " + std::to_string((k * 7919) % (n + 1)) + " of " + std::to_string(k)));
  }
  return titles;
}

ZEMListValZEMUnicodeString AsList(const std::vector<ZEMUnicodeString>& titles) {
  ZEMListValZEMUnicodeString list;
  for (const ZEMUnicodeString& title : titles) list.Append(title);
  return list;
}

void Forbid(const std::vector<ZEMUnicodeString>& titles) {
  ZEMListValZEMUnicodeString forbidden;
  for (std::size_t i = 0; i < titles.size(); i += 10) forbidden.Append(titles[i]);
  ZEMWorkbench::SetCurrentListOfForbiddenWkbs(forbidden);
}

void BM_TwoListLeftFill(benchmark::State& state) {
  OwnSettings();
  const std::vector<ZEMUnicodeString> titles = Titles(static_cast<int>(state.range(0)));
  Forbid(titles);
  const ZEMListValZEMUnicodeString list = AsList(titles);
  auto* owner = new ZEMDlgDialog(nullptr, ZEMString("Owner"));
  auto* frame = new ZEMTwoListFrame(owner, ZEMString("TwoList"), list, ZEMListValZEMUnicodeString(), 0, 2, 1, 0);
  for (auto _ : state) frame->SetLeftList(list);
  state.SetComplexityN(state.range(0));
  owner->Deletion();
}

// What UpdatePages asks of the start-menu page: both lists again from the
// catalogue, the forbidden titles and those unlocked in this run.
void BM_FavouritePageUpdateLists(benchmark::State& state) {
  OwnSettings();
  const std::vector<ZEMUnicodeString> titles = Titles(static_cast<int>(state.range(0)));
  Forbid(titles);
  ZEMFavWorkPage::GetUnlockedThisRun() = AsList(titles);
  auto* owner = new ZEMDlgDialog(nullptr, ZEMString("Owner"));
  auto* page = new ZEMFavWorkPage(owner);
  for (auto _ : state) page->UpdateLists();
  state.SetComplexityN(state.range(0));
  owner->Deletion();
  ZEMFavWorkPage::GetUnlockedThisRun().RemoveAll();
}

// The peer: the same titles sorted and made unique.
void BM_SortUniqueTitles(benchmark::State& state) {
  const std::vector<ZEMUnicodeString> titles = Titles(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<ZEMUnicodeString> copy = titles;
    std::sort(copy.begin(), copy.end());
    copy.erase(std::unique(copy.begin(), copy.end()), copy.end());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_TwoListLeftFill)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_FavouritePageUpdateLists)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_SortUniqueTitles)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

}  // namespace
