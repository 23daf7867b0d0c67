// Access trees of a realistic size: 50 toolbars of 20 starters and a menu
// bar of 30 menus of 30 items, built, merged with a second such tree (the
// user's stored configuration: the same toolbars, half of their starters
// new) and filtered as before storing.
#include <benchmark/benchmark.h>

#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderList.h"
#include "l_ZEMApplicationFrame.h"

namespace {

constexpr int Toolbars = 50;
constexpr int StartersPerToolbar = 20;
constexpr int Menus = 30;
constexpr int ItemsPerMenu = 30;

// offset shifts the starters' names: a second tree shares half of them.
ZEMCmdContainer* BuildTree(ZEMCmdAccess::Persistence persistence, int offset) {
  auto* root = new ZEMCmdContainer(ZEMString("Workshop"), persistence);
  for (int t = 0; t < Toolbars; ++t) {
    auto* toolbar = new ZEMCmdContainer(ZEMString("Toolbar" + std::to_string(t)), persistence);
    for (int s = 0; s < StartersPerToolbar; ++s) {
      // Every fifth starter is dynamic: the filter takes it out.
      const auto p = s % 5 == 4 ? ZEMCmdAccess::Dynamic : persistence;
      toolbar->AddChild(new ZEMCmdStarter(ZEMString("Cmd" + std::to_string(t) + "." + std::to_string(s + offset)), p));
    }
    root->AddChild(toolbar);
  }
  auto* bar = new ZEMCmdContainer(ZEMString("MenuBar"), persistence);
  for (int m = 0; m < Menus; ++m) {
    auto* menu = new ZEMCmdContainer(ZEMString("Menu" + std::to_string(m)), persistence);
    for (int i = 0; i < ItemsPerMenu; ++i)
      menu->AddChild(new ZEMCmdStarter(ZEMString("Item" + std::to_string(m) + "." + std::to_string(i + offset)), persistence));
    bar->AddChild(menu);
  }
  root->SetMenu(bar);
  return root;
}

// The stored tree merged in: toolbars by name, the menu bar's menus
// replacing the built ones.
void MergeInto(ZEMCmdContainer* built, ZEMCmdContainer* stored) {
  built->Merge(stored, 0);
  built->GetMenu()->Merge(stored->GetMenu(), 1);
}

void Filter(ZEMCmdContainer* root) {
  root->FilterPersistence(ZEMCmdAccess::Dynamic, 0, -1);
  root->FilterPersistence(ZEMCmdAccess::User, 1, 1);
}

// Arg 1: with the frame, whose name tables every new node consults.
struct MaybeFrame {
  explicit MaybeFrame(bool on) : frame(on ? new l_ZEMApplicationFrame() : nullptr) {}
  ~MaybeFrame() {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    if (frame) frame->Release();
  }
  l_ZEMApplicationFrame* frame;
};

void BM_BuildAndRelease(benchmark::State& state) {
  MaybeFrame frame(state.range(0) != 0);
  for (auto _ : state) {
    ZEMCmdContainer* root = BuildTree(ZEMCmdAccess::Declared, 0);
    benchmark::DoNotOptimize(root);
    root->Release();
  }
  state.SetItemsProcessed(state.iterations() * (Toolbars * (StartersPerToolbar + 1) + Menus * (ItemsPerMenu + 1)));
}
BENCHMARK(BM_BuildAndRelease)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Merge(benchmark::State& state) {
  MaybeFrame frame(false);
  for (auto _ : state) {
    state.PauseTiming();
    ZEMCmdContainer* built = BuildTree(ZEMCmdAccess::Declared, 0);
    ZEMCmdContainer* stored = BuildTree(ZEMCmdAccess::User, StartersPerToolbar / 2);
    state.ResumeTiming();
    MergeInto(built, stored);
    state.PauseTiming();
    stored->Release();
    built->Release();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Merge)->Unit(benchmark::kMicrosecond);

void BM_MergeAndFilter(benchmark::State& state) {
  MaybeFrame frame(false);
  for (auto _ : state) {
    state.PauseTiming();
    ZEMCmdContainer* built = BuildTree(ZEMCmdAccess::Declared, 0);
    ZEMCmdContainer* stored = BuildTree(ZEMCmdAccess::User, StartersPerToolbar / 2);
    MergeInto(built, stored);
    state.ResumeTiming();
    Filter(built);
    state.PauseTiming();
    stored->Release();
    built->Release();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergeAndFilter)->Unit(benchmark::kMicrosecond);

void BM_CloneWholeTree(benchmark::State& state) {
  MaybeFrame frame(false);
  ZEMCmdContainer* built = BuildTree(ZEMCmdAccess::Declared, 0);
  for (auto _ : state) {
    ZEMCmdAccess* copy = built->Clone(1, nullptr);
    benchmark::DoNotOptimize(copy);
    copy->Release();
  }
  built->Release();
}
BENCHMARK(BM_CloneWholeTree)->Unit(benchmark::kMicrosecond);

}  // namespace
