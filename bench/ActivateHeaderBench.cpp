// The edit entry's check of the selection (ZEMFrmActivateHeader::CheckCSO)
// with 1, 10, 100 and 400 selected paths, each object offering a sub-menu of
// 10 starters: all of one class (the first object's sub-menu is shown
// whole) or of three classes (the starters common to the three are merged).
// The entry is shown in a menu, so each check also rebuilds it (the merge
// of the sub-menus included). Reported per selected path ("per_path").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmActivateHeader.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMIAlias.h"
#include "ZEMIContextualSubMenu.h"
#include "ZEMPathElement.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// A named object with a sub-menu of ten starters, of one of three classes.
class BenchPart : public ZEMIContextualSubMenu, public ZEMIAlias {
public:
  explicit BenchPart(int kind) : _kind(kind) {
    ZEMCmdAccess* last = nullptr;
    for (int i = 0; i < 10; ++i) {
      // Each class has six starters in common with the others.
      const std::string command = i < 6 ? "Common" + std::to_string(i) : "Own" + std::to_string(kind) + "_" + std::to_string(i);
      auto* starter = new ZEMCmdStarter(ZEMString(command.c_str()), ZEMCmdAccess::Dynamic);
      if (!_menu) _menu = starter;
      else last->SetNext(starter);
      last = starter;
    }
  }
  ~BenchPart() override { _menu->Release(); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIContextualSubMenu, ZEMIAlias>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  const char* IsA() const override {
    static const char* const names[] = {"BenchPartA", "BenchPartB", "BenchPartC"};
    return names[_kind];
  }
  ZEMCmdAccess* GetContextualSubMenu() override { return _menu; }
  ZEMUnicodeString GetAlias() override { return ZEMUnicodeString(u"Part"); }

private:
  int _kind;
  ZEMCmdAccess* _menu = nullptr;
};

struct Scene {
  Scene(int count, int classes)
      : letter(new l_ZEMApplicationFrame()),
        envelope(new ZEMApplicationFrame()),
        layout(new ZEMFrmLayout()),
        window(new ZEMDlgDocument(nullptr, ZEMString("BenchMain"))) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-activate-header", 1);
    document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    editor = new ZEMFrmEditor(document.get(), nullptr);
    ZEMFrmContext::GetContext()->SetEditor(editor);
    list = new ZEMCommandHeaderList(1);
    ZEMCommandHeaderList::SetCurrentList(list);
    header = new ZEMFrmActivateHeader(ZEMString("BenchActivate"));
    menu = new ZEMDlgSubMenu(window, ZEMString("BenchEdit"));
    starter = new ZEMCmdStarter(ZEMString("BenchEntry"), ZEMCmdAccess::Dynamic);
    starter->SetCommandOnly(ZEMString("BenchActivate"));
    header->CreateMenuRep(starter, menu);
    ZEMCSO* selection = editor->GetCSO();
    for (int i = 0; i < count; ++i) {
      parts.push_back(ZEMHandle<BenchPart>::Take(new BenchPart(i % classes)));
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(document.get()));
      path->AddChildElement(static_cast<ZEMIAlias*>(parts.back().get()));
      selection->AddElement(path.get(), 0);
    }
  }
  ~Scene() {
    header->DestroyMenuRep(starter);
    starter->Release();
    editor->GetCSO()->Empty(0);
    parts.clear();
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

  l_ZEMApplicationFrame* letter;
  ZEMApplicationFrame* envelope;
  ZEMFrmLayout* layout;
  ZEMDlgDocument* window;
  ZEMHandle<ZEMDocument> document;
  ZEMFrmEditor* editor = nullptr;
  ZEMCommandHeaderList* list = nullptr;
  ZEMFrmActivateHeader* header = nullptr;
  ZEMDlgSubMenu* menu = nullptr;
  ZEMCmdStarter* starter = nullptr;
  std::vector<ZEMHandle<BenchPart>> parts;
};

void BM_ActivateHeaderCheckCSO(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int classes = static_cast<int>(state.range(1));
  Scene scene(count, classes);
  for (auto _ : state) scene.header->CheckCSO(scene.editor->GetCSO());
  if (!scene.header->IsAvailable() || !scene.starter->GetRep()) state.SkipWithError("the entry is not shown");
  state.counters["per_path"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ActivateHeaderCheckCSO)
    ->ArgNames({"paths", "classes"})
    ->ArgsProduct({{1, 10, 100, 400}, {1, 3}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
