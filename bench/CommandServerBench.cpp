// The command server's and the plug-in server's costs by size: the parser,
// the bus block read back, a plug-in record's round trip, and one command
// from the client (another thread here) to the header it starts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>

#include "Orvix.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDdeml.h"
#include "ZEMDescriptorWatch.h"
#include "ZEMEventLoop.h"
#include "ZEMSimpleCommandMessage.h"
#include "ZEMSimpleCommandServer.h"
#include "ZEMSrvPlugInMessage.h"

namespace {

// "[OPEN(xxxx...)]" of about bytes bytes as UTF-16 (2 bytes a unit).
std::u16string CommandOfSize(std::size_t bytes) {
  // The fixed text takes 8 units, 6 before the parameter and 2 after, so the minimum of 9 leaves
  // one x. 1,024 bytes give 512 units, 504 of them x. 16 bytes give 8 units, which the minimum
  // raises to 9, or 18 bytes.
  const std::size_t units = std::max<std::size_t>(bytes / 2, 9);
  return u"[OPEN(" + std::u16string(units - 8, u'x') + u")]";
}

void BM_ParseExecuteString(benchmark::State& state) {
  const ZEMUnicodeString text(CommandOfSize(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    int code = 0;
    ZEMUnicodeString parameter;
    benchmark::DoNotOptimize(ZEMSimpleCommandServer::ParseExecuteString(text, code, parameter));
    benchmark::DoNotOptimize(parameter);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseExecuteString)->Arg(16)->Arg(1024)->Arg(64 * 1024);

void BM_SimpleCommandUnstream(benchmark::State& state) {
  // The block is streamed once, before the timing, and read back by the same receiver at every
  // turn. It goes back to the message that made it when the loop is over.
  ZEMSimpleCommandMessage sent(ZEMUnicodeString(CommandOfSize(static_cast<std::size_t>(state.range(0)))));
  void* data = nullptr;
  unsigned int length = 0;
  sent.StreamData(&data, &length);
  auto* received = new ZEMSimpleCommandMessage;
  for (auto _ : state) {
    received->UnstreamData(data, length);
    benchmark::DoNotOptimize(received->GetText());
  }
  received->Release();
  sent.FreeStreamData(data, length);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimpleCommandUnstream)->Arg(16)->Arg(1024)->Arg(64 * 1024);

void BM_PlugInStreamRoundTrip(benchmark::State& state) {
  ZEMSrvPlugInMessage record(3);
  for (int i = 0; i < state.range(0); ++i) record.AddArgument(ZEMString("argument-" + std::to_string(i)));
  for (auto _ : state) {
    void* data = nullptr;
    unsigned int length = 0;
    record.GetFullStream(&data, &length);
    const ZEMSrvPlugInMessage back(data, length);
    benchmark::DoNotOptimize(back.GetNbArguments());
    // Each turn streams into a new block, which has to be given back here or it would leak.
    ZEMSrvPlugInMessage::FreeFullStream(data);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlugInStreamRoundTrip)->Arg(1)->Arg(100)->Arg(1000);

// The server in this thread, on a channel folder of its own; the header
// names a class no module has, so the start ends at the header.
void BM_ClientCommandToHeader(benchmark::State& state) {
  char folder[] = "/tmp/zem-bench-XXXXXX";
  if (!::mkdtemp(folder)) {
    state.SkipWithError("no folder");
    return;
  }
  const char* oldTmp = std::getenv("TMPDIR");
  // The value is copied because setenv may invalidate the pointer from getenv. Afterwards oldTmp
  // only tells whether the variable was set.
  const std::string kept = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", folder, 1);
  // TMPDIR is already changed at this point, so the application and the channel start with the
  // private folder.
  auto* application = new Orvix();
  auto* header = new ZEMCommandHeader(ZEMString("FileExit"), ZEMString("ZEMBenchNoModule"), ZEMString("ZEMBenchNoClass"),
                                      nullptr, 1);
  if (ZEMSimpleCommandServer::Connect() != 1) state.SkipWithError("the channel is held elsewhere");
  std::vector<unsigned char> data;
  // Each character becomes two bytes, low byte first: "[EXIT]" gives 12 bytes, beginning 5B 00.
  // The high byte is fixed at 0, so this works for ASCII only.
  for (char16_t c : std::u16string(u"[EXIT]")) {
    data.push_back(static_cast<unsigned char>(c));
    data.push_back(0);
  }
  for (auto _ : state) {
    // The value -1 means that the client has no answer yet. It is atomic because the client thread
    // writes it while this one reads it.
    std::atomic<int> taken = -1;
    std::uint32_t result = 0;
    // The client needs a thread of its own, since this one must serve the channel while the client
    // waits. Starting the thread is part of the measured time.
    std::thread client([&] { taken = ZEMDdeClientExecute(u"ZEMIA", u"System", data, result, 5000); });
    // Polling goes on until the client has its result or a poll returns something other than 0.
    while (taken < 0 && ZEMDescriptorWatch::Poll(50) == 0) {
    }
    // Joining first makes the client's result final before it is tested below.
    client.join();
    ZEMEventLoop::Get().RunUntilIdle(10);
    if (taken != 1) state.SkipWithError("not taken");
  }
  // The server is disconnected before the application goes, and the loop is turned before the
  // header list is deleted.
  ZEMSimpleCommandServer::Disconnect();
  ZEMCommandDeletion(application);
  ZEMEventLoop::Get().RunUntilIdle(100);
  (void)header;
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  // A variable that was not set before is removed, not left as an empty string.
  if (oldTmp) ::setenv("TMPDIR", kept.c_str(), 1);
  else ::unsetenv("TMPDIR");
  // With an error code, a failed removal does not throw.
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_ClientCommandToHeader)->Unit(benchmark::kMicrosecond);

}  // namespace
