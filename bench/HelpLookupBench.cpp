// The page of a help identifier over 1, 5 and 20 documentation folders whose
// catalogues hold 100 or 10,000 keys, the documentation language (French)
// forcing the English fall-back: the identifier is only in the last folder's
// English catalogue. Cold: the first lookup after the help state was
// forgotten; warm: the same lookup again.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ZEMHelpIdToURL.h"
#include "ZEMSettingRepository.h"

namespace {

struct Docs {
  std::string root;
  std::string path;
  Docs(int folders, int keys) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/zem-help-bench-XXXXXX";
    root = ::mkdtemp(pattern.data());
    std::string catalogue;
    for (int k = 0; k < keys; ++k) catalogue += "Key" + std::to_string(k) + " = \"book/p" + std::to_string(k) + ".htm\";\n";
    for (int f = 0; f < folders; ++f) {
      const std::string folder = root + "/d" + std::to_string(f);
      std::filesystem::create_directories(folder + "/English/resources/msgcatalog");
      std::ofstream(folder + "/English/resources/msgcatalog/CommonId2url.ZEMNls")
          << catalogue << (f == folders - 1 ? "Wanted = \"https://docs.example/p.htm\";\n" : "");
      path += (f ? ":" : "") + folder;
    }
    ::setenv("ZEMDocView", path.c_str(), 1);
    ::setenv("ZEM_LANGUAGE", "French", 1);
    ::setenv("ZEM_SETTINGS_DIR", (root + "/settings").c_str(), 1);
  }
  ~Docs() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    ::unsetenv("ZEMDocView");
    ::unsetenv("ZEM_LANGUAGE");
  }
};

void Lookup(benchmark::State& state, bool cold) {
  Docs docs(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ZEMSettingRepository::ResetForTests();
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      ZEMHelpIdToURL::ResetForTests();
      state.ResumeTiming();
    }
    ZEMUnicodeString* page = nullptr;
    if (ZEMHelpIdToURL::GetURL(page, ZEMUStr("Wanted"), "DocumentMap.Name") != 0) state.SkipWithError("no page");
    benchmark::DoNotOptimize(page);
    delete page;
  }
}

void BM_HelpLookupCold(benchmark::State& state) { Lookup(state, true); }
void BM_HelpLookupWarm(benchmark::State& state) { Lookup(state, false); }

BENCHMARK(BM_HelpLookupCold)->ArgsProduct({{1, 5, 20}, {100, 10000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelpLookupWarm)->ArgsProduct({{1, 5, 20}, {100, 10000}})->Unit(benchmark::kMicrosecond);

}  // namespace
