// One selection change seen by 500, 1,000 and 2,000 selection-dependent
// headers, each shown by a toolbar button, end to end: the change
// notification, each header's check, its availability event and the
// button's sensitivity. Beside it, the polling baseline on the same toolbar:
// ask every header and set every button. Both report the time per header
// ("per_header").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandHeaderWithCSO.h"
#include "ZEMDialog.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMPathElement.h"
#include "l_ZEMApplicationFrame.h"

namespace {

class BenchObject : public virtual ZEMBaseUnknown {};

// A frame with one current editor, and count headers of the given kind on
// one toolbar.
struct Scene {
  Scene(int count, bool selectionDependent)
      : letter(new l_ZEMApplicationFrame()),
        envelope(new ZEMApplicationFrame()),
        layout(new ZEMFrmLayout()),
        window(new ZEMDlgDocument(nullptr, ZEMString("BenchMain"))) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-selection-headers", 1);
    editor = new ZEMFrmEditor(static_cast<ZEMDocument*>(nullptr));
    ZEMFrmContext::GetContext()->SetEditor(editor);
    list = new ZEMCommandHeaderList(1);
    ZEMCommandHeaderList::SetCurrentList(list);
    bar = new ZEMCmdContainer(ZEMString("BenchBar"), ZEMCmdAccess::Declared);
    for (int i = 0; i < count; ++i) {
      const ZEMString id(("BenchCso" + std::to_string(i)).c_str());
      ZEMCommandHeader* header =
          selectionDependent
              ? new ZEMCommandHeaderWithCSO(id, ZEMString("BenchLib"), ZEMString("BenchCmd"), nullptr, 1)
              : new ZEMCommandHeader(id, ZEMString("BenchLib"), ZEMString("BenchCmd"), nullptr, 1);
      headers.push_back(header);
      auto* starter = new ZEMCmdStarter(ZEMString(("B" + std::to_string(i)).c_str()), ZEMCmdAccess::Declared);
      starter->SetCommand(id, 0);
      bar->AddChild(starter);
    }
    bar->AddView(0, ZEMCmdContainer::Top);
    bar->FillViews(window);
    for (ZEMCmdAccess* child = bar->GetChild(); child; child = child->GetNext())
      if (ZEMCmdRep* rep = child->GetRep()) buttons.push_back(rep->GetDialog());
    object = ZEMHandle<ZEMBaseUnknown>::Take(new BenchObject());
    path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(object.get()));
  }
  ~Scene() {
    editor->GetCSO()->Empty(0);
    bar->ClearViews(1);
    bar->Release();
    window->Deletion();
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    ZEMCommandDeletion(editor);
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
    layout->Release();
    envelope->Release();
    letter->Release();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // One change: the object in, or out again; dispatch says whether the
  // selection tells its subscribers.
  void Change(int dispatch) {
    ZEMCSO* selection = editor->GetCSO();
    if (selection->GetSize()) selection->Empty(dispatch);
    else selection->AddElement(path.get(), dispatch);
  }

  l_ZEMApplicationFrame* letter;
  ZEMApplicationFrame* envelope;
  ZEMFrmLayout* layout;
  ZEMDlgDocument* window;
  ZEMFrmEditor* editor = nullptr;
  ZEMCommandHeaderList* list = nullptr;
  ZEMCmdContainer* bar = nullptr;
  std::vector<ZEMCommandHeader*> headers;
  std::vector<ZEMDialog*> buttons;
  ZEMHandle<ZEMBaseUnknown> object;
  ZEMHandle<ZEMPathElement> path;
};

void PerHeader(benchmark::State& state, int headers) {
  state.counters["per_header"] =
      benchmark::Counter(headers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SelectionChangeSeenByHeaders(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count, true);
  if (static_cast<int>(scene.buttons.size()) != count) state.SkipWithError("buttons missing");
  for (auto _ : state) scene.Change(1);
  PerHeader(state, count);
}
BENCHMARK(BM_SelectionChangeSeenByHeaders)->ArgName("headers")->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The peer's way: the selection tells nobody, and each refresh asks every
// header and sets every button.
void BM_PollingEveryHeader(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count, false);
  if (static_cast<int>(scene.buttons.size()) != count) state.SkipWithError("buttons missing");
  for (auto _ : state) {
    scene.Change(0);
    const bool selected = scene.editor->GetCSO()->GetSize() > 0;
    for (int i = 0; i < count; ++i) {
      ZEMCommandHeader* header = scene.headers[static_cast<std::size_t>(i)];
      if (selected) header->BecomeAvailable();
      else header->BecomeUnavailable();
      scene.buttons[static_cast<std::size_t>(i)]->SetSensitivity(header->IsAvailable() ? ZEMDlgEnable : ZEMDlgDisable);
    }
  }
  PerHeader(state, count);
}
BENCHMARK(BM_PollingEveryHeader)->ArgName("headers")->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
