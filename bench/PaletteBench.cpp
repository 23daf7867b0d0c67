// The set of dialog objects and the contextual options palette: elements
// entering and leaving a set shown by a header of two toolbar
// representations, and a command's activation and end with its options
// while 20 options of commands before it stay disabled. Each reports the
// time per element or option; run beside BM_BuildToolbars (per button):
//   zem_bench --benchmark_filter='BM_BuildToolbars|BM_Sdo|BM_Palette'
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ZEMAfrCommandActivateNotification.h"
#include "ZEMCmdStarter.h"
#include "ZEMContextOptionPalette.h"
#include "ZEMDialog.h"
#include "ZEMEventLoop.h"
#include "ZEMHandle.h"
#include "ZEMIAfrCmdPaletteOptions.h"
#include "ZEMSDO.h"
#include "ZEMTestDialogModel.h"
#include "ZEMBenchMainFrame.h"
#include "ZEMTestMainFrame.h"

namespace {

// Takes the items of one iteration; the flag multiplies them by the iterations, so callers must
// not. With 100 items, 50 iterations in 1 s give 1 / 5,000 s, or 0.2 ms per item.
void PerItem(benchmark::State& state, double items, const char* name) {
  state.counters[name] =
      benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Frame : ZEMBenchMainFrame {
  Frame() : ZEMBenchMainFrame("/tmp/zem-bench-palette") {}
};

void BM_SdoElementsEnterAndLeave(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Frame f;
  ZEMFrmEditor* editor = f.frame->NewDocumentEditor("BenchEditor");
  ZEMFrmEditor::SetCurrentEditor(editor);
  {
    // The inner block releases the header, starters and models while the editor is still current
    // and the frame still exists.
    ZEMHandle<ZEMTestSDOHeader> header(new ZEMTestSDOHeader("BenchSdoHeader"));
    std::vector<ZEMDialog*> toolbars;
    std::vector<ZEMHandle<ZEMCmdStarter>> starters;
    // One starter for each toolbar: the starter is also the key by which its representation is
    // destroyed below.
    for (int i = 0; i < 2; ++i) {
      toolbars.push_back(new ZEMDialog(nullptr, ZEMString("BenchSdoToolbar")));
      starters.push_back(ZEMHandle<ZEMCmdStarter>::Take(new ZEMCmdStarter(ZEMString("BenchSdoStr"), ZEMCmdAccess::Declared)));
      header->CreateToolbarRep(starters.back().get(), toolbars.back());
    }
    std::vector<ZEMHandle<ZEMTestDialogModel>> models;
    for (int i = 0; i < count; ++i)
      models.push_back(ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel("m" + std::to_string(i))));
    ZEMSDO* set = editor->GetSDO();
    for (auto _ : state) {
      // All elements enter before the first one leaves, so the set grows to its full size. The
      // time per element covers one entry and one exit: 100 models make 200 calls but count as
      // 100.
      for (auto& m : models) set->AddElement(m.get(), 1);
      for (auto& m : models) set->RemoveElement(m.get(), 1);
      // Run inside the timing, so that work left to the event loop is counted here and does not
      // pile up over the iterations.
      ZEMEventLoop::Get().RunUntilIdle();
    }
    PerItem(state, count, "per_element");
    // The representations are destroyed before the toolbars they were made in.
    for (auto& s : starters) header->DestroyToolbarRep(s.get());
    for (ZEMDialog* t : toolbars) t->Deletion();
  }
  ZEMFrmEditor::SetCurrentEditor(nullptr);
}
BENCHMARK(BM_SdoElementsEnterAndLeave)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A command that does nothing of its own but offer a fixed list of options, which can be reached
// through QueryInterface.
class BenchOptionCommand : public ZEMCommand, public ZEMIAfrCmdPaletteOptions {
public:
  BenchOptionCommand(int mode, ZEMListPtrZEMCommandHeader options)
      : ZEMCommand(ZEMString("BenchOptionCommand"), mode), options(std::move(options)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The options interface is tried first; any other identifier is left to ZEMCommand.
    if (ZEMAnswerInterfaces<ZEMIAfrCmdPaletteOptions>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  ZEMListPtrZEMCommandHeader GetOptions() override { return options; }
  // Empty, so only the options given to the constructor count in the measurement.
  ZEMListPtrZEMCommandHeader GetStateOptions() override { return {}; }
  ZEMListPtrZEMCommandHeader options;
};

// Sends the notification alone, without starting the command; the benchmark below uses type 0 for
// activation and 2 for the end. The reference from new is released once the dispatch has returned.
void Activate(ZEMTestMainFrame& frame, ZEMCommand* command, int type) {
  auto* notification = new ZEMAfrCommandActivateNotification(type, command);
  frame.Envelope()->GetCallbackManager()->DispatchCallbacks(ZEMAfrCommandActivateNotification::ClassName(), notification);
  notification->Release();
}

// Numbers the headers from 0: "BenchBase" and 20 give BenchBase0 to BenchBase19. Different
// prefixes keep the options of two commands apart.
ZEMListPtrZEMCommandHeader Options(const char* prefix, int count) {
  ZEMListPtrZEMCommandHeader list;
  for (int i = 0; i < count; ++i) list.Append(new ZEMCommandHeader(ZEMString((prefix + std::to_string(i)).c_str()), 1));
  return list;
}

void BM_PaletteCommandActivation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Frame f;
  // The palette is set up before the first notification is sent, so it can follow the whole
  // sequence of commands.
  auto* palette = new ZEMContextOptionPalette();
  palette->AddView(-1, ZEMCmdContainer::Undocked);
  palette->Init();
  std::vector<ZEMCommand*> commands;
  // 20 options of a command before, disabled by the shared command that
  // follows it.
  commands.push_back(new BenchOptionCommand(ZEMCommandModeExclusive, Options("BenchBase", 20)));
  Activate(*f.frame, commands.back(), 0);
  commands.push_back(new BenchOptionCommand(ZEMCommandModeShared, {}));
  Activate(*f.frame, commands.back(), 0);
  auto* command = new BenchOptionCommand(ZEMCommandModeShared, Options("BenchOpt", count));
  commands.push_back(command);
  // Each iteration brings the options in and ends the command again, so the next starts from the
  // same state; the time per option covers both halves.
  for (auto _ : state) {
    Activate(*f.frame, command, 0);
    Activate(*f.frame, command, 2);
  }
  // Only the 20 options of the first command may be left disabled. Another number means that
  // records were lost, or that those of the timed command stayed, and the timing would not be of
  // the intended case.
  if (palette->GetDisabledRecordCount() != 20) state.SkipWithError("the disabled records were not kept");
  PerItem(state, count, "per_option");
  // The commands go first and the loop settles before the palette is released, so the palette is
  // still there while they are deleted.
  for (ZEMCommand* c : commands) ZEMCommandDeletion(c);
  ZEMEventLoop::Get().RunUntilIdle();
  palette->Release();
}
BENCHMARK(BM_PaletteCommandActivation)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
