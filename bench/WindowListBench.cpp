// The window list with 100, 1,000 and 2,000 document windows, two windows
// per document: one renumbering of the whole list (titles "a.model:1",
// "a.model:2"), and opening then closing that many windows one by one (each
// opening and closing renumbers the list). Beside it, the switch between two
// windows showing navigation viewers among 10 and 100 windows, with 10,000
// module headers in the menus: the view entries of the one leave the VIEW
// menu and toolbar, the other's come in, their representations rebuilt.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMInteractiveApplication.h"
#include "l_ZEMApplicationFrame.h"

namespace {

constexpr int kModuleHeaders = 10000;

// The menu bar: a VIEW menu and the modules' menus, ten of 1,000 headers
// each; the global workshop's VIEW toolbar.
void MakeMenus(l_ZEMApplicationFrame* letter) {
  auto* bar = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  bar->AddChild(new ZEMCmdContainer(ZEMString("VIEW"), ZEMCmdAccess::Declared));
  for (int menu = 0; menu < 10; ++menu) {
    auto* container = new ZEMCmdContainer(ZEMString(("Module" + std::to_string(menu)).c_str()), ZEMCmdAccess::Declared);
    for (int i = 0; i < kModuleHeaders / 10; ++i) {
      const std::string id = "ModuleHeader" + std::to_string(menu * 1000 + i);
      auto* header = new ZEMCommandHeader(ZEMString(id.c_str()), ZEMString("NoModule"), ZEMString("NoCommand"),
                                          nullptr, 1);
      header->SetTitle(ZEMUnicodeString::FromUTF8("Module command " + std::to_string(i)));
      container->AddChild(new ZEMCmdStarter(ZEMString(id.c_str()), ZEMCmdAccess::Declared));
    }
    bar->AddChild(container);
  }
  letter->SetMenu(bar);
  auto* toolbar = new ZEMCmdContainer(ZEMString("VIEW"), ZEMCmdAccess::Declared);
  toolbar->AddView(0, ZEMCmdContainer::Bottom);
  letter->AddChild(toolbar);
}

// The frame, its main window and the layout, as the host makes them; made
// once for the whole run. Settings are never written by bare windows.
ZEMFrmLayout* Layout() {
  static ZEMFrmLayout* layout = [] {
    auto* letter = new l_ZEMApplicationFrame();
    new ZEMApplicationFrame();
    MakeMenus(letter);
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

// A window with a navigation viewer and its view entries.
ZEMFrmWindow* ViewWindow(const char* name) {
  auto* window = new ZEMFrmWindow(ZEMString(name), nullptr);
  auto* viewer = new ZEMNavigation3DViewer(window->GetViewerFrame(), ZEMString("Viewer"));
  window->SetViewer(viewer);
  window->SetViewerSelectable(viewer);
  window->InitViewCommand();
  return window;
}

void BM_SwitchViewWindows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ZEMFrmLayout* layout = Layout();
  std::vector<ZEMFrmWindow*> windows = OpenWindows(count - 2);
  ZEMFrmWindow* first = ViewWindow("/docs/first.model");
  ZEMFrmWindow* second = ViewWindow("/docs/second.model");
  windows.push_back(first);
  windows.push_back(second);
  layout->SetCurrentWindow(first);
  for (auto _ : state) {
    layout->SetCurrentWindow(second);
    layout->SetCurrentWindow(first);
  }
  CloseWindows(windows);
  state.counters["per_switch"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["module_headers"] = kModuleHeaders;
}
BENCHMARK(BM_SwitchViewWindows)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
