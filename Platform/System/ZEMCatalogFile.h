#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What message and resource catalogues share: where they are searched and
// how their text reads. Internal to the library.
//
// Text: one entry a line, `Key = "value";`. The key is a run of bytes
// without blanks, '=', '"' or ';', or a quoted string; the value is one or
// more adjacent quoted strings, joined. Quoted strings take C escapes. Blank
// lines and lines starting with "//" are ignored, and so is a "//" comment
// after the ';'. A line that does not read so is skipped.
struct ZEMCatalogFile {
  struct Result {
    std::unordered_map<std::string, std::string> entries;  // a later duplicate wins
    int malformedLines = 0;
    int firstMalformedLine = 0;  // 1-based
  };
  static Result Parse(std::string_view text);

  // The folders of ZEM_RESOURCE_PATH (':' or ';' separated), else the
  // installation's resources folder; then the module folders.
  static std::vector<std::string> SearchFolders();
  // ZEM_LANGUAGE when it is a usable folder name, else "English".
  static std::string Language();

  // The first candidate that reads; false when none does.
  static bool Load(const std::vector<std::string>& candidates, const char* kind, std::string& path, Result& result);
};
