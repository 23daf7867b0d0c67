// The cut-and-paste actor on large selections: choosing the container of
// S selected paths spread over K kinds of container (a group per kind), and
// checking S paths that all refuse with R distinct reasons.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ZEMCCP_Actor.h"
#include "ZEMCSO.h"
#include "ZEMCommand.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMICCPable.h"
#include "ZEMPathElement.h"

// This stays outside the anonymous namespace because a struct declared in there would be a
// different type from any ZEMCCPVerifyAccess named elsewhere.
struct ZEMCCPVerifyAccess {
  static int Verify(ZEMCCP_Actor& actor, ZEMListValZEMBaseUnknown_var& list, ZEMCCP_Actor::CCPActionType action,
                    ZEMListValZEMUnicodeString& reasons) {
    return actor.VerifyCCPable(list, action, reasons);
  }
};

namespace {

class BenchObject : public ZEMContainerObject, public ZEMICCPable {
public:
  BenchObject(ZEMContainer* container, const std::string& name, std::string reason)
      : ZEMContainerObject(container, name.c_str(), "BenchPart"), reason(ZEMUStr(reason)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMICCPable>(this, iid, out)) return S_OK;
    return ZEMContainerObject::QueryInterface(iid, out);
  }
  // S_OK says that the question was answered, not that the cut is allowed: the refusal is in
  // allowed, set to 0, and its text in out.
  HRESULT IsCuttable(const ZEMListValZEMBaseUnknown_var&, int& allowed, ZEMUnicodeString& out) override {
    allowed = 0;
    out = reason;
    return S_OK;
  }
  // Copying is refused with the same reason as cutting, so the choice of action does not change
  // the set of reasons.
  HRESULT IsCopyable(const ZEMListValZEMBaseUnknown_var& objects, int& allowed, ZEMUnicodeString& out) override {
    return IsCuttable(objects, allowed, out);
  }
  ZEMUnicodeString reason;
};

// S paths (root container, object) over K containers of distinct kinds,
// each object refusing with one of R reasons.
struct Scene {
  // Both kinds and reasons must be at least 1, since they are used as divisors below.
  Scene(int size, int kinds, int reasons) {
    root = ZEMHandle<ZEMContainer>::Take(new ZEMContainer("BenchDocument"));
    for (int k = 0; k < kinds; ++k)
      containers.push_back(ZEMHandle<ZEMContainer>::Take(new ZEMContainer(("BenchKind" + std::to_string(k)).c_str())));
    for (int i = 0; i < size; ++i) {
      // Objects are dealt out in turn: 1,000 objects over 100 kinds put 10 in each container. With
      // 10 objects and 100 kinds only the first 10 containers get one, so there are 10 groups, not
      // 100. Reasons are spread in the same way.
      auto object = ZEMHandle<BenchObject>::Take(new BenchObject(containers[static_cast<std::size_t>(i % kinds)].get(),
                                                                 "o" + std::to_string(i),
                                                                 "Reason" + std::to_string(i % reasons)));
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(root.get()));
      path->AddChildElement(object.get());
      paths.Append(ZEMBaseUnknown_var(path.get()));
      objects.push_back(object);
    }
    editor = new ZEMFrmEditor(root.get());
    // The paths are added one by one and a single DispatchChange follows, rather than one for each
    // path.
    for (const ZEMBaseUnknown_var& path : paths) editor->GetCSO()->AddElement(path.get(), 0);
    editor->GetCSO()->DispatchChange();
  }
  // The body of the destructor runs before the members go, so the root, containers, objects and
  // paths still exist while the editor is deleted and the loop is turned.
  ~Scene() {
    ZEMCommandDeletion(editor);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  ZEMHandle<ZEMContainer> root;
  std::vector<ZEMHandle<ZEMContainer>> containers;
  std::vector<ZEMHandle<BenchObject>> objects;
  ZEMListValZEMBaseUnknown_var paths;
  ZEMFrmEditor* editor = nullptr;
};

void BM_CCPInitialization(benchmark::State& state) {
  // One reason for all, since this measure varies only the size and the number of kinds.
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
  for (auto _ : state) {
    // Each turn makes a new actor, so its construction and release are measured along with
    // Initialization.
    auto actor = ZEMHandle<ZEMCCP_Actor>::Take(
        new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, ZEMCCP_Actor::ContainerPerKind, scene.editor));
    benchmark::DoNotOptimize(actor->Initialization());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VerifyCCPable(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), 1, static_cast<int>(state.range(1)));
  // One actor serves all the turns. It is never initialized here, as only its check is called.
  auto actor = ZEMHandle<ZEMCCP_Actor>::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, scene.editor));
  for (auto _ : state) {
    // The check takes the list by non-const reference, so each turn starts from a new copy and an
    // empty list of reasons. The copy is part of the measured time.
    ZEMListValZEMBaseUnknown_var list = scene.paths;
    ZEMListValZEMUnicodeString reasons;
    benchmark::DoNotOptimize(ZEMCCPVerifyAccess::Verify(*actor, list, ZEMCCP_Actor::CutAction, reasons));
  }
  // Items are selected paths, so a cost linear in S shows as a constant rate.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_CCPInitialization)->ArgsProduct({{10, 1000, 10000}, {1, 10, 100}});
BENCHMARK(BM_VerifyCCPable)->ArgsProduct({{10, 1000, 10000}, {1, 10, 100}});
