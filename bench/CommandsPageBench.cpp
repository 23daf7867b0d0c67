// The commands page of the customise dialog: the refill of the all-commands
// category over 1,000 to 20,000 headers (10 % sharing an identifier with
// another, titles listed already sorted or reversed) beside std::sort of the
// same titles; one keystroke in the title field (one walk of the headers);
// and the icon browser's scan of 100 to 10,000 files, in the normal mode
// (names only) and the old one (sizes checked for the first page).
//   zem_bench --benchmark_filter='BM_CommandListRefill|BM_SortTitles|BM_TitleKeystroke|BM_IconBrowserScan'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEventLoop.h"
#include "ZEMHeaderResources.h"
#include "ZEMIconBrowse.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMTestBitmap.h"
#include "ZEMBenchMainFrame.h"
#include "ZEMTestMainFrame.h"

namespace {

// Gives each benchmark a main frame with a fixed directory of its own. The benchmarks declare it
// before anything else, so it is destroyed last, after the dialog or browser has been given up
// with Deletion().
struct Frame : ZEMBenchMainFrame {
  Frame() : ZEMBenchMainFrame("/tmp/zem-bench-commands-page") {}
};

// The number is padded to six digits so that text order equals number order. With count 1000, the
// plain titles run from "Command 000000" to "Command 000999", and the reversed ones from "Command
// 001000" down to "Command 000001".
std::string Title(int i, int count, bool reversed) {
  char text[32];
  std::snprintf(text, sizeof text, "Command %06d", reversed ? count - i : i);
  return text;
}

// count headers, one in ten a second header of an earlier identifier.
void Declare(int count, bool reversed) {
  for (int i = 0; i < count; ++i) {
    // Header 9 takes the identifier BenchCmd4, header 19 takes BenchCmd14, and so on: 100 shared
    // identifiers in 1,000 headers. The title still comes from i, so headers with the same
    // identifier differ in title.
    const int n = i % 10 == 9 ? i - 5 : i;
    auto* header = new ZEMRuntimeHeader(ZEMString("BenchCmd" + std::to_string(n)), ZEMString("ZEMBenchLib"),
                                        ZEMString("ZEMBenchCmd"), nullptr, 1);
    header->SetTitle(ZEMUnicodeString::FromUTF8(Title(i, count, reversed)));
  }
}

ZEMDnDCustomize* OpenAll() {
  auto* dialog = new ZEMDnDCustomize(nullptr);
  ZEMDlgSelectorList* categories = dialog->GetCategoryList();
  // Lines count from 0, so this picks the last category, the one the benchmarks need filled with
  // all the commands.
  categories->SetSelect(categories->GetLineCount() - 1, 0);
  return dialog;
}

void BM_CommandListRefill(benchmark::State& state) {
  Frame f;
  const int count = static_cast<int>(state.range(0));
  Declare(count, state.range(1) != 0);
  ZEMDnDCustomize* dialog = OpenAll();
  // The dialog is built and its category chosen before the loop, so only the refill is timed.
  for (auto _ : state) dialog->UpdateComList();
  state.counters["lines"] = dialog->GetCommandsList()->GetLineCount();
  dialog->Deletion();
}
BENCHMARK(BM_CommandListRefill)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->ArgNames({"headers", "reversed"})
    ->Unit(benchmark::kMillisecond);

void BM_SortTitles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::u16string> titles;
  for (int i = 0; i < count; ++i) titles.push_back(ZEMUnicodeString::FromUTF8(Title(i, count, state.range(1) != 0)).u16());
  for (auto _ : state) {
    // Sorting works in place, so each round needs a fresh copy; otherwise later rounds would sort
    // titles already in order. The copying is part of the measured time.
    std::vector<std::u16string> copy = titles;
    std::sort(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_SortTitles)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->ArgNames({"headers", "reversed"})
    ->Unit(benchmark::kMillisecond);

void BM_TitleKeystroke(benchmark::State& state) {
  Frame f;
  const int count = static_cast<int>(state.range(0));
  Declare(count, false);
  ZEMDnDCustomize* dialog = OpenAll();
  ZEMHeaderResources* panel = dialog->GetResourcesPanel();
  // BenchCmd0 exists at every count and belongs to one header only, since shared identifiers end
  // in 4.
  panel->SetHeader(ZEMCommandHeader::GetHeaderFromList(ZEMString("BenchCmd0"), 0));
  int n = 0;
  for (auto _ : state) {
    // Alternates "Typed 0" and "Typed 1", so the text differs from the one set in the round
    // before.
    panel->GetTitleField()->SetText(ZEMUnicodeString::FromUTF8("Typed " + std::to_string(n++ % 2)));
    panel->TitleModifiedCB(panel->GetTitleField(), nullptr, nullptr);
  }
  dialog->Deletion();
}
BENCHMARK(BM_TitleKeystroke)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_IconBrowserScan(benchmark::State& state) {
  Frame f;
  const int count = static_cast<int>(state.range(0));
  const std::string root = "/tmp/zem-bench-icons-" + std::to_string(count);
  const std::string folder = root + "/icons/normal";
  std::filesystem::create_directories(folder);
  const std::string bytes = ZEMTestBmpBytes(24, 24);
  for (int i = 0; i < count; ++i) {
    const std::string path = folder + "/I_Bench" + std::to_string(i) + ".bmp";
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // scan.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  ::setenv("ZEMGraphicPath", (root + "/icons").c_str(), 1);
  // Set for the old mode only, and unset after the loop so that the next run does not inherit it.
  if (state.range(1)) ::setenv("ZEMIconBrowseOldBehavior", "1", 1);
  for (auto _ : state) {
    auto* browser = new ZEMIconBrowse();
    benchmark::DoNotOptimize(browser->GetPageCount());
    browser->Deletion();
  }
  ::unsetenv("ZEMIconBrowseOldBehavior");
  ::unsetenv("ZEMGraphicPath");
  std::error_code ignored;
  // With an error code passed, a failed removal does not throw.
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_IconBrowserScan)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->ArgNames({"files", "old"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
