// The window list with 100, 1,000 and 2,000 document windows, two windows
// per document: one renumbering of the whole list (titles "a.model:1",
// "a.model:2"), and opening then closing that many windows one by one (each
// opening and closing renumbers the list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMInteractiveApplication.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// The frame, its main window and the layout, as the host makes them; made
// once for the whole run. Settings are never written by bare windows.
ZEMFrmLayout* Layout() {
  static ZEMFrmLayout* layout = [] {
    auto* letter = new l_ZEMApplicationFrame();
    new ZEMApplicationFrame();
    auto* main = new ZEMApplicationDocument(new ZEMInteractiveApplication(), letter);
    return new ZEMFrmLayout(main->GetViewerFrame());
  }();
  return layout;
}

std::vector<ZEMFrmWindow*> OpenWindows(int count) {
  std::vector<ZEMFrmWindow*> windows;
  windows.reserve(count);
  for (int i = 0; i < count; ++i)
    windows.push_back(new ZEMFrmWindow(ZEMString(("/docs/part" + std::to_string(i / 2) + ".model").c_str()), nullptr));
  return windows;
}

void CloseWindows(const std::vector<ZEMFrmWindow*>& windows) {
  for (ZEMFrmWindow* window : windows) window->DeleteWindow();
  ZEMEventLoop::Get().RunUntilIdle();
}

void PerWindow(benchmark::State& state, double windows) {
  state.counters["per_window"] =
      benchmark::Counter(windows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdateWindowList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ZEMFrmLayout* layout = Layout();
  const std::vector<ZEMFrmWindow*> windows = OpenWindows(count);
  for (auto _ : state) layout->UpdateWindowList();
  CloseWindows(windows);
  state.SetComplexityN(count);
  PerWindow(state, count);
}
BENCHMARK(BM_UpdateWindowList)->Arg(100)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_OpenAndCloseWindows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Layout();
  for (auto _ : state) CloseWindows(OpenWindows(count));
  state.SetComplexityN(count);
  PerWindow(state, count);
}
BENCHMARK(BM_OpenAndCloseWindows)->Arg(100)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
