// Settings written through the API with arbitrary bytes: after a save and a
// fresh load from the file, every key reads back the very values written,
// in the same order, nested repositories and marshalled bytes included.
#include <cstdint>
#include <string>
#include <vector>

#include "ZEMFuzzSupport.h"
#include "ZEMSettingRepository.h"

namespace {
// Keys are C strings: the part before a NUL.
std::string Key(ZEMFuzzInput& in) {
  std::string key = in.Bytes();
  return key.substr(0, key.find('\0'));
}

void Fill(ZEMFuzzInput& in, ZEMSettingRepository& repository, int depth) {
  while (!in.Empty()) {
    const std::uint8_t op = in.Byte();
    const std::string key = Key(in);
    const char* k = key.c_str();
    switch (op % 9) {
      case 0: repository.WriteSetting(k, static_cast<int>(in.Int())); break;
      case 1: {
        std::vector<int> values(in.Byte() % 8);
        for (int& v : values) v = in.Int();
        repository.WriteSetting(k, values);
        break;
      }
      case 2: repository.WriteSetting(k, ZEMString(in.Bytes())); break;
      case 3: {
        std::vector<ZEMString> values(in.Byte() % 8);
        for (ZEMString& v : values)
          if (in.Byte() & 1) v = ZEMString(in.Bytes());
        repository.WriteSetting(k, values);
        break;
      }
      case 4: repository.WriteSetting(k, ZEMUnicodeString(in.Units())); break;
      case 5: {
        // A nested repository takes the ops up to a zero byte.
        if (depth >= 40) return;
        ZEMSettingRepository nested;
        Fill(in, nested, depth + 1);
        repository.WriteSetting(k, nested);
        break;
      }
      case 6: {
        const std::string className = Key(in);
        const std::string bytes = in.Bytes();
        repository.WriteMarshalled(k, className.c_str(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        break;
      }
      case 7: repository.RemoveSetting(k); break;
      default: if (depth > 0) return;
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("Fuzz");
  ZEM_FUZZ_CHECK(repository && repository->GetSize() == 0);
  ZEMFuzzInput in(data, size);
  Fill(in, *repository, 0);
  const ZEMSettingRepository written(*repository);
  ZEM_FUZZ_CHECK(ZEMFuzzSameValues(written, *repository));
  ZEM_FUZZ_CHECK(SUCCEEDED(repository->SaveRepository()));

  ZEMSettingRepository::ResetForTests();
  ZEMSettingRepository* loaded = ZEMSettingRepository::GetRepository("Fuzz");
  ZEM_FUZZ_CHECK(loaded && ZEMFuzzSameValues(written, *loaded));
  ZEMSettingRepository::ResetForTests();
  return 0;
}
