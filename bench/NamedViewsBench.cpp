// The named views panel, shown on a document with 10, 100 and 1,000 saved
// views: 1,000 viewpoint changes of its window (each rebuilds the list:
// standard views, sort, list lines), and one rebuild of the list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmCameraEvents.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmViewManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMOmbStoredDocument.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// Gives the one layout the benchmarks here share, made on the first call and never deleted. A
// layout that is already current in the process is taken as it is; otherwise an existing frame is
// reused, or a letter and its envelope are made before the document and layout that need them.
ZEMFrmLayout* Layout() {
  static ZEMFrmLayout* layout = [] {
    char pattern[] = "/tmp/zem-bench-named-views-XXXXXX";
    // If the folder cannot be made, the environment is left as it was.
    if (::mkdtemp(pattern)) ::setenv("ZEM_SETTINGS_DIR", pattern, 1);
    ZEMFrmLayout* current = ZEMFrmLayout::GetCurrentLayout();
    if (current) return current;
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    if (!letter) {
      letter = new l_ZEMApplicationFrame();
      new ZEMApplicationFrame();
    }
    auto* main = new ZEMApplicationDocument(new ZEMInteractiveApplication(), letter);
    return new ZEMFrmLayout(main->GetViewerFrame());
  }();
  return layout;
}

// A window current on a document holding views saved views, the panel
// shown on it; kept for the run.
ZEMFrmWindow* ShownOn(int views) {
  // Keyed by the number of views, so both benchmarks, and the repeated calls the library makes to
  // settle its iteration count, reuse one window and document per size.
  static std::map<int, ZEMFrmWindow*> windows;
  ZEMFrmLayout* layout = Layout();
  // For a new size the map inserts a null pointer; the reference lets the assignment below fill
  // that same entry.
  ZEMFrmWindow*& window = windows[views];
  if (!window) {
    auto* document = new ZEMOmbStoredDocument("toto");
    document->GetContainer("cameraContainer");
    ZEMIPersistentCamera_var saved(static_cast<ZEMBaseUnknown*>(document));
    for (int i = 0; i < views; ++i) {
      // The names count down, from "View 10" to "View 1" for 10 views, so the cameras are not
      // added in the order of their numbers.
      auto* camera = new ZEMFrm3DCamera(ZEMUnicodeString::FromUTF8("View " + std::to_string(views - i)),
                                        ZEMMathPoint(i, -10, 0), ZEMMathDirection(0, 1, 0), ZEMMathDirection(0, 0, 1));
      saved->AddCameraToList(camera);
      // Drops the reference held from new, once the camera has been handed to the list.
      camera->Release();
    }
    auto* editor = new ZEMFrmEditor(document, nullptr);
    window = new ZEMFrmWindow(ZEMString("Views"), editor);
    window->SetViewer(new ZEMNavigation3DViewer(window, ZEMString("Viewer")));
  }
  // Done for a reused window too, as the last call may have left a window of another size current.
  layout->SetCurrentWindow(window);
  layout->GetViewManager()->SetVisibility(2);
  return window;
}

void BM_NamedViewsViewpointChanges(benchmark::State& state) {
  const int views = static_cast<int>(state.range(0));
  ZEMFrmWindow* window = ShownOn(views);
  ZEMCallbackManager* manager = Layout()->GetCallbackManager();
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) manager->DispatchCallbacks(ZEMFrmWindow::VIEWPOINT_CHANGED(), nullptr, window);
  // Reports the length of the list actually shown, so a run on a wrong or empty list can be
  // noticed.
  state.counters["shown"] = static_cast<double>(Layout()->GetViewManager()->GetShownList().size());
  // An inverted rate is time divided by count: 5 iterations taking 10 s are 5,000 events, so 2 ms
  // per event.
  state.counters["per event"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_NamedViewsViewpointChanges)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_NamedViewsListRebuild(benchmark::State& state) {
  // The comma makes ShownOn run first, so the panel already shows the window of this size when it
  // is fetched.
  ZEMFrmViewManager* panel = (ShownOn(static_cast<int>(state.range(0))), Layout()->GetViewManager());
  ZEMCallbackManager* manager = Layout()->GetCallbackManager();
  // Taken from the shown list, which must not be empty for back(). No camera is created: the loop
  // only sends the event, with this camera as its object, to set off the rebuild.
  ZEMICamera* any = panel->GetShownList().back().get();
  for (auto _ : state) manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_CREATED(), nullptr, any);
}
BENCHMARK(BM_NamedViewsListRebuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
