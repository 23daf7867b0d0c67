// Opening one more document in orvix, as File > New does, with 10, 100 and
// 300 documents open already; and closing it again. Each document is a
// "Product" document in a window of its own, with its editor's headers,
// viewers and menus. The application, with the host's modules, is started
// for each size and ended after it; only the one document is timed.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Orvix.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmLayout.h"
#include "ZEMModuleDictionary.h"
#include "l_ZEMApplicationFrame.h"

namespace {

class OrvixSession {
public:
  OrvixSession() {
    static const bool once = [] {
      char folder[] = "/tmp/zem-bench-XXXXXX";
      if (::mkdtemp(folder)) ::setenv("ZEM_SETTINGS_DIR", folder, 1);
      ::setenv("ZEMNoStartDocument", "1", 1);
      ZEMSetAtomicWriteFlush(false);
      ZEMSetExitHandler([](int) { ZEMEventLoop::Get().RequestQuit(); });
      ZEMModuleDictionary::LoadFolderQuietly(ZEM_HOST_MODULE_DIR);
      return true;
    }();
    (void)once;
    _application = new Orvix();
    ZEMListValZEMString args;
    args.Append(ZEMString("orvix"));
    args.Append(ZEMString("-batch"));
    _application->SetArgs(args);
    _application->BeginApplication();
    ZEMEventLoop::Get().RunUntilIdle();
  }

  ~OrvixSession() {
    ZEMEventLoop& loop = ZEMEventLoop::Get();
    if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame(); letter && !letter->IsDestroying()) {
      loop.RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
      loop.RunUntilIdle();
    }
    if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
    _application->EndApplication();
    ZEMCommandDeletion(_application);
    loop.RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::LastCommandArgument = ZEMString("");
    if (loop.IsQuitRequested()) loop.Run();  // consumes the request
  }

  // Starts the command as a press of its button does, then lets the loop settle.
  void Run(const char* identifier) {
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 1))
        _application->StartCommand(header, ZEMUnicodeString());
    });
    ZEMEventLoop::Get().RunUntilIdle();
  }

  static int Windows() {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    return layout ? layout->GetWindowList(0, 0).Size() : 0;
  }

private:
  Orvix* _application = nullptr;
};

// timeOpening: the new document's opening is timed, else its closing.
void OneMoreDocument(benchmark::State& state, bool timeOpening) {
  const int open = static_cast<int>(state.range(0));
  OrvixSession session;
  for (int i = 0; i < open; ++i) session.Run("FileNew");
  if (OrvixSession::Windows() != open) {
    state.SkipWithError("the documents did not open");
    return;
  }
  for (auto _ : state) {
    if (!timeOpening) state.PauseTiming();
    session.Run("FileNew");
    if (timeOpening) state.PauseTiming();
    else state.ResumeTiming();
    session.Run("FileClose");
    if (timeOpening) state.ResumeTiming();
  }
  if (OrvixSession::Windows() != open) state.SkipWithError("the document did not close");
}

void BM_OrvixOpenDocument(benchmark::State& state) { OneMoreDocument(state, true); }
BENCHMARK(BM_OrvixOpenDocument)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_OrvixCloseDocument(benchmark::State& state) { OneMoreDocument(state, false); }
BENCHMARK(BM_OrvixCloseDocument)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
