// The customise dialog's toolbars page over 10, 100 and 1,000 toolbars: one
// fill of the toolbar list, one OK of the commands list adding 100 commands
// to a toolbar (one transaction, one rebuild), and one restore of every
// toolbar's contents (half of them the user's, half changed declared ones).
// The second argument places the toolbars: 0 on the global workshop, 1 on the
// current workshop, 2 on its current workbench, 3 spread over the three.
// BM_ToolbarsPageTreeBuild builds the same toolbars as the peer (the build of
// bench/AccessTreeBench.cpp, per toolbar):
//   zem_bench --benchmark_filter='ToolbarsPage|BM_BuildAndRelease'
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEventLoop.h"
#include "ZEMRestoreAll.h"
#include "ZEMTestMainFrame.h"

namespace {

void PerItem(benchmark::State& state, double items, const char* name) {
  state.counters[name] =
      benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

ZEMCmdContainer* Toolbar(int t, ZEMCmdAccess::Persistence p) {
  auto* toolbar = new ZEMCmdContainer(ZEMString("BenchBar" + std::to_string(t)), p);
  toolbar->SetTitle(ZEMUnicodeString::FromUTF8("Bench Bar " + std::to_string(t % 97) + "." + std::to_string(t)), 0);
  auto* starter = new ZEMCmdStarter(ZEMString("BenchStarter" + std::to_string(t)), p);
  starter->SetCommand(ZEMString("BenchCmd0"), 0);
  toolbar->AddChild(starter);
  return toolbar;
}

// The frame with a current workshop and workbench, count toolbars placed as
// level says and 100 headers, and the dialog open.
struct Page {
  Page(int count, int level) : level(level) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-toolbars-page", 1);
    frame = std::make_unique<ZEMTestMainFrame>();
    frame->Main();
    workshop = new ZEMCmdWorkshop(ZEMString("BenchWorkshop"), ZEMCmdAccess::Declared);
    workbench = new ZEMCmdWorkbench(ZEMString("BenchWorkbench"), ZEMCmdAccess::Declared);
    workshop->SetWorkbench(workbench);
    workshop->SetCurrentWorkbench(workbench);
    frame->Letter()->SetNext(workshop);
    frame->Letter()->SetCurrentWorkshopFromContext(workshop, 0);
    for (int h = 0; h < 100; ++h) {
      auto* header = new ZEMCommandHeader(ZEMString("BenchCmd" + std::to_string(h)), 1);
      header->SetTitle(ZEMUnicodeString::FromUTF8("Bench Command " + std::to_string(h)));
    }
    AddToolbars(count);
    ZEMEventLoop::Get().RunAsAnalysis([this] { dialog = new ZEMDnDCustomize(); });
    ZEMEventLoop::Get().RunUntilIdle();
  }
  ~Page() {
    if (ZEMCurrentCustomizeDialog) ZEMCurrentCustomizeDialog->RequestDelayedDestruction();
    ZEMEventLoop::Get().RunUntilIdle();
    frame->Letter()->SetCurrentWorkshopFromContext(nullptr, 0);
    frame->End();
  }
  // The container the toolbar t goes to.
  ZEMCmdContainer* Owner(int t) const {
    switch (level == 3 ? t % 3 : level) {
      case 1: return workshop;
      case 2: return workbench;
      default: return frame->Letter();
    }
  }
  void AddToolbars(int count) {
    for (int t = 0; t < count; ++t) Owner(t)->AddChild(Toolbar(t, ZEMCmdAccess::User));
  }
  std::unique_ptr<ZEMTestMainFrame> frame;
  ZEMCmdWorkshop* workshop = nullptr;
  ZEMCmdWorkbench* workbench = nullptr;
  int level;
  ZEMDnDCustomize* dialog = nullptr;
};

// Sizes by level; the peer has the sizes alone.
void Levels(benchmark::internal::Benchmark* bench) {
  for (int level = 0; level < 4; ++level)
    for (int count : {10, 100, 1000}) bench->Args({count, level});
}

void BM_ToolbarsPageListFill(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Page page(count, static_cast<int>(state.range(1)));
  for (auto _ : state) page.dialog->UpdateBarList();
  state.counters["lines"] = page.dialog->GetToolbarList() ? page.dialog->GetToolbarList()->GetLineCount() : -1;
  PerItem(state, count, "per_toolbar");
}
BENCHMARK(BM_ToolbarsPageListFill)->Apply(Levels)->Unit(benchmark::kMicrosecond);

void BM_ToolbarsPageTreeBuild(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto* root = new ZEMCmdContainer(ZEMString("Workshop"), ZEMCmdAccess::Declared);
    for (int t = 0; t < count; ++t) root->AddChild(Toolbar(t, ZEMCmdAccess::User));
    root->Release();
  }
  PerItem(state, count, "per_toolbar");
}
BENCHMARK(BM_ToolbarsPageTreeBuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 100 commands chosen at once, added to the first toolbar of the list.
void BM_ToolbarsPageAdd100Commands(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Page page(count, static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    ZEMCmdContainer* target = page.dialog->GetBarOfLine(0);
    page.dialog->GetToolbarList()->SetSelect(0, 0);
    ZEMEventLoop::Get().RunAsAnalysis([&] { page.dialog->AddCmdCB(nullptr, nullptr, nullptr); });
    ZEMCommandsList* list = page.dialog->GetAddCommandsList();
    std::vector<int> lines;
    for (int k = 0; k < list->GetList()->GetLineCount() && lines.size() < 100; ++k) lines.push_back(k);
    ZEMEventLoop::Get().RunAsAnalysis([&] { list->GetList()->SetSelect(lines.data(), static_cast<int>(lines.size()), 1); });
    state.ResumeTiming();
    // What the list's OK hands to the page (the bench's windows are not on
    // screen, so no press reaches them).
    ZEMEventLoop::Get().RunAsAnalysis([&] { page.dialog->CommandsListCB(list, nullptr, nullptr); });
    ZEMEventLoop::Get().RunUntilIdle();
    state.PauseTiming();
    state.counters["added"] = target ? target->GetNumberOfChildren() - 1 : -1;
    // Back to one starter for the next round.
    while (target && target->GetNumberOfChildren() > 1) {
      ZEMCmdAccess* last = target->GetChild();
      while (last->GetNext()) last = last->GetNext();
      target->RemoveChild(last->GetName());
    }
    state.ResumeTiming();
  }
  PerItem(state, 100, "per_command");
}
BENCHMARK(BM_ToolbarsPageAdd100Commands)->Apply(Levels)->Unit(benchmark::kMillisecond);

void BM_ToolbarsPageRestoreAllContents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Page page(0, static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    for (int t = 0; t < count; ++t) {
      ZEMCmdContainer* toolbar = Toolbar(t, t % 2 ? ZEMCmdAccess::User : ZEMCmdAccess::Declared);
      page.Owner(t)->AddChild(toolbar);
      if (t % 2 == 0) toolbar->SaveClone();
    }
    ZEMRestoreAll* box = nullptr;
    ZEMEventLoop::Get().RunAsAnalysis([&] { box = new ZEMRestoreAll(ZEMString("contents")); });
    state.ResumeTiming();
    ZEMEventLoop::Get().RunAsAnalysis([&] { box->RestoreAllCB(nullptr, nullptr, nullptr); });
    ZEMEventLoop::Get().RunUntilIdle();
    state.PauseTiming();
    int left = 0;
    for (ZEMCmdContainer* owner : {static_cast<ZEMCmdContainer*>(page.frame->Letter()),
                                   static_cast<ZEMCmdContainer*>(page.workshop),
                                   static_cast<ZEMCmdContainer*>(page.workbench)})
      for (ZEMCmdAccess* child = owner->GetChild(); child; child = child->GetNext())
        if (child->GetName().str().rfind("BenchBar", 0) == 0) ++left;
    state.counters["left"] = left;
    for (int t = 0; t < count; ++t) page.Owner(t)->RemoveChild(ZEMString("BenchBar" + std::to_string(t)));
    state.ResumeTiming();
  }
  PerItem(state, count, "per_toolbar");
}
BENCHMARK(BM_ToolbarsPageRestoreAllContents)->Apply(Levels)->Unit(benchmark::kMillisecond);

}  // namespace
