// A folder of icon files with any names and BMP bytes whose header may lie
// about their size, read by the icon browser (ScanIcons, then
// CheckIconsSize in the old mode) and measured by the properties panel
// (IconFits). Checks: only names that pass the browser's filter are
// offered, each entry names a file of the folder, the old mode shows each
// name once and at most a page of them, the page count follows the
// entries, and the size check answers yes or no for every name.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ZEMFuzzSupport.h"
#include "ZEMHeaderResources.h"
#include "ZEMIconBrowse.h"

namespace {
void Le(std::string& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

// A BMP header telling width x height and bits per pixel, then pixels.
std::string Bitmap(std::int32_t width, std::int32_t height, std::uint16_t bits, const std::string& pixels) {
  std::string file = "BM";
  Le(file, 54 + static_cast<std::uint32_t>(pixels.size()), 4);
  Le(file, 0, 4);
  Le(file, 54, 4);
  Le(file, 40, 4);
  Le(file, static_cast<std::uint32_t>(width), 4);
  Le(file, static_cast<std::uint32_t>(height), 4);
  Le(file, 1, 2);
  Le(file, bits, 2);
  for (int i = 0; i < 6; ++i) Le(file, 0, 4);
  return file + pixels;
}

bool Offered(const std::string& name) {
  return name.find("I_") != std::string::npos && name.find("IP") == std::string::npos &&
         name.find("IF") == std::string::npos && name.find("K2") == std::string::npos &&
         name.find('.') == std::string::npos && !name.empty();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZEMFuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  const bool old = mode & 1;
  const std::string root = ZEMFuzzFreshDir("icons");
  const std::string folder = root + "/icons/normal";
  std::filesystem::create_directories(folder);
  std::vector<std::string> names;
  for (int n = 0; n < 64 && !in.Empty(); ++n) {
    std::string name = in.Bytes();
    // A file name of the folder: no separator, no NUL, not "." or "..".
    for (char& c : name)
      if (c == '/' || c == '\0') c = '_';
    if (name.empty() || name == "." || name == "..") continue;
    const std::int32_t width = in.Int(), height = in.Int();
    const std::uint16_t bits = in.Byte() & 1 ? 32 : 24;
    const std::string pixels = in.Bytes();
    std::ofstream(folder + "/" + name, std::ios::binary) << Bitmap(width, height, bits, pixels);
    names.push_back(name);
  }

  ::unsetenv("ZEMGraphicPath");
  if (old) ::setenv("ZEMIconBrowseOldBehavior", "1", 1);
  else ::unsetenv("ZEMIconBrowseOldBehavior");
  auto* browser = new ZEMIconBrowse();
  browser->ScanIcons(folder);
  if (old) browser->CheckIconsSize();
  const std::vector<ZEMString>& entries = browser->GetEntries();
  ZEM_FUZZ_CHECK(browser->GetPageCount() == static_cast<int>((entries.size() + 48) / 49));
  for (const ZEMString& entry : entries) {
    const std::string& text = entry.str();
    const std::size_t cut = text.find(" , ");
    ZEM_FUZZ_CHECK(cut != std::string::npos);
    ZEM_FUZZ_CHECK(Offered(text.substr(0, cut)));
    ZEM_FUZZ_CHECK(text.compare(cut + 3, folder.size() + 1, folder + "/") == 0);
  }
  std::set<std::string> shown;
  for (const ZEMString& name : browser->GetShownIcons()) {
    ZEM_FUZZ_CHECK(Offered(name.str()));
    ZEM_FUZZ_CHECK(shown.insert(name.str()).second || !old);
  }
  if (old) ZEM_FUZZ_CHECK(shown.size() <= 49 && shown.size() <= entries.size());
  else ZEM_FUZZ_CHECK(browser->GetShownIcons().size() == entries.size());
  browser->Deletion();

  ::setenv("ZEMGraphicPath", (root + "/icons").c_str(), 1);
  for (const std::string& name : names) {
    const std::size_t dot = name.rfind(".bmp");
    const std::string icon = dot != std::string::npos && dot + 4 == name.size() ? name.substr(0, dot) : name;
    const int fits = ZEMHeaderResources::IconFits(ZEMString(icon));
    ZEM_FUZZ_CHECK(fits == 0 || fits == 1);
  }
  ::unsetenv("ZEMGraphicPath");
  return 0;
}
