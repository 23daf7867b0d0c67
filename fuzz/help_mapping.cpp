// Help pages from outside text: the input's first line is the documentation
// path ("@" stands for the scratch documentation folder), the rest the text
// of its English mapping catalogue. Every key the text seems to name is
// looked up; a local page is written as a frameset page into the private
// folder, which lies inside the scratch folder. Checks: nothing is written
// elsewhere, the page has exactly the template's quotes (no value brings a
// raw quote into an attribute), and every error box can be ended.
// The same text is the mapping catalogue of a learning suite in a folder
// named by the first line's bytes; every key is launched: each launcher
// page written keeps the ten lines of its template, and its script string
// holds the values without ever being left.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMFuzzSupport.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMHelpNotify.h"
#include "ZEMMentorixLauncher.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMStartProcess.h"

namespace {
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::size_t Quotes(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '"')); }

std::size_t templateQuotes = 0;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The launcher page: the template's lines, and one script string that only
// escapes leave.
void CheckLauncherPage(const std::string& bytes) {
  static const char* const kFixed[] = {"<HTML>", "<HEAD>", "\t<TITLE>KTR Mentorix Desktop</TITLE>", "</HEAD>",
                                       "<BODY>", "<SCRIPT LANGUAGE=\"JavaScript\">", nullptr, "</SCRIPT>",
                                       "</BODY>", "</HTML>"};
  ZEM_FUZZ_CHECK(!bytes.empty() && bytes.back() == '\n');
  const std::vector<std::string> lines = Lines(bytes.substr(0, bytes.size() - 1));
  ZEM_FUZZ_CHECK(lines.size() == 10);
  for (std::size_t i = 0; i < 10; ++i)
    if (kFixed[i]) ZEM_FUZZ_CHECK(lines[i] == kFixed[i]);
  const std::string& script = lines[6];
  const std::string open = "    location.replace( \"", close = "\" );";
  ZEM_FUZZ_CHECK(script.rfind(open, 0) == 0 && script.size() >= open.size() + close.size() &&
                 script.compare(script.size() - close.size(), close.size(), close) == 0);
  const std::string inside = script.substr(open.size(), script.size() - open.size() - close.size());
  ZEM_FUZZ_CHECK(inside.find("/ZEMQsdMentorixLauncher.html?ID_Name=") != std::string::npos);
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const auto c = static_cast<unsigned char>(inside[i]);
    if (c == '\\') {
      ++i;  // an escape: the next character is the string's
      continue;
    }
    ZEM_FUZZ_CHECK(c != '"' && c != '\'' && c != '<' && c >= 0x20 && c != 0x7f);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string root = ZEMFuzzPrivateDir();
  std::filesystem::create_directories(root + "/tmp");
  ::setenv("TMPDIR", (root + "/tmp").c_str(), 1);
  ::setenv("ZEM_SETTINGS_DIR", (root + "/settings").c_str(), 1);
  ::setenv("ZEM_RESOURCE_PATH", (root + "/resources").c_str(), 1);
  ::unsetenv("ZEMCommandPath");
  ZEMSetProcessStartRecorder([](const std::vector<std::string>&, bool) { return 0; });
  ZEMHelpIdToURL::InitializeFramesetFiles();
  ZEMHelpIdToURL::GenerateHelpFramesetFiles(ZEMUStr("/b/"), ZEMUStr("p.htm"), ZEMUStr("id"));
  std::string bytes;
  std::ifstream in(ZEMHelpIdToURL::GetFramesetFileName(), std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  templateQuotes = Quotes(bytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t nl = input.find('\n');
  const std::string path = input.substr(0, nl);
  const std::string text = nl == std::string::npos ? "" : input.substr(nl + 1);
  if (path.find('\0') != std::string::npos) return 0;

  const std::string docs = ZEMFuzzFreshDir("docs");
  const std::string tmp = ZEMFuzzPrivateDir() + "/tmp";
  std::filesystem::create_directories(docs + "/English/resources/msgcatalog");
  std::filesystem::create_directories(docs + "/English/online");
  {
    std::ofstream out(docs + "/English/resources/msgcatalog/CommonId2url.ZEMNls", std::ios::binary);
    out << text;
  }
  std::ofstream(docs + "/English/online/page.htm") << "x";
  ZEMSettingRepository::ResetForTests();
  ZEMHelpIdToURL::ResetForTests();
  ::setenv("ZEMDocView", Replace(path, "@", docs).c_str(), 1);

  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t from = line.find_first_not_of(" \t");
    if (from == std::string::npos) continue;
    std::string key = line.substr(from, line.find_first_of(" \t=", from) - from);
    key = key.substr(0, key.find('\0'));
    ZEMUnicodeString* page = nullptr;
    ZEMHelpIdToURL::GetURL(page, ZEMUnicodeString::FromUTF8(key), "DocumentMap.Name");
    delete page;
    const std::string& frameset = ZEMHelpIdToURL::GetFramesetFileName();
    if (!frameset.empty()) {
      ZEM_FUZZ_CHECK(frameset.rfind(tmp + "/", 0) == 0);
      std::error_code ec;
      if (std::filesystem::exists(frameset, ec)) {
        std::ifstream in(frameset, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ZEM_FUZZ_CHECK(Quotes(bytes) == templateQuotes);
      }
    }
    for (ZEMHelpNotify* box : ZEMHelpNotify::GetShown()) ZEMCommandDeletion(box);
  }
  // Only the private folder and its frameset page under the scratch tmp.
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp, ec)) {
    const std::string name = entry.path().filename().string();
    ZEM_FUZZ_CHECK(entry.is_directory() ? name.rfind("ZEMApplicationFrame-", 0) == 0 : name.rfind("zemhlp", 0) == 0);
  }
  ZEMHelpIdToURL::RemoveHelpFramesetFiles();

  // The learning suite in a folder named by the path line's bytes.
  std::string name = path.substr(0, 120);
  std::replace(name.begin(), name.end(), '/', '_');
  if (name.empty() || name == "." || name == "..") name = "suite";
  const std::string suites = ZEMFuzzFreshDir("suites");
  const std::string suite = suites + "/" + name;
  std::filesystem::create_directories(suite + "/cbt/English/resources/msgcatalog", ec);
  if (ec) return 0;
  std::ofstream(suite + "/default.htm") << "x";
  {
    std::ofstream out(suite + "/cbt/English/resources/msgcatalog/CommonId2url.ZEMNls", std::ios::binary);
    out << text;
  }
  const std::string profile = ZEMFuzzFreshDir("profile");
  ::setenv("USERPROFILE", profile.c_str(), 1);
  ::setenv("KTR_Location", suite.c_str(), 1);
  ZEMSettingRepository::ResetForTests();
  ZEMMentorixLauncher::ResetForTests();
  ZEMMentorixLauncher* launcher = ZEMMentorixLauncher::getMentorixLauncher();
  for (const std::string& line : Lines(text)) {
    const std::size_t from = line.find_first_not_of(" \t");
    if (from == std::string::npos) continue;
    std::string key;
    if (line[from] == '"') {
      // A quoted key: its escapes taken as the character they escape.
      for (std::size_t i = from + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        key += line[i];
      }
    } else {
      key = line.substr(from, line.find_first_of(" \t=", from) - from);
    }
    launcher->Launch(ZEMUnicodeString::FromUTF8(key.substr(0, key.find('\0'))), 0);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(profile, ec)) {
    if (entry.is_directory()) continue;
    ZEM_FUZZ_CHECK(entry.path().parent_path().filename() == "KTRMentorix");
    std::ifstream in(entry.path(), std::ios::binary);
    CheckLauncherPage(std::string((std::istreambuf_iterator<char>(in)), {}));
  }
  ZEMMentorixLauncher::ResetForTests();
  return 0;
}
