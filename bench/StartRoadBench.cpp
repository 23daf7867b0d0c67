// The start road: one press-to-end round trip of a command through its
// header, and a title change on an identifier shared by 1, 10 and 100
// headers (a declaration and its clones), each followed by a listener.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMExternalObject.h"
#include "ZEMMonitoringRecorder.h"
#include "ZEMNotifierTransactionRecorder.h"
#include "ZEMStatisticsManager.h"

namespace {

// Asks for activation at once, like most interactive commands.
class ZEMBenchRoadCommand : public ZEMCommand {
  ZEMDeclareClass;
  ZEMBenchRoadCommand() : ZEMCommand(ZEMString("ZEMBenchRoadCommand"), ZEMCommandModeShared) {
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};

// Settings go to a folder of their own, never to the user's.
class PrivateSettings {
public:
  PrivateSettings() {
    char pattern[] = "/tmp/zem-bench-XXXXXX";
    if (::mkdtemp(pattern)) {
      _path = pattern;
      ::setenv("ZEM_SETTINGS_DIR", _path.c_str(), 1);
    }
  }
  ~PrivateSettings() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }

private:
  std::string _path;
};

void EnsurePrivateSettings() { static PrivateSettings settings; }

// The recorders keep everything they are told: empty them now and then.
void TrimRecorders(int64_t iteration) {
  if (iteration % 4096) return;
  ZEMGetStatisticsManager()->Clear();
  ZEMMonitoringRecorder::Get().Clear();
  ZEMNotifierTransactionRecorder::Get().Clear();
}

struct Road {
  Road() : list(new ZEMCommandHeaderList(1)) {
    EnsurePrivateSettings();
    ZEMCommandHeaderList::SetCurrentList(list);
    // The factory lives in this executable, the module "zem_bench".
    header = new ZEMCommandHeader(ZEMString("BenchRoad"), ZEMString("zem_bench"), ZEMString("ZEMBenchRoadCommand"),
                                  nullptr, 1);
  }
  ~Road() {
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
  }
  ZEMCommandHeaderList* list;
  ZEMCommandHeader* header;
};

// Pressed, activated at the next turn, stopped (cancelled at once), gone at
// the end of the following turn.
void BM_StartActivateStop(benchmark::State& state) {
  Road road;
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  int64_t iteration = 0;
  for (auto _ : state) {
    ZEMCommand* command = nullptr;
    loop.RunAsAnalysis([&] { command = road.header->StartCommand(); });
    loop.RunTurn();
    loop.RunAsAnalysis([&] { road.header->StopCommand(); });
    loop.RunTurn();
    benchmark::DoNotOptimize(command);
    TrimRecorders(++iteration);
  }
  if (road.header->GetRunningCommands()->Size() != 0) state.SkipWithError("a command was left running");
}
BENCHMARK(BM_StartActivateStop);

// Pressed and stopped in the same callback: the stopper cancels the command
// one notification cycle later.
void BM_StartStopBeforeActivation(benchmark::State& state) {
  Road road;
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  int64_t iteration = 0;
  for (auto _ : state) {
    loop.RunAsAnalysis([&] {
      road.header->StartCommand();
      road.header->StopCommand();
    });
    loop.RunTurn();
    loop.RunTurn();
    TrimRecorders(++iteration);
  }
  if (road.header->GetRunningCommands()->Size() != 0) state.SkipWithError("a command was left running");
}
BENCHMARK(BM_StartStopBeforeActivation);

// Follows one header's title changes, as a representation does.
class TitleListener : public ZEMEventSubscriber {
public:
  explicit TitleListener(ZEMCommandHeader* header) {
    AddCallback(header, ZEMCommandHeader::SetTitleEvent(),
                ZEMCallbackFunction([this](const char*, void*, ZEMNotification*, void*, int) { ++changes; }));
  }
  long changes = 0;
};

void BM_SetTitleSharedBy(benchmark::State& state) {
  EnsurePrivateSettings();
  auto* list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList::SetCurrentList(list);
  auto* header = new ZEMCommandHeader(ZEMString("BenchTitled"), 1);
  std::vector<ZEMCommandHeader*> headers{header};
  for (int64_t i = 1; i < state.range(0); ++i) headers.push_back(header->Clone());
  std::vector<TitleListener*> listeners;
  for (ZEMCommandHeader* each : headers) listeners.push_back(new TitleListener(each));
  const ZEMUnicodeString titles[2] = {ZEMUStr("Bench title"), ZEMUStr("Bench title, renamed")};
  int64_t iteration = 0;
  for (auto _ : state) header->SetTitle(titles[iteration++ & 1]);
  if (listeners.back()->changes != iteration) state.SkipWithError("a change was not announced");
  state.counters["headers"] = static_cast<double>(headers.size());
  for (TitleListener* listener : listeners) listener->Release();
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete list;
}
BENCHMARK(BM_SetTitleSharedBy)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

ZEMImplementClass(ZEMBenchRoadCommand, Component, ZEMCommand, "Bench");
ZEMDeclareExternalFactory(ZEMBenchRoadCommand);
