/*
 * Finds the dictionary files of a folder, reads each into lists of accepted and refused names, and
 * loads the accepted modules. LoadFolderQuietly drives the chain: FindFiles, then Read, which
 * fills a text for Parse, then one load a name.
 */
#include "ZEMModuleDictionary.h"

#include <dirent.h>

#include <algorithm>

#include "ZEMExternalObject.h"
#include "ZEMFile.h"

namespace {
constexpr std::string_view kSuffix = ".ZEMDic";

std::string_view Trimmed(std::string_view line) {
  // The comment is cut first, so blanks before it are trimmed as well: "  Part # note" gives
  // "Part". Without a "#" the whole line stays.
  line = line.substr(0, line.find('#'));
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

std::vector<std::string> ZEMModuleDictionary::FindFiles(const std::string& folder) {
  std::vector<std::string> files;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return files;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // Strictly longer: a file named just ".ZEMDic" has no name part and is left out.
    if (name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix)
      files.push_back(folder + "/" + std::string(name));
  }
  ::closedir(dir);
  // readdir promises no order; sorting makes the order of loading repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

void ZEMModuleDictionary::Parse(std::string_view text, std::vector<std::string>& names,
                                std::vector<std::string>& refused) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // The last line needs its own case: npos + 1 wraps to 0, and the same text would be parsed
    // forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty()) continue;
    const std::string name(line);
    // ZEMIsBareName sees a C string, which ends at the first null byte, so a name with one inside
    // is refused before it could pass on its first part.
    if (name.find('\0') == std::string::npos && ZEMIsBareName(name.c_str())) names.push_back(name);
    else refused.push_back(Shown(line));
  }
}

HRESULT ZEMModuleDictionary::Read(const std::string& path, std::vector<std::string>& names,
                                  std::vector<std::string>& refused, std::string& reason) {
  names.clear();
  refused.clear();
  std::string text;
  if (FAILED(ZEMReadFile(path, text, kMaxSize, &reason))) return E_FAIL;
  Parse(text, names, refused);
  return S_OK;
}

std::string ZEMModuleDictionary::Shown(std::string_view line) {
  std::string shown;
  for (std::size_t k = 0; k < line.size() && k < kMaxShown; ++k) {
    const unsigned char c = static_cast<unsigned char>(line[k]);
    shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  if (line.size() > kMaxShown) shown += "...";
  return shown;
}

void ZEMModuleDictionary::LoadFolderQuietly(const std::string& folder) {
  for (const std::string& file : FindFiles(folder)) {
    std::vector<std::string> names, refused;
    std::string reason;
    if (SUCCEEDED(Read(file, names, refused, reason)))
      for (const std::string& name : names) ZEMLoadModule(name.c_str());
  }
}
