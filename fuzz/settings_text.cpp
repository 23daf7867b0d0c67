// The settings text of a repository, as the platform reads its file: any
// bytes parse without harm; what parsed writes a text that parses again
// cleanly to equal values and the same text; and a file that does not parse
// is moved aside whole, never lost, while its good lines are kept.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "ZEMFile.h"
#include "ZEMFuzzSupport.h"
#include "ZEMSettingRepository.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  ZEMSettingRepository parsed;
  const bool clean = SUCCEEDED(parsed.Parse(text));
  const std::string written = parsed.Serialize();
  ZEMSettingRepository again;
  ZEM_FUZZ_CHECK(SUCCEEDED(again.Parse(written)));
  ZEM_FUZZ_CHECK(ZEMFuzzSameValues(parsed, again));
  ZEM_FUZZ_CHECK(again.Serialize() == written);

  // The same bytes as a repository's file.
  const std::string dir = ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  const std::string path = ZEMSettingRepository::GetRepositoryPath("Fuzz");
  {
    std::ofstream file(path, std::ios::binary);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    ZEM_FUZZ_CHECK(file.good());
  }
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("Fuzz");
  ZEM_FUZZ_CHECK(repository && ZEMFuzzSameValues(*repository, parsed));
  std::string kept;
  if (clean) {
    ZEM_FUZZ_CHECK(SUCCEEDED(ZEMReadFile(path, kept)) && kept == text);
  } else {
    ZEM_FUZZ_CHECK(!ZEMFileExists(path));
    ZEM_FUZZ_CHECK(SUCCEEDED(ZEMReadFile(dir + "/Fuzz.corrupt-1", kept)) && kept == text);
  }
  // Saving now writes what was recovered and leaves the kept copy alone.
  ZEM_FUZZ_CHECK(SUCCEEDED(repository->SaveRepository()));
  ZEM_FUZZ_CHECK(SUCCEEDED(ZEMReadFile(path, kept)) && kept == written);
  ZEMSettingRepository::ResetForTests();
  return 0;
}
