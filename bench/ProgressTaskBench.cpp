// A long task's steps under the progress panel: 100,000 SetProgress calls
// with the display-refresh flag on and off, on the full and the reduced
// panel, and 100,000 polls (IsInterrupted) alone beside them. Headless: a
// refresh costs the application's bookkeeping, no screen. The panel lives
// under the interactive application (no frame); "per_call" is one call.
#include <benchmark/benchmark.h>

#include <functional>

#include "ZEMEventLoop.h"
#include "ZEMExtIProgressTask.h"
#include "ZEMIProgressTaskUI.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMTaskController.h"

namespace {

constexpr int kCalls = 100000;

class BenchTask : public ZEMExtIProgressTask {
public:
  explicit BenchTask(std::function<void(ZEMIProgressTaskUI*)> work) : _work(std::move(work)) {}
  HRESULT PerformTask(ZEMIProgressTaskUI* ui, void*) override {
    _work(ui);
    return 0;
  }

private:
  std::function<void(ZEMIProgressTaskUI*)> _work;
};

ZEMInteractiveApplication* Application() {
  static ZEMInteractiveApplication* application = new ZEMInteractiveApplication();
  return application;
}

// Runs work in a task scheduled with the refresh flag and the form given;
// only the task's own calls are timed.
void RunTask(benchmark::State& state, unsigned char refresh, unsigned char reduced,
             const std::function<void(ZEMIProgressTaskUI*)>& work) {
  Application();
  for (auto _ : state) {
    state.PauseTiming();
    auto* task = new BenchTask([&](ZEMIProgressTaskUI* ui) {
      ui->SetRange(0, kCalls);
      state.ResumeTiming();
      work(ui);
      state.PauseTiming();
    });
    {
      ZEMTaskController controller;
      controller.Schedule(task, 1, nullptr, refresh, reduced, 0);
    }
    task->Release();
    ZEMEventLoop::Get().RunUntilIdle();
    state.ResumeTiming();
  }
  state.counters["per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCalls,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ProgressSetProgress(benchmark::State& state) {
  const auto refresh = static_cast<unsigned char>(state.range(0));
  const auto reduced = static_cast<unsigned char>(state.range(1));
  RunTask(state, refresh, reduced, [](ZEMIProgressTaskUI* ui) {
    for (int i = 1; i <= kCalls; ++i) ui->SetProgress(i);
  });
}
BENCHMARK(BM_ProgressSetProgress)
    ->ArgNames({"refresh", "reduced"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ProgressPoll(benchmark::State& state) {
  const auto refresh = static_cast<unsigned char>(state.range(0));
  RunTask(state, refresh, 0, [](ZEMIProgressTaskUI* ui) {
    unsigned char interrupted = 0;
    for (int i = 1; i <= kCalls; ++i) ui->IsInterrupted(&interrupted);
    benchmark::DoNotOptimize(interrupted);
  });
}
BENCHMARK(BM_ProgressPoll)->ArgNames({"refresh"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
