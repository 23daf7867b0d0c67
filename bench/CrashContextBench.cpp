// What the crash context and the roll availability cost: a header's
// command start, which records the command (its title and the current
// selection) in the crash-context record, with titles of 16 and 4,096
// characters and selections of 1 and 1,000 objects, to be read beside
// BM_StartActivateStop; and the roll-availability tracker's events with 1,
// 100 and 1,000 open editors.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ZEMActivationContext.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmRollAvailability.h"
#include "ZEMFrmRollAvailabilityTracker.h"
#include "ZEMHandle.h"
#include "ZEMMonitoringRecorder.h"
#include "ZEMNotifierTransactionRecorder.h"
#include "ZEMPathElement.h"
#include "ZEMStatisticsManager.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// Adds no work of its own beyond asking for shared mode while it is constructed, so a measured
// start shows the cost of the surrounding machinery.
class ZEMBenchCrashCommand : public ZEMCommand {
  ZEMDeclareClass;
  ZEMBenchCrashCommand() : ZEMCommand(ZEMString("ZEMBenchCrashCommand"), ZEMCommandModeShared) {
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};

// Owns a temporary settings directory: it points ZEM_SETTINGS_DIR there and removes the directory
// when destroyed. If the directory can't be made, _path stays empty, the variable is left as it
// was and nothing is removed.
class Settings {
public:
  Settings() {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array, not
    // a pointer to a literal.
    char pattern[] = "/tmp/zem-bench-crash-XXXXXX";
    if (::mkdtemp(pattern)) {
      _path = pattern;
      ::setenv("ZEM_SETTINGS_DIR", _path.c_str(), 1);
    }
  }
  ~Settings() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }

private:
  std::string _path;
};

// A frame with a current editor whose selection holds objects paths of two
// objects each, and a header whose title has titleLength characters.
struct Frame {
  Frame(int titleLength, int selected)
      : layout(new ZEMFrmLayout()), envelope(new ZEMApplicationFrame(nullptr, ZEMString("Bench"))) {
    // Static, so the first Frame makes the directory, later ones share it and it goes when the
    // process ends.
    static Settings settings;
    document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    editor = new ZEMFrmEditor(document.get());
    ZEMFrmContext::GetContext()->SetEditor(editor);
    for (int i = 0; i < selected; ++i) {
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
      // Two objects to a path, so a selection of 1,000 paths holds 2,000 objects.
      for (int k = 0; k < 2; ++k) path->AddChildElement(ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown()).get());
      paths.push_back(path);
      editor->GetCSO()->AddElement(path.get(), 0);
    }
    list = new ZEMCommandHeaderList(1);
    // The header's constructor is given no list, so the list is made current before the header is
    // created.
    ZEMCommandHeaderList::SetCurrentList(list);
    header = new ZEMCommandHeader(ZEMString("BenchCrash"), ZEMString("zem_bench"), ZEMString("ZEMBenchCrashCommand"),
                                  nullptr, 1);
    header->SetTitle(ZEMUnicodeString(std::u16string(static_cast<std::size_t>(titleLength), u'T')));
  }
  // The order matters. Pending work runs while everything still exists; the list stops being
  // current before it is deleted, so no dangling pointer stays current; the selection is emptied
  // and the editor leaves the context before it closes. The second idle run comes before the
  // envelope and layout are released.
  ~Frame() {
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
    editor->GetCSO()->Empty(0);
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    editor->Close();
    ZEMEventLoop::Get().RunUntilIdle();
    envelope->Release();
    layout->Release();
    // This flag and the crash record outlive the Frame, so both are reset for the next benchmark.
    ZEMAfrMainWindowClosing = 0;
    ZEMFrmAbendInfo::Clear();
  }
  ZEMFrmLayout* layout;
  ZEMApplicationFrame* envelope;
  ZEMHandle<ZEMDocument> document;
  ZEMFrmEditor* editor;
  std::vector<ZEMHandle<ZEMPathElement>> paths;
  ZEMCommandHeaderList* list;
  ZEMCommandHeader* header;
};

