// ZEMICmdHeader asked of 10,000 command headers: the first request (which
// makes each header's adapter) and a second one (which finds it), with 100,
// 1,000 and 10,000 further registrations in the interface dictionary, half
// of them on the header class itself. The aim: flat in the registrations.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMICmdHeader.h"
#include "ZEMInterfaceDictionary.h"

namespace {

constexpr int Headers = 10000;

// Registrations accumulate over the process; this makes at least count.
void EnsureRegistrations(int count) {
  static int made = 0;
  for (; made < count; ++made) {
    const IID id = {0xBE7C0000u + static_cast<std::uint32_t>(made), 0x4a11, 0x4c3d, {0x80, 0, 0, 0, 0, 0, 0, 1}};
    const std::string name = "ZEMIBenchFurther" + std::to_string(made);
    const std::string type = made % 2 ? std::string("ZEMCommandHeader") : "ZEMBenchType" + std::to_string(made);
    ZEMInterfaceDictionary::Register(type.c_str(), id, name.c_str(), nullptr);
  }
}

std::vector<ZEMCommandHeader*> MakeHeaders() {
  std::vector<ZEMCommandHeader*> headers;
  headers.reserve(Headers);
  for (int i = 0; i < Headers; ++i) headers.push_back(new ZEMCommandHeader(ZEMString("BenchHdr" + std::to_string(i)), 1));
  return headers;
}

void ReleaseAll(std::vector<ZEMCommandHeader*>& headers) {
  for (ZEMCommandHeader* header : headers) header->Release();
  headers.clear();
}

int AskAll(const std::vector<ZEMCommandHeader*>& headers) {
  int answered = 0;
  for (ZEMCommandHeader* header : headers) {
    ZEMICmdHeader* adapter = nullptr;
    if (header->QueryInterface(ZEMICmdHeader::ClassId(), reinterpret_cast<void**>(&adapter)) == S_OK) {
      adapter->Release();
      ++answered;
    }
  }
  return answered;
}

void BM_CmdHeaderFirstRequest(benchmark::State& state) {
  EnsureRegistrations(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ZEMCommandHeader*> headers = MakeHeaders();
    state.ResumeTiming();
    benchmark::DoNotOptimize(AskAll(headers));
    state.PauseTiming();
    ReleaseAll(headers);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Headers);
}
BENCHMARK(BM_CmdHeaderFirstRequest)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CmdHeaderAgain(benchmark::State& state) {
  EnsureRegistrations(static_cast<int>(state.range(0)));
  std::vector<ZEMCommandHeader*> headers = MakeHeaders();
  AskAll(headers);
  for (auto _ : state) benchmark::DoNotOptimize(AskAll(headers));
  state.SetItemsProcessed(state.iterations() * Headers);
  ReleaseAll(headers);
}
BENCHMARK(BM_CmdHeaderAgain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
