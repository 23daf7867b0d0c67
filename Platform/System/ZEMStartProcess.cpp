/*
 * Starts a program through posix_spawn or posix_spawnp, unless a recorder is set, which then gets
 * the call and decides the answer.
 */
#include "ZEMStartProcess.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {
ZEMProcessStartRecorder& Recorder() {
  static ZEMProcessStartRecorder recorder;
  return recorder;
}
}  // namespace

int ZEMStartProcess(const std::vector<std::string>& argv, bool searchPath) {
  if (argv.empty() || argv[0].empty()) return -1;
  if (Recorder()) return Recorder()(argv, searchPath);
  // Children started earlier are not waited for; collect those that ended.
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  std::vector<char*> args;
  // The spawn calls want char* pointers closed by a null; these point into argv, which outlives
  // the call.
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // Both calls return an error number, 0 for success, rather than -1.
  const int failed = searchPath ? ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ)
                                : ::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
  return failed ? -1 : 0;
}

ZEMProcessStartRecorder ZEMSetProcessStartRecorder(ZEMProcessStartRecorder recorder) {
  // Handing the previous recorder back to this function restores it; an empty one brings real
  // starts back.
  ZEMProcessStartRecorder previous = std::move(Recorder());
  Recorder() = std::move(recorder);
  return previous;
}
