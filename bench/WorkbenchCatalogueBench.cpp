// The workbench catalogue of 100 workshops of 10 workbenches each: its
// build with the selectable list (every start asks for the favourites),
// and a look-up by name beside a std::unordered_map of the same names.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"

namespace {
constexpr int kWorkshops = 100;
constexpr int kWorkbenches = 10;

std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

// The workshops and workbenches as modules list them, once per process; a
// settings folder of its own, left empty.
void Register() {
  static const bool done = [] {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / "zem-bench-catalogue";
    std::filesystem::create_directories(dir, ec);
    ::setenv("ZEM_SETTINGS_DIR", dir.c_str(), 1);
    for (int w = 1; w <= kWorkshops; ++w) {
      const std::string workshop = "CatWs" + std::to_string(w);
      ZEMInterfaceDictionary::Register(workshop.c_str(), IID_ZEMIWorkshop, "ZEMIWorkshop", nullptr);
      Names().push_back(workshop);
      const std::string configuration = "ZEMI" + workshop + "Configuration";
      const IID listing = {0x5d8e0f30, 0x3b4c, 0x4d6e, {0x9f, 0x01, 0x12, 0x23, 0x34, 0x45,
                                                        static_cast<unsigned char>(w / 256),
                                                        static_cast<unsigned char>(w % 256)}};
      for (int b = 1; b <= kWorkbenches; ++b) {
        const std::string workbench = workshop + "Wb" + std::to_string(b);
        ZEMInterfaceDictionary::Register(workbench.c_str(), listing, configuration.c_str(), nullptr);
        Names().push_back(workbench);
      }
    }
    return true;
  }();
  (void)done;
}

void BM_CatalogueBuild(benchmark::State& state) {
  Register();
  for (auto _ : state) {
    ZEMWorkbench::ResetForTests();
    benchmark::DoNotOptimize(ZEMWorkbench::GetFirstWorkbench());
    benchmark::DoNotOptimize(ZEMWorkbench::GetWorkbenches().Size());
  }
  state.SetItemsProcessed(state.iterations() * kWorkshops * (kWorkbenches + 1));
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMicrosecond);

void BM_CatalogueGetWorkbench(benchmark::State& state) {
  Register();
  ZEMWorkbench::ResetForTests();
  ZEMWorkbench::GetFirstWorkbench();
  std::vector<ZEMString> names(Names().begin(), Names().end());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZEMWorkbench::GetWorkbench(names[i]));
    i = (i + 1) % names.size();
  }
}
BENCHMARK(BM_CatalogueGetWorkbench);

// The same names in a std::unordered_map, as a yardstick.
void BM_CatalogueUnorderedMapFind(benchmark::State& state) {
  Register();
  std::unordered_map<std::string, const std::string*> map;
  for (const std::string& name : Names()) map.emplace(name, &name);
  std::vector<ZEMString> names(Names().begin(), Names().end());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(names[i].str()));
    i = (i + 1) % names.size();
  }
}
BENCHMARK(BM_CatalogueUnorderedMapFind);

}  // namespace