// As BM_StartActivateStop: pressed, activated, stopped, gone.
void BM_StartWithCrashRecord(benchmark::State& state) {
  Frame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  int64_t iteration = 0;
  for (auto _ : state) {
    // Start and stop are each followed by one turn of the loop, and both turns are part of the
    // measured time.
    loop.RunAsAnalysis([&] { frame.header->StartCommand(); });
    loop.RunTurn();
    loop.RunAsAnalysis([&] { frame.header->StopCommand(); });
    loop.RunTurn();
    // The recorders are emptied every 4,096 rounds so that their entries do not pile up over a
    // long run. The clearing is timed too, but its cost is spread over those rounds.
    if (++iteration % 4096 == 0) {
      ZEMGetStatisticsManager()->Clear();
      ZEMMonitoringRecorder::Get().Clear();
      ZEMNotifierTransactionRecorder::Get().Clear();
    }
  }
  // Read after the loop, so the size describes the text left by the last rounds; a null text
  // counts as 0 bytes.
  const char* text = ZEMFrmAbendInfo::Get().Dump();
  state.counters["text bytes"] = text ? static_cast<double>(std::string(text).size()) : 0;
  if (frame.header->GetRunningCommands()->Size() != 0) state.SkipWithError("a command was left running");
}
BENCHMARK(BM_StartWithCrashRecord)->Args({16, 1})->Args({16, 1000})->Args({4096, 1})->Args({4096, 1000});

// The record's own share of a start: one entry recorded (title, selection)
// and the text prepared again.
void BM_CrashRecordSetCommand(benchmark::State& state) {
  // The frame supplies only the selection here. Its header gets an empty title, because the title
  // under test is passed straight to SetCommand.
  Frame frame(0, static_cast<int>(state.range(1)));
  const ZEMUnicodeString title(std::u16string(static_cast<std::size_t>(state.range(0)), u'T'));
  // Built once outside the loop, so that making the strings is not timed.
  const ZEMString id("BenchCrash"), className("ZEMBenchCrashCommand"), module("zem_bench");
  for (auto _ : state) ZEMFrmAbendInfo::SetCommand(title, id, className, module);
}
BENCHMARK(BM_CrashRecordSetCommand)->Args({16, 1})->Args({16, 1000})->Args({4096, 1})->Args({4096, 1000});

// One editor among n: its default command activated and displaced, an
// object stacked and unstacked, and its default command watched anew.
void BM_RollTrackerEvents(benchmark::State& state) {
  auto owner = ZEMHandle<ZEMFrmRollAvailability>::Take(new ZEMFrmRollAvailability());
  owner->CreateTracker();
  ZEMFrmRollAvailabilityTracker* tracker = owner->GetTracker();
  std::vector<ZEMFrmEditor*> editors;
  // At least one editor is needed, as back() is called on the vector below; the smallest argument
  // is 1.
  for (int64_t i = 0; i < state.range(0); ++i) {
    editors.push_back(new ZEMFrmEditor());
    tracker->AddEditor(editors.back(), 0);
  }
  ZEMFrmEditor* last = editors.back();
  auto* command = new ZEMCommand(ZEMString("BenchDefault"));
  ZEMCallbackManager* commandEvents = command->GetCallbackManager();
  ZEMCallbackManager* editorEvents = last->GetCallbackManager();
  for (auto _ : state) {
    // Each round sets the same command on the same editor again, then sends five events: activate,
    // desactivate, stack, unstack, activate. The round ends with the command active, and that is
    // the state the next one starts from. The other editors receive no events, so they only add to
    // what the tracker holds.
    tracker->SetDefaultCommand(last, command);
    commandEvents->DispatchCallbacks(ZEMCommand::Activate(), nullptr);
    commandEvents->DispatchCallbacks(ZEMCommand::Desactivate(), nullptr);
    editorEvents->DispatchCallbacks(ZEMActivationContext::ObjectStacked(), nullptr);
    editorEvents->DispatchCallbacks(ZEMActivationContext::ObjectUnstacked(), nullptr);
    commandEvents->DispatchCallbacks(ZEMCommand::Activate(), nullptr);
    benchmark::DoNotOptimize(tracker->IsRollAvailable());
  }
  ZEMCommandDeletion(command);
  // All editors leave the tracker before the first is deleted, so it is never left holding a
  // deleted one.
  for (ZEMFrmEditor* editor : editors) tracker->RemoveEditor(editor);
  for (ZEMFrmEditor* editor : editors) ZEMCommandDeletion(editor);
  ZEMEventLoop::Get().RunUntilIdle();
}
BENCHMARK(BM_RollTrackerEvents)->Arg(1)->Arg(100)->Arg(1000);

}  // namespace

// The header in Frame names its command class only by a string, so that string and the class name
// here must stay the same.
ZEMImplementClass(ZEMBenchCrashCommand, Component, ZEMCommand, "Bench");
ZEMDeclareExternalFactory(ZEMBenchCrashCommand);
