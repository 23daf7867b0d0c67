/*
 * Counts how many shared libraries each named step of a run loads, and reports any forbidden
 * library already in the process. StartDllMeasure stores the names of the loaded libraries.
 * EndDllMeasure lists them again, counts the names that are new, appends the count to the output
 * folder and compares it with a reference file in the input folder. The snapshot and the mode are
 * shared static state without locking, so each step needs its own Start before its End.
 * Measurement needs a development stage and a non-empty mode.
 */
#include "ZEMAfrDllMeasure.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMEnvironment.h"

namespace {
constexpr const char* kMeasureFile = "ZEMAfrDllMeasure.txt";
constexpr const char* kRegressionsFile = "ZEMAfrDllRegressions.txt";
constexpr const char* kEnhancementsFile = "ZEMAfrDllEnhancements.txt";
constexpr std::size_t kOutputLineLimit = 300;
constexpr std::size_t kReferenceLineLimit = 400;

bool Enabled() { return ZEMDevelopmentStage() && !ZEMGetEnv("ReplayPurify"); }

// The module name of a loaded file: "/x/libFoo.so.1" gives "Foo".
std::string ModuleName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (path.substr(0, 3) == "lib") path.remove_prefix(3);
  const std::size_t so = path.find(".so");
  if (so != std::string_view::npos) path = path.substr(0, so);
  return std::string(path);
}

// The libraries the dynamic loader has loaded, in its order.
std::vector<std::string> LoadedLibraries() {
  // Paths are reduced to module names, so directory and version suffix play no part in later
  // comparisons.
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        // The main program is reported with an empty name and is not a library, so it is skipped.
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(data)->push_back(ModuleName(info->dlpi_name));
        // A nonzero result would stop the iteration at this library.
        return 0;
      },
      &names);
  return names;
}

// The measurement mode, fixed at first use.
std::string& Mode() {
  // The value is copied once, so later changes to the environment variable don't reach this
  // process; EndDllMeasure has to change the string itself.
  static std::string mode = ZEMGetEnv("ZEMAfrDllMeasure") ? ZEMGetEnv("ZEMAfrDllMeasure") : "";
  return mode;
}

bool MeasureOn() { return !Mode().empty() && Enabled(); }

// An empty optional means that no step is open, which differs from a snapshot holding no
// libraries.
std::optional<std::vector<std::string>>& Snapshot() {
  static std::optional<std::vector<std::string>> snapshot;
  return snapshot;
}

// Never through a link: the folders may be shared.
bool WriteFile(const std::string& path, std::string_view text, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(path.c_str(), flags, 0600);
  if (fd < 0) return false;
  bool ok = true;
  // write may accept only part of the text, so the loop goes on with the rest. On failure, what
  // was already written stays in the file.
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written <= 0) {
      ok = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  ::close(fd);
  return ok;
}

// Lines of a file, each cut to limit characters.
std::vector<std::string> ReadLines(const std::string& path, std::size_t limit) {
  std::vector<std::string> lines;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // A file that can't be opened gives the same empty list as an empty file.
  if (fd < 0) return lines;
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // The part beyond the limit is dropped, not carried into another entry. A final newline adds
    // no empty line.
    lines.push_back(text.substr(start, std::min(end - start, limit)));
    start = end + 1;
  }
  return lines;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The name field of a measurement line: after the indentation, before the
// first blank.
std::string NameField(std::string_view line) {
  std::string trimmed = Trim(line);
  const std::size_t blank = trimmed.find(' ');
  return blank == std::string::npos ? trimmed : trimmed.substr(0, blank);
}
}  // namespace

const ZEMListValZEMString& ZEMAfrForbiddenLibraries() {
  static const ZEMListValZEMString names{ZEMString("ZEMMmrSolidModeler"), ZEMString("ZEMMmrFeatureModeler"),
                                         ZEMString("ZEMDftDrafting"), ZEMString("ZEMDftGenerativeViews"),
                                         ZEMString("ZEMAnnAnnotations")};
  return names;
}

// Returns 0 at the first forbidden library found, and 1 if there is none or the check is disabled.
// The list must hold bare module names, without "lib" or ".so".
int CheckForbiddenLibraries(const ZEMListValZEMString& forbidden) {
  if (!Enabled()) return 1;
  for (const std::string& loaded : LoadedLibraries())
    if (forbidden.Locate(ZEMString(loaded))) {
      std::printf("ApplicationFrame ERROR : The dynamic library %s should not be loaded at this time.\n",
                  loaded.c_str());
      std::fflush(stdout);
      return 0;
    }
  return 1;
}

