// Message and resource catalogues as the platform finds and reads them: the
// input, up to a line "%%", is the text of Fuzz.ZEMNls and of Fuzz.ZEMRsc;
// what follows holds the parameters, one a line. Every key the text seems to
// name is looked up in both and its message built with the parameters.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMFuzzSupport.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"

namespace {
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    lines.push_back(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  }
  return lines;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ZEM_FUZZ_CHECK(out.good());
}

// What the one-pass substitution must give: each /pN once, by its
// parameter or nothing, and the parameters' own text left as it is.
std::u16string Expected(const std::u16string& in, const std::vector<ZEMUnicodeString>& params) {
  std::u16string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const bool marker = in.compare(i, 2, u"/p") == 0 && i + 2 < in.size() && in[i + 2] >= u'1' && in[i + 2] <= u'8';
    if (!marker) {
      out += in[i];
      continue;
    }
    const std::size_t n = in[i + 2] - u'1';
    if (n < params.size()) out += params[n].u16();
    i += 2;
  }
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string root = ZEMFuzzPrivateDir() + "/catalogs";
  ::setenv("ZEM_RESOURCE_PATH", root.c_str(), 1);
  ::setenv("ZEM_LANGUAGE", "English", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t cut = input.starts_with("%%\n") ? 0 : input.find("\n%%\n");
  const std::string_view text = input.substr(0, cut);
  std::vector<ZEMUnicodeString> params;
  if (cut != std::string_view::npos)
    for (std::string_view line : Lines(input.substr(input.find("%%\n", cut) + 3)))
      params.push_back(ZEMUnicodeString::FromUTF8(line));

  const std::string root = ZEMFuzzFreshDir("catalogs");
  std::filesystem::create_directories(root + "/msgcatalog/English");
  std::filesystem::create_directories(root + "/resources");
  WriteFile(root + "/msgcatalog/English/Fuzz.ZEMNls", text);
  WriteFile(root + "/resources/Fuzz.ZEMRsc", text);
  ZEMMsgCatalog::ResetForTests();
  ZEMRscCatalog::ResetForTests();

  ZEMMsgCatalog* messages = ZEMMsgCatalog::Get("Fuzz");
  ZEMRscCatalog* resources = ZEMRscCatalog::Get("Fuzz");
  ZEM_FUZZ_CHECK(messages && resources);
  ZEM_FUZZ_CHECK(messages->GetSize() == resources->GetSize());
  ZEM_FUZZ_CHECK(messages->GetMalformedLineCount() == resources->GetMalformedLineCount());
  const std::vector<std::string_view> lines = Lines(text);
  ZEM_FUZZ_CHECK(static_cast<std::size_t>(messages->GetSize() + messages->GetMalformedLineCount()) <= lines.size());

  for (std::string_view line : lines) {
    // The key as a reader would guess it: up to the first blank or '='.
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    std::string key(line.substr(start, line.find_first_of(" \t=", start) - start));
    key = key.substr(0, key.find('\0'));
    ZEMUnicodeString raw;
    ZEMString resource;
    const int found = messages->GetMessage(key.c_str(), raw);
    ZEM_FUZZ_CHECK(found == resources->GetResource(key.c_str(), resource));
    if (found == 0) ZEM_FUZZ_CHECK(raw == ZEMUnicodeString::FromUTF8(resource.view()));
    const ZEMUnicodeString built = messages->BuildMessage(key.c_str(), params, ZEMUnicodeString(u"/p1 default"));
    ZEM_FUZZ_CHECK(built.u16() == Expected(found == 0 ? raw.u16() : u"/p1 default", params));
    ZEM_FUZZ_CHECK(ZEMBuildCatalogMessage("Fuzz", key.c_str(), params).u16() ==
                   (found == 0 && !raw.IsEmpty() ? built.u16() : u""));
    ZEM_FUZZ_CHECK(ZEMGetCatalogResource("Fuzz", key.c_str(), ZEMString("none")) ==
                   (found == 0 ? resource : ZEMString("none")));
  }
  // The parameters' own markers are never expanded.
  ZEMUnicodeString line = ZEMUnicodeString::FromUTF8(text);
  ZEM_FUZZ_CHECK(ZEMMsgCatalog::SubstituteParameters(line, params).u16() == Expected(line.u16(), params));
  return 0;
}
