// The edit headers and the cut-and-paste actor on the selection: the six
// edit headers' availability after one selection change, each shown by a
// toolbar button, with and without an availability manager on the
// UI-active object ("per_header", to set beside the selection-dependent
// headers' figure); and a copy followed by a paste of 1, 100 and 10,000
// selected objects (items: objects).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/Support/ZEMUIActivateTestSupport.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCCPEditHeader.h"
#include "ZEMCCP_Actor.h"
#include "ZEMCSO.h"
#include "ZEMClipboard.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMDlgDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMICmdAvailabilityMng.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// The same format serves for extraction and for paste on the root, so what a copy puts out is
// something the paste can take.
const ZEMFormat* Objects() { return ZEMFormat::GetRegisteredFormat("BenchObjects"); }

// The UI-active object: a container that may answer an availability manager.
class BenchActive : public ZEMContainer, public ZEMTstUIActivable, public ZEMICmdAvailabilityMng {
public:
  explicit BenchActive(bool manager) : ZEMContainer("BenchActive"), _manager(manager) {}
  // The class always derives from the manager interface, but admits to it only when _manager is
  // set. That lets one class serve both cases of the benchmark, the difference being in this
  // answer alone.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (_manager && ZEMAnswerInterfaces<ZEMICmdAvailabilityMng>(this, iid, out)) return S_OK;
    if (ZEMAnswerInterfaces<ZEMIUIActivate>(this, iid, out)) return S_OK;
    return ZEMContainer::QueryInterface(iid, out);
  }
  int IsCommandAvailable(ZEMBaseUnknown*, const ZEMString&) override { return 1; }

private:
  bool _manager;
};

// A frame with one current editor on a container and its objects.
struct Frame {
  Frame()
      : letter(new l_ZEMApplicationFrame()),
        envelope(new ZEMApplicationFrame()),
        layout(new ZEMFrmLayout()),
        window(new ZEMDlgDocument(nullptr, ZEMString("BenchMain"))) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-ccp-edit", 1);
    ZEMResetChannelsForTests();
    list = new ZEMCommandHeaderList(1);
    // The list stays current for the life of the frame, so the headers a derived scene creates go
    // into it.
    ZEMCommandHeaderList::SetCurrentList(list);
    root = ZEMHandle<ZEMContainer>::Take(new ZEMContainer("BenchRoot"));
    for (ZEMListPtrZEMFormat* formats : {&root->script.extractFormats, &root->script.pasteFormats})
      formats->Append(Objects());
    editor = new ZEMFrmEditor(root.get());
    ZEMFrmContext::GetContext()->SetEditor(editor);
  }
  // The order matters: the selection is emptied while the editor exists, the context drops the
  // editor before its deletion, and the list stops being current before it is deleted. The window
  // and the frames go after the editor.
  ~Frame() {
    editor->GetCSO()->Empty(0);
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    ZEMCommandDeletion(editor);
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
    window->Deletion();
    layout->Release();
    envelope->Release();
    letter->Release();
    ZEMResetChannelsForTests();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The destructor releases raw pointers, so a copy would release them a second time.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  l_ZEMApplicationFrame* letter;
  ZEMApplicationFrame* envelope;
  ZEMFrmLayout* layout;
  ZEMDlgDocument* window;
  ZEMCommandHeaderList* list = nullptr;
  ZEMHandle<ZEMContainer> root;
  ZEMFrmEditor* editor = nullptr;
};

