// Workbench switches: one switch among 20 loaded workbenches whose
// factories declared 1,000 headers in all (each switch declares the
// workbench's 50 again, releases the duplicates, moves the menus and saves
// the settings), and the first activation of a workbench whose factory
// declares 500 headers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMExtension.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMStatisticsManager.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// Both benchmarks run on one shared frame and one factory class, and a workbench's name ties the
// parts together. RegisterToken maps the name to BenchWbFactory, the factory reads it back from
// the command environment, and the headers and starters it makes carry it as a prefix. Each run
// puts a header list of its own in place of the current one, hangs a workshop on the frame, and
// takes both away again at the end, because the frame outlives the run.
constexpr int kWorkbenches = 20;
constexpr int kHeadersPerWorkbench = 50;
constexpr int kBigHeaders = 500;

// Settings go to a folder of their own, never to the user's.
class BenchSettings {
public:
  BenchSettings() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable array
    // and not a pointer to a literal. If it fails, _path stays empty, the variable is left as it
    // was and the destructor has nothing to remove.
    char pattern[] = "/tmp/zem-bench-wb-XXXXXX";
    if (::mkdtemp(pattern)) {
      _path = pattern;
      ::setenv("ZEM_SETTINGS_DIR", _path.c_str(), 1);
    }
  }
  ~BenchSettings() {
    std::error_code ec;
    // The overload with an error code reports failure without throwing a filesystem error, which
    // matters in a destructor that runs at process exit.
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }

private:
  std::string _path;
};

ZEMCmdContainer* NewContainer(const std::string& name) {
  return new ZEMCmdContainer(ZEMString(name.c_str()), ZEMCmdAccess::Declared);
}

// The factory of every bench workbench: the command environment names the
// workbench being loaded.
class BenchWorkbenchFactory : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {
    const std::string name = GetCommandEnvironment().str();
    // The name alone picks the size: "BenchWb3" declares "BenchWb3Cmd0" to "BenchWb3Cmd49", while
    // "BenchBig" goes up to "BenchBigCmd499".
    const int count = name == "BenchBig" ? kBigHeaders : kHeadersPerWorkbench;
    for (int i = 0; i < count; ++i) new ZEMCommandHeader(ZEMString((name + "Cmd" + std::to_string(i)).c_str()), 1);
  }
  // Builds a toolbar of ten starters and a menu whose "EDIT" entry repeats the first of them. The
  // starters refer to headers by identifier, so their names must be spelled as in DeclareHeaders,
  // and ten must not exceed the smallest header count.
  ZEMCmdWorkbench* CreateAccessTree() override {
    const std::string name = GetCommandEnvironment().str();
    auto* tree = new ZEMCmdWorkbench(ZEMString((name + "Tree").c_str()), ZEMCmdAccess::Declared);
    ZEMCmdContainer* toolbar = NewContainer(name + "Tools");
    ZEMCmdAccess* last = nullptr;
    for (int i = 0; i < 10; ++i) {
      auto* starter = new ZEMCmdStarter(ZEMString((name + "Cmd" + std::to_string(i)).c_str()), ZEMCmdAccess::Declared);
      // The first starter becomes the toolbar's child and each later one is linked behind its
      // predecessor, so the chain keeps the order Cmd0 to Cmd9.
      if (last) last->SetNext(starter);
      else toolbar->SetChild(starter);
      last = starter;
    }
    tree->SetChild(toolbar);
    ZEMCmdContainer* menu = NewContainer(name + "Menu");
    ZEMCmdContainer* edit = NewContainer("EDIT");
    edit->SetChild(new ZEMCmdStarter(ZEMString((name + "Cmd0").c_str()), ZEMCmdAccess::Declared));
    menu->SetChild(edit);
    tree->SetMenu(menu);
    return tree;
  }
};
ZEMImplementExtension(BenchWorkbenchFactory, CodeExtension, ZEMExtension, BenchWbFactory, "ApplicationFrameBench");
ZEMImplementTIE(ZEMIWorkbench, BenchWbFactory, BenchWorkbenchFactory);

// The frame for the whole run, with a menu bar.
l_ZEMApplicationFrame* BenchFrame() {
  // Must stay ahead of the envelope: function statics are initialised in order, so the settings
  // folder is set before the frame is constructed.
  static BenchSettings settings;
  static ZEMApplicationFrame* envelope = [] {
    auto* made = new ZEMApplicationFrame(nullptr, ZEMString("Bench"));
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    if (letter && !letter->GetMenu()) {
      ZEMCmdContainer* bar = NewContainer("MenuBar");
      bar->SetChild(NewContainer("EDIT"));
      letter->SetMenu(bar);
    }
    return made;
  }();
  (void)envelope;
  return l_ZEMApplicationFrame::GetFrame();
}

