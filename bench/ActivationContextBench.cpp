// What stacking an object costs: Install then Dispose of the stacked mode
// over an editor whose header list of the object's workshop holds 100 and
// 10,000 headers (each one not in the command set is locked, then
// unlocked), the event loop turned after each pair.
#include <benchmark/benchmark.h>

#include <string>

#include "ZEMActiveObject.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMInPlaceSite.h"
#include "ZEMPathElement.h"
#include "ZEMStackableCommandSet.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

// A UI-activable object that hosts the stacked one.
class BenchHost : public ZEMTstUIActivable, public ZEMInPlaceSite {
public:
  // The in-place site interface is tried first and the rest goes to ZEMTstUIActivable, whose
  // QueryInterface knows nothing of the second base. Without this override the host could not be
  // found as a site.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
    return ZEMTstUIActivable::QueryInterface(iid, out);
  }
  int CanInPlaceActivate() override { return 1; }
  int OnInPlaceActivate() override { return 1; }
  int OnUIActivate() override { return 1; }
  int OnInPlaceDeactivate() override { return 1; }
  int OnUIDeactivate() override { return 1; }
};

void BM_StackInstallDispose(benchmark::State& state) {
  auto* layout = new ZEMFrmLayout();
  auto* envelope = new ZEMApplicationFrame(nullptr, ZEMString("Bench"));
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto* editor = new ZEMFrmEditor(document.get());
  ZEMFrmContext::GetContext()->SetEditor(editor);
  // The headers are created with no pointer kept, so the new list has to be the current one while
  // they are made. The former current list is put back straight after, so that nothing created
  // later lands in this one.
  auto* list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList* before = ZEMCommandHeaderList::GetCurrentList();
  ZEMCommandHeaderList::SetCurrentList(list);
  for (int64_t n = 0; n < state.range(0); ++n) new ZEMCommandHeader(ZEMString(("BenchHdr" + std::to_string(n)).c_str()), 1);
  ZEMCommandHeaderList::SetCurrentList(before);
  editor->SetHeaderList(ZEMString("BenchStacked"), list);
  auto commands = ZEMHandle<ZEMStackableCommandSet>::Take(new ZEMStackableCommandSet());
  // Only BenchHdr0 is in the command set: with 100 headers, 99 are locked and unlocked in each
  // pair, and with 10,000 it is 9,999.
  commands->AddCommand("BenchHdr0");
  auto host = ZEMHandle<BenchHost>::Take(new BenchHost());
  auto* object = new ZEMTstUIActivable("BenchStacked");
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(document.get()));
  // The path runs document, host, object. The cast names which of the host's two bases is handed
  // over.
  path->AddChildElement(static_cast<ZEMIUIActivate*>(host.get()));
  path->AddChildElement(object);
  // The path holds the object from here on, so the reference from its creation is given up.
  object->Release();
  ZEMActiveObject* active = editor->InternalGetActiveObject();
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  // An error set before the loop keeps it from being entered, and the teardown below still runs.
  if (!active) state.SkipWithError("no active object");
  for (auto _ : state) {
    if (!active || !active->StackObject(path.get(), commands.get(), ZEMString(""))) {
      state.SkipWithError("not stacked");
      // A range-based benchmark loop goes on after SkipWithError unless it is left explicitly.
      break;
    }
    active->UnstackObject();
    // Turning the loop here is part of the measured time and keeps posted work from piling up from
    // one pair to the next.
    loop.RunUntilIdle();
  }
  // The context lets go of the editor before it closes, and the loop is turned while the envelope
  // and the layout still exist.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  editor->Close();
  loop.RunUntilIdle();
  envelope->Release();
  layout->Release();
}
BENCHMARK(BM_StackInstallDispose)->Arg(100)->Arg(10000);

}  // namespace