// The base is built first, so the editor, the root and the current header list are ready when this
// constructor runs.
struct HeadersScene : Frame {
  explicit HeadersScene(bool manager) {
    active = ZEMHandle<BenchActive>::Take(new BenchActive(manager));
    ZEMHandle<ZEMPathElement> activePath = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(active.get()));
    editor->SetUIActiveObject(*activePath);
    // Six headers over five modes: PasteSpecial has its own identifier but shares the Paste mode.
    const struct {
      const char* id;
      ZEMCCPEditHeader::CCP_MODE mode;
    } modes[] = {{"Copy", ZEMCCPEditHeader::Copy},   {"Cut", ZEMCCPEditHeader::Cut},
                 {"Delete", ZEMCCPEditHeader::Delete}, {"Paste", ZEMCCPEditHeader::Paste},
                 {"PasteSpecial", ZEMCCPEditHeader::Paste}, {"Link", ZEMCCPEditHeader::Link}};
    bar = new ZEMCmdContainer(ZEMString("BenchEditBar"), ZEMCmdAccess::Declared);
    for (const auto& m : modes) {
      // The header is created before the starter that refers to it. The two are tied by the
      // identifier alone: starter "BCopy" gets the command "Copy".
      new ZEMCCPEditHeader(ZEMString(m.id), ZEMString("ZEMFileMenu"), ZEMString("BenchCom"), m.mode);
      auto* starter = new ZEMCmdStarter(ZEMString((std::string("B") + m.id).c_str()), ZEMCmdAccess::Declared);
      starter->SetCommand(ZEMString(m.id), 0);
      bar->AddChild(starter);
    }
    bar->AddView(0, ZEMCmdContainer::Top);
    bar->FillViews(window);
    object = ZEMHandle<ZEMContainerObject>::Take(root->NewObject("inside"));
    // The path starts at the UI-active object although the root made the object, so the selected
    // element lies under the object that may answer the manager.
    path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(active.get()));
    path->AddChildElement(object.get());
  }
  // This runs before ~Frame, so the views are cleared while the window they were filled in still
  // exists.
  ~HeadersScene() {
    editor->GetCSO()->Empty(0);
    bar->ClearViews(1);
    bar->Release();
  }
  // The object in, or out again.
  void Change() {
    // The selection size alone decides the direction: at 0 the path goes in, at 1 it goes out.
    // Calls therefore alternate, and each one is a real change.
    ZEMCSO* selection = editor->GetCSO();
    if (selection->GetSize()) selection->Empty(1);
    else selection->AddElement(path.get(), 1);
  }
  ZEMHandle<BenchActive> active;
  ZEMCmdContainer* bar = nullptr;
  ZEMHandle<ZEMContainerObject> object;
  ZEMHandle<ZEMPathElement> path;
};

void BM_EditHeadersSelectionChange(benchmark::State& state) {
  HeadersScene scene(state.range(0) != 0);
  // Additions and removals alternate, so the figure is their average. Change does not turn the
  // event loop itself.
  for (auto _ : state) scene.Change();
  // The flags multiply 6 by the iterations, divide by the time and invert the result, which gives
  // seconds per header: a change of 12 microseconds reads as 2 microseconds.
  state.counters["per_header"] =
      benchmark::Counter(6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditHeadersSelectionChange)->ArgName("manager")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CopyThenPaste(benchmark::State& state) {
  Frame frame;
  const int count = static_cast<int>(state.range(0));
  std::vector<ZEMHandle<ZEMContainerObject>> objects;
  ZEMCSO* selection = frame.editor->GetCSO();
  auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
  for (int i = 0; i < count; ++i) {
    objects.push_back(ZEMHandle<ZEMContainerObject>::Take(frame.root->NewObject(("o" + std::to_string(i)).c_str())));
    set->AddElement(ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(objects.back().get())).get());
  }
  // The whole set replaces the selection in one call, before the timing starts.
  selection->AddSO(set.get(), ZEMCSO::Replace);
  for (auto _ : state) {
    auto copy = ZEMHandle<ZEMCCP_Actor>::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, frame.editor));
    // The steps depend on one another, and && stops at the first that fails: nothing is copied
    // unless the actor was initialized and the selection read.
    const int copied = copy->Initialization() && copy->ReadCSO(0) && copy->Copy();
    auto paste = ZEMHandle<ZEMCCP_Actor>::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, frame.editor));
    const int pasted = paste->Initialization() && paste->CanPaste() && paste->Paste(nullptr);
    // The selection is also the source of the next copy. If a paste left another number of objects
    // selected, later turns would handle a different load and the item count would be false.
    if (!copied || !pasted || selection->GetSize() != count) {
      state.SkipWithError("copy or paste failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CopyThenPaste)->ArgName("objects")->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