// Tokens of the bench workbenches; the frame forgets tokens only when it goes.
void RegisterToken(const std::string& name) {
  static std::vector<std::string> names;
  // The library may call a benchmark function several times while it looks for an iteration count,
  // so the same name can arrive again and must not get a second token.
  for (const std::string& known : names)
    if (known == name) return;
  names.push_back(name);
  new ZEMFactoryToken("BenchWbFactory", name.c_str());  // kept for the process
}

void BM_WorkbenchSwitch(benchmark::State& state) {
  l_ZEMApplicationFrame* frame = BenchFrame();
  // A header list of the run's own, so that runs do not add up.
  auto* list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList* saved = ZEMCommandHeaderList::GetCurrentList();
  ZEMCommandHeaderList::SetCurrentList(list);
  auto* workshop = new ZEMCmdWorkshop(ZEMString("BenchWs"), ZEMCmdAccess::Declared);
  ZEMCmdAccess* last = nullptr;
  std::vector<ZEMCmdWorkbench*> workbenches;
  for (int i = 0; i < kWorkbenches; ++i) {
    const std::string name = "BenchWb" + std::to_string(i);
    RegisterToken(name);
    // Only a name and its workshop at this point; the toolbar and menu come from the factory's
    // CreateAccessTree.
    auto* placeholder = new ZEMCmdWorkbench(ZEMString(name.c_str()), workshop);
    if (last) last->SetNext(placeholder);
    else workshop->SetWorkbench(placeholder);
    last = placeholder;
    workbenches.push_back(placeholder);
  }
  // A second reference for the run itself, matched by one of the two Release calls at the end, so
  // that the pointer can still be used after the frame has let go of the workshop.
  workshop->AddRef();
  frame->SetNext(workshop);
  frame->SetCurrentWorkshop(workshop, 0);
  workshop->LoadWorkbenches();
  // Loads every workbench before the timed loop, so that no iteration pays for a first load.
  for (ZEMCmdWorkbench* workbench : workbenches) workbench->GetLoader()->EnsureLoaded();
  state.counters["headers"] = static_cast<double>(ZEMCommandHeaderList::GetCurrentList()->GetCount(0));

  // The targets run 1, 2, up to 19, then 0 and 1 again, so two iterations in a row never ask for
  // the same workbench.
  std::size_t next = 1;
  for (auto _ : state) {
    workshop->SetCurrentWorkbench(workbenches[next]);
    next = (next + 1) % workbenches.size();
    if (state.iterations() % 1024 == 0) ZEMGetStatisticsManager()->Clear();
  }
  // Each switch declares its workbench's headers again: the duplicates go.
  state.counters["headers_after"] = static_cast<double>(ZEMCommandHeaderList::GetCurrentList()->GetCount(0));
  // The frame drops the workshop before its references are released, and the saved list is current
  // again before this one is deleted; otherwise the frame or the current list could be left
  // pointing at freed objects.
  frame->SetCurrentWorkshop(nullptr, 0);
  frame->SetNext(nullptr);
  workshop->Release();
  workshop->Release();
  ZEMCommandHeaderList::SetCurrentList(saved);
  delete list;
}
BENCHMARK(BM_WorkbenchSwitch)->Unit(benchmark::kMicrosecond);

// A workbench can be activated for the first time only once, so each iteration makes a new list,
// workshop and workbench. The timer is paused around that and around the teardown, which leaves
// the one SetCurrentWorkbench call in the measurement.
void BM_FirstActivationOf500HeaderWorkbench(benchmark::State& state) {
  l_ZEMApplicationFrame* frame = BenchFrame();
  RegisterToken("BenchBig");
  for (auto _ : state) {
    state.PauseTiming();
    auto* list = new ZEMCommandHeaderList(1);
    ZEMCommandHeaderList* saved = ZEMCommandHeaderList::GetCurrentList();
    ZEMCommandHeaderList::SetCurrentList(list);
    auto* workshop = new ZEMCmdWorkshop(ZEMString("BenchBigWs"), ZEMCmdAccess::Declared);
    auto* big = new ZEMCmdWorkbench(ZEMString("BenchBig"), workshop);
    auto* home = new ZEMCmdWorkbench(ZEMString("BenchHome"), ZEMCmdAccess::Declared);
    home->SetPriority(1);
    big->SetNext(home);
    workshop->SetWorkbench(big);
    workshop->AddRef();
    frame->SetNext(workshop);
    frame->SetCurrentWorkshop(workshop, 0);
    state.ResumeTiming();

    workshop->SetCurrentWorkbench(big);

    state.PauseTiming();
    // The delegate shows that the timed call really loaded the workbench; without it the figure
    // would describe a switch that did nothing.
    if (!big->GetLoader()->GetDelegate()) state.SkipWithError("the workbench did not load");
    frame->SetCurrentWorkshop(nullptr, 0);
    frame->SetNext(nullptr);
    workshop->Release();
    workshop->Release();
    ZEMCommandHeaderList::SetCurrentList(saved);
    delete list;
    ZEMGetStatisticsManager()->Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstActivationOf500HeaderWorkbench)->Unit(benchmark::kMicrosecond);

}  // namespace
