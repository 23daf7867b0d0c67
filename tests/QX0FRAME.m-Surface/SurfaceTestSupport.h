#pragma once
// Runs a program with extra environment entries, its input from a text and
// its two outputs kept apart, for the tests that look at what a process
// writes where.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ZEMTestSupport.h"

struct SurfaceOutcome {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string SurfaceQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline SurfaceOutcome SurfaceRun(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, const std::string& input = "") {
  ZEMScopedTempDir io("zem-surface-io");
  ZEMWriteTestFile(io / "in", input);
  std::string command = "env";
  for (const std::string& entry : env) command += " " + SurfaceQuoted(entry);
  command += " " + SurfaceQuoted(program);
  for (const std::string& arg : args) command += " " + SurfaceQuoted(arg);
  command += " <" + SurfaceQuoted(io / "in") + " >" + SurfaceQuoted(io / "out") + " 2>" + SurfaceQuoted(io / "err");
  const int status = std::system(command.c_str());
  SurfaceOutcome outcome;
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.out = ZEMReadTestFile(io / "out");
  outcome.err = ZEMReadTestFile(io / "err");
  return outcome;
}

// The lines of text that keep(line) holds for, in order.
template <class Keep>
std::vector<std::string> SurfaceLinesWhere(const std::string& text, Keep keep) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (keep(line)) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The lines of text that begin with prefix, in order.
inline std::vector<std::string> SurfaceLines(const std::string& text, const std::string& prefix) {
  return SurfaceLinesWhere(text, [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
}

// The lines of text that hold part anywhere, in order.
inline std::vector<std::string> SurfaceLinesHolding(const std::string& text, const std::string& part) {
  return SurfaceLinesWhere(text, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

#if defined(ZEM_ORVIX_PATH) && defined(ZEM_INSTALLED_RESOURCES)
// orvix on the console, its input from a text, with a module folder whose
// one dictionary lists the feature modules given, and settings of its own.
class SurfaceOrvix {
public:
  explicit SurfaceOrvix(const std::string& name)
      : modules_("zem-" + name + "-modules"), settings_("zem-" + name + "-settings") {}
  SurfaceOutcome Run(const std::string& dictionary, const std::string& moduleLines, const std::string& input) const {
    ZEMWriteTestFile(modules_ / dictionary, moduleLines);
    return SurfaceRun(ZEM_ORVIX_PATH, {},
                      {"ZEM_MODULE_PATH=" + modules_.path(), "ZEM_SETTINGS_DIR=" + settings_.path(),
                       "ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES, "ZEM_DISPLAY=console", "ZEM_TRACE="},
                      input);
  }
  // A file of its settings folder.
  std::string Settings(std::string_view name) const { return settings_ / name; }

private:
  ZEMScopedTempDir modules_;
  ZEMScopedTempDir settings_;
};
#endif

// This test program again, running only the child test named, with
// ZEM_SURFACE_CHILD set.
inline SurfaceOutcome SurfaceRunChild(const std::string& test, std::vector<std::string> env) {
  env.push_back("ZEM_SURFACE_CHILD=1");
  char self[4096] = {};
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  return SurfaceRun(length > 0 ? std::string(self, length) : std::string(), {"--gtest_filter=" + test}, env);
}

// In a child test: skipped unless run by SurfaceRunChild.
#define SURFACE_CHILD_ONLY() \
  if (!std::getenv("ZEM_SURFACE_CHILD")) GTEST_SKIP() << "runs as the child of another test"
