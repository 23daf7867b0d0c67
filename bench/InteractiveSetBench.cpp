// The interactive set of an editor shown in viewers: adding n elements
// with 1 and 10 viewers attached (items: elements), attaching one more
// viewer to a set of n elements, and building the set's representation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "ZEM3DRep.h"
#include "ZEM3DViewer.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMContainer.h"
#include "ZEMDlgDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEMISO.h"
#include "ZEMRep.h"
#include "ZEMTestShownObject.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// A frame with one editor, n objects and v viewers.
struct Scene {
  Scene(int count, int viewerCount)
      : letter(new l_ZEMApplicationFrame()),
        envelope(new ZEMApplicationFrame()),
        layout(new ZEMFrmLayout()),
        window(new ZEMDlgDocument(nullptr, ZEMString("BenchMain"))) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-iso", 1);
    list = new ZEMCommandHeaderList(1);
    ZEMCommandHeaderList::SetCurrentList(list);
    // The editor is made on this container, so it comes first; as a member handle it is let go
    // only after the destructor's body has deleted the editor.
    root = ZEMHandle<ZEMContainer>::Take(new ZEMContainer("BenchRoot"));
    editor = new ZEMFrmEditor(root.get());
    // Objects and viewers are made here, outside the timed loops, so their construction is not
    // measured.
    for (int i = 0; i < count; ++i) objects.push_back(ZEMHandle<ZEMTestShownObject>::Take(new ZEMTestShownObject()));
    for (int i = 0; i < viewerCount; ++i) viewers.push_back(ZEMHandle<ZEM3DViewer>::Take(new ZEM3DViewer()));
    set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
  }
  ~Scene() {
    // The set goes before the editor it was made with, and the frame objects follow in the reverse
    // of the order they were made. The viewers, objects and root are released after this body, as
    // members.
    set->Clean();
    set.Reset();
    ZEMCommandDeletion(editor);
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
    window->Deletion();
    layout->Release();
    envelope->Release();
    letter->Release();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The destructor releases raw pointers, so a copy would release them twice.
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  void AttachAll() {
    for (auto& viewer : viewers) set->AddViewer(viewer.get());
  }
  void AddAll() {
    for (auto& object : objects) set->AddElement(object.get());
  }

  // The constructor's initialiser list follows this order of declaration: letter, envelope,
  // layout, window. Keep the two in step.
  l_ZEMApplicationFrame* letter;
  ZEMApplicationFrame* envelope;
  ZEMFrmLayout* layout;
  ZEMDlgDocument* window;
  ZEMCommandHeaderList* list = nullptr;
  ZEMHandle<ZEMContainer> root;
  ZEMFrmEditor* editor = nullptr;
  std::vector<ZEMHandle<ZEMTestShownObject>> objects;
  std::vector<ZEMHandle<ZEM3DViewer>> viewers;
  ZEMHandle<ZEMISO> set;
};

void BM_ISOAddElements(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count, static_cast<int>(state.range(1)));
  // The viewers are attached while the set is empty, so each timed AddElement meets a set with all
  // its viewers.
  scene.AttachAll();
  for (auto _ : state) {
    scene.AddAll();
    // Emptying is not timed, but it is needed: without it the second iteration would add objects
    // that are already in the set.
    state.PauseTiming();
    scene.set->Empty();
    state.ResumeTiming();
  }
  // Viewers are not counted: 1,000 elements with 10 viewers are 1,000 items per iteration, so the
  // rates for 1 and 10 viewers compare directly.
  state.SetItemsProcessed(state.iterations() * count);
}
// The first argument is the number of elements, the second the number of viewers, which gives six
// runs.
BENCHMARK(BM_ISOAddElements)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 10}})
    ->Unit(benchmark::kMillisecond);

void BM_ISOAddViewer(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The first viewer is attached before the elements come in; the second is kept back as the one
  // whose attachment is timed.
  Scene scene(count, 2);
  scene.set->AddViewer(scene.viewers[0].get());
  scene.AddAll();
  ZEM3DViewer* viewer = scene.viewers[1].get();
  for (auto _ : state) {
    scene.set->AddViewer(viewer);
    // Detached again outside the timing, so each iteration attaches a viewer the set does not
    // have.
    state.PauseTiming();
    scene.set->RemoveViewer(viewer);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ISOAddViewer)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ISOBuildRep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // No viewer is needed, as BuildRep is called directly on the set's visualisation interface.
  Scene scene(count, 0);
  scene.AddAll();
  // Queried once before the loop, so the time is that of building only, plus the release of the
  // bag below.
  ZEMIVisu* visu = ZEMQueryVisu(scene.set.get(), IID_ZEMI3DGeoVisu);
  for (auto _ : state) {
    ZEMRep* bag = visu->BuildRep();
    benchmark::DoNotOptimize(bag);
    bag->Release();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ISOBuildRep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
