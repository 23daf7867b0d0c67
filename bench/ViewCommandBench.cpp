// The view header states set from a viewer (ZEMFrmMenuManager::UpdateCommand)
// with the frame's headers alone and beside 1,000 and 10,000 module headers
// (each state is a lookup by identifier: see the header lookup benchmark),
// and 1,000 render-style commands, each storing the view mode with one
// settings save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ZEMAfrCreateGlobalHeaders.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMenuManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNavigation3DViewer.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// The frame's header table, then count module headers; kept for the run.
ZEMCommandHeaderList* Headers(int count) {
  static std::map<int, ZEMCommandHeaderList*> lists;
  ZEMCommandHeaderList*& list = lists[count];
  if (!list) {
    ZEMCommandHeaderList* before = ZEMCommandHeaderList::GetCurrentList();
    list = new ZEMCommandHeaderList(1);
    ZEMCommandHeaderList::SetCurrentList(list);
    ZEMAfrCreateGlobalHeaders();
    for (int i = 0; i < count; ++i)
      new ZEMCommandHeader(ZEMString(("ModuleHeader" + std::to_string(i)).c_str()), ZEMString("ZEMBenchCommands"),
                           ZEMString("ZEMBenchCmd"), nullptr, 1);
    ZEMCommandHeaderList::SetCurrentList(before);
  }
  return list;
}

void BM_ViewUpdateCommand(benchmark::State& state) {
  ZEMCommandHeaderList* list = Headers(static_cast<int>(state.range(0)));
  ZEMCommandHeaderList* before = ZEMCommandHeaderList::GetCurrentList();
  ZEMCommandHeaderList::SetCurrentList(list);
  auto* viewer = new ZEMNavigation3DViewer();
  viewer->SetNavigationMode(1);
  for (auto _ : state) ZEMFrmMenuManager::UpdateCommand(viewer);
  ZEMCommandDeletion(viewer);
  ZEMCommandHeaderList::SetCurrentList(before);
  state.counters["module headers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ViewUpdateCommand)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A current window with a 3D viewer, settings in a folder of their own.
ZEMViewer* CurrentViewer() {
  static ZEMViewer* viewer = [] {
    char pattern[] = "/tmp/zem-bench-views-XXXXXX";
    if (::mkdtemp(pattern)) ::setenv("ZEM_SETTINGS_DIR", pattern, 1);
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    if (!layout) {
      l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
      if (!letter) {
        letter = new l_ZEMApplicationFrame();
        new ZEMApplicationFrame();
      }
      auto* main = new ZEMApplicationDocument(new ZEMInteractiveApplication(), letter);
      layout = new ZEMFrmLayout(main->GetViewerFrame());
    }
    auto* window = new ZEMFrmWindow(ZEMString("Render"), nullptr);
    layout->SetCurrentWindow(window);
    auto* made = new ZEMNavigation3DViewer(window, ZEMString("Viewer"));
    window->SetViewer(made);
    return made;
  }();
  return viewer;
}

void BM_ViewRenderStyles(benchmark::State& state) {
  ZEMViewer* viewer = CurrentViewer();
  ZEMCommandHeaderList* before = ZEMCommandHeaderList::GetCurrentList();
  ZEMCommandHeaderList::SetCurrentList(Headers(0));
  const ZEMString styles[] = {ZEMString("Shading"), ZEMString("ShadingWithEdges"), ZEMString("Nhr")};
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) ZEMFrmMenuManager::ExecuteCommand(viewer, styles[i % 3]);
  ZEMCommandHeaderList::SetCurrentList(before);
  state.counters["saves"] = benchmark::Counter(1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ViewRenderStyles)->Unit(benchmark::kMillisecond);

}  // namespace