// An empty result means no usable folder, and callers then skip the output files. A folder given
// by VBL_VDT_OUT is returned as it stands, without the checks below.
std::string ZEMAfrDllMeasureOutputDirectory() {
  if (const char* out = ZEMGetEnv("VBL_VDT_OUT")) return out;
  const char* tmp = ZEMGetEnv("TMPDIR");
  const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/ZEMAfrDllMeasure-" + std::to_string(::getuid());
  // An existing folder is acceptable here because its type, owner and permissions are checked
  // next; lstat makes a link fail the directory test.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
  struct stat info {};
  // A folder someone else made, or made open to others, is not used.
  if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
      (info.st_mode & 077) != 0)
    return "";
  return dir;
}

void StartDllMeasure() {
  if (!MeasureOn()) return;
  Snapshot() = LoadedLibraries();
}

void EndDllMeasure(int level, const ZEMString& name) {
  if (!MeasureOn()) return;
  const std::string out = ZEMAfrDllMeasureOutputDirectory();
  const char* in = ZEMGetEnv("VBL_VDT_IN");
  // 1. A new series empties the results, where each is written.
  if (Mode() == "1") {
    // Emptying all three files keeps results of an earlier series from counting as steps already
    // done.
    if (!out.empty())
      for (const char* file : {kMeasureFile, kRegressionsFile, kEnhancementsFile}) WriteFile(out + "/" + file, "", false);
    // The measurement file in the input folder is the reference, so it is left alone.
    if (in)
      for (const char* file : {kRegressionsFile, kEnhancementsFile}) WriteFile(std::string(in) + "/" + file, "", false);
    // Mode 2 makes later steps append instead of emptying the files again. The environment
    // variable passes this on to child processes started afterwards.
    Mode() = "2";
    ::setenv("ZEMAfrDllMeasure", "2", 1);
  }
  // Nothing to measure without a snapshot.
  if (!Snapshot()) return;
  const std::string step = name.ConvertToChar();
  // 3. Each step once per output file.
  if (!out.empty())
    for (const std::string& line : ReadLines(out + "/" + kMeasureFile, kOutputLineLimit))
      if (NameField(line) == step) {
        std::printf("%s deja traite\n", step.c_str());
        std::fflush(stdout);
        return;
      }
  // 4. The libraries loaded since the snapshot.
  const std::vector<std::string> now = LoadedLibraries();
  // With A and B in the snapshot and A, B, C and D loaded now, added is 2 and total is 4.
  // Libraries unloaded since then don't lower the count.
  int added = 0;
  for (const std::string& library : now)
    if (std::find(Snapshot()->begin(), Snapshot()->end(), library) == Snapshot()->end()) ++added;
  const int total = static_cast<int>(now.size());
  // The step and its count into the output file.
  if (!out.empty()) {
    // Levels outside 0 to 2 are clamped, so level 5 indents by four spaces. NameField ignores this
    // indentation when looking for finished steps.
    const std::string indent(static_cast<std::size_t>(2 * std::clamp(level, 0, 2)), ' ');
    WriteFile(out + "/" + kMeasureFile, indent + step + " " + std::to_string(added) + "\n", true);
  }
  std::printf("courant : %s %d %d\n", step.c_str(), total, added);
  // 6. Against the reference.
  if (in) {
    for (const std::string& raw : ReadLines(std::string(in) + "/" + kMeasureFile, kReferenceLineLimit)) {
      std::printf("line=%s\n", raw.c_str());
      const std::string line = Trim(raw);
      const std::size_t blank = line.find(' ');
      // A line without a blank has no count to compare.
      if (blank == std::string::npos) continue;
      const std::string field = line.substr(0, blank);
      const std::string value = Trim(std::string_view(line).substr(blank + 1));
      std::printf("name=%s, line=%s\n", field.c_str(), value.c_str());
      if (field != step) continue;
      // Text that isn't a number reads as 0. Clamping before the cast keeps a huge value from
      // being mangled in the narrowing to int.
      const int reference =
          static_cast<int>(std::clamp<long>(std::strtol(value.c_str(), nullptr, 10), -1000000, 1000000));
      std::printf("reference : %s %d\n", step.c_str(), reference);
      // Only the difference is recorded: 5 added against a reference of 3 writes 2 to the
      // regressions, 1 against 3 writes 2 to the enhancements, and equal counts write nothing.
      if (added > reference)
        WriteFile(std::string(in) + "/" + kRegressionsFile, step + " " + std::to_string(added - reference) + "\n", true);
      else if (added < reference)
        WriteFile(std::string(in) + "/" + kEnhancementsFile, step + " " + std::to_string(reference - added) + "\n",
                  true);
      // The first reference line for the step decides; later duplicates are ignored.
      break;
    }
  }
  std::fflush(stdout);
  // A new snapshot for the next step.
  Snapshot().reset();
}
