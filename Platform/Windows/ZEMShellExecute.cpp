/*
 * Turns a requested document into a target for the user's browser and starts xdg-open on it.
 * ShellExecuteW offers the request to the recorder first, if one is set, and otherwise lets
 * ZEMOpenableTarget choose between a web address and a local page.
 */
#include "ZEMShellExecute.h"

#include <climits>
#include <cstdlib>
#include <strings.h>

#include "ZEMFile.h"
#include "ZEMStartProcess.h"
#include "ZEMUnicodeString.h"

namespace {
ZEMShellExecuteRecorder& Recorder() {
  static ZEMShellExecuteRecorder recorder;
  return recorder;
}

bool HasPrefixNoCase(const std::string& text, const char* prefix) {
  return ::strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

bool EndsWithNoCase(const std::string& text, const char* suffix) {
  const std::size_t n = std::char_traits<char>::length(suffix);
  return text.size() >= n && ::strcasecmp(text.c_str() + text.size() - n, suffix) == 0;
}
}  // namespace

std::string ZEMOpenableTarget(const std::string& text) {
  if (text.empty() || text.find_first_of("\n\r") != std::string::npos) return "";
  if (HasPrefixNoCase(text, "http://") || HasPrefixNoCase(text, "https://") || HasPrefixNoCase(text, "ftp://"))
    return text;
  std::string path = text;
  if (HasPrefixNoCase(path, "file://")) path.erase(0, 7);
  else if (path.find("://") != std::string::npos) return "";
  path = ZEMNativePath(path);
  char resolved[PATH_MAX];
  // Fails for a missing path and follows links, so the checks below judge the link's end:
  // page.html linked to run.sh resolves to run.sh and is refused.
  if (!::realpath(path.c_str(), resolved)) return "";
  const std::string real(resolved);
  if (!ZEMIsRegularFile(real) || !(EndsWithNoCase(real, ".htm") || EndsWithNoCase(real, ".html"))) return "";
  return real;
}

HINSTANCE ShellExecuteW(HWND, const char16_t* verb, const char16_t* file, const char16_t*, const char16_t*, int) {
  const std::u16string v = verb ? verb : u"", f = file ? file : u"";
  // Comes before the checks, so the recorder also sees other verbs and refused targets.
  if (Recorder()) return Recorder()(v, f);
  if (v != u"open") return 31;
  const std::string target = ZEMOpenableTarget(ZEMUnicodeString(f).ToUTF8());
  if (target.empty()) return 5;
  return ZEMStartProcess({"xdg-open", target}, true) == 0 ? 42 : 31;
}

ZEMShellExecuteRecorder ZEMSetShellExecuteRecorder(ZEMShellExecuteRecorder recorder) {
  ZEMShellExecuteRecorder previous = std::move(Recorder());
  Recorder() = std::move(recorder);
  return previous;
}
