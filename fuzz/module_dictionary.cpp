// The *.ZEMDic module lists the host reads before the start: only bare names
// (letters, digits, '_', at most 200) are ever handed to the loader, each as
// its line says it; every other non-empty line is refused and shown short
// and printable; and the file reader gives what the text parser gives.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMFuzzSupport.h"
#include "ZEMModuleDictionary.h"

namespace {
bool Bare(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool Printable(std::string_view shown) {
  if (shown.size() > ZEMModuleDictionary::kMaxShown + 3) return false;
  for (char c : shown)
    if (c < 0x20 || c >= 0x7F) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> bare;
  std::size_t nonEmpty = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    line = line.substr(0, line.find('#'));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    ++nonEmpty;
    line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (Bare(line)) bare.emplace_back(line);
  }

  std::vector<std::string> names, refused;
  ZEMModuleDictionary::Parse(text, names, refused);
  ZEM_FUZZ_CHECK(names == bare);
  ZEM_FUZZ_CHECK(names.size() + refused.size() == nonEmpty);
  for (const std::string& shown : refused) ZEM_FUZZ_CHECK(Printable(shown));

  // The same text as a file of a module folder.
  const std::string path = ZEMFuzzFreshDir("modules") + "/Fuzz.ZEMDic";
  {
    std::ofstream file(path, std::ios::binary);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    ZEM_FUZZ_CHECK(file.good());
  }
  std::vector<std::string> read, readRefused;
  std::string reason;
  ZEM_FUZZ_CHECK(SUCCEEDED(ZEMModuleDictionary::Read(path, read, readRefused, reason)));
  ZEM_FUZZ_CHECK(read == names && readRefused == refused);
  ZEM_FUZZ_CHECK(ZEMModuleDictionary::FindFiles(ZEMFuzzPrivateDir() + "/modules") == std::vector<std::string>{path});
  return 0;
}
