#pragma once
// The module dictionaries of the host: every "<name>.ZEMDic" of a module
// folder lists modules to load at start, one bare name a line ("#" starts
// a comment, blanks around a name are ignored). Only regular files of at
// most kMaxSize bytes are read; anything else is refused without waiting
// on it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMResult.h"

class ZEMModuleDictionary {
public:
  static constexpr std::size_t kMaxSize = 1024 * 1024;
  // At most this many bytes of a refused line go into a message.
  static constexpr std::size_t kMaxShown = 64;

  // The dictionaries of a folder, in name order (none when it cannot be read).
  static std::vector<std::string> FindFiles(const std::string& folder);

  // The module names of a dictionary text, in order; each line that is not
  // a bare name goes to refused, as Shown gives it.
  static void Parse(std::string_view text, std::vector<std::string>& names, std::vector<std::string>& refused);

  // Parse of the file at path. E_FAIL and reason when it is no regular file
  // of at most kMaxSize bytes or cannot be read; names and refused are then
  // left empty.
  static HRESULT Read(const std::string& path, std::vector<std::string>& names, std::vector<std::string>& refused,
                      std::string& reason);

  // A line as a message may show it: at most kMaxShown bytes, bytes outside
  // printable ASCII as "?", "..." when shortened.
  static std::string Shown(std::string_view line);

  // Loads the modules that the readable dictionaries of the folder list,
  // telling nothing of those it cannot (the host reports them itself).
  static void LoadFolderQuietly(const std::string& folder);
};
