// "orvix -batch -e FileExit" from process start to exit, with 0, 10 and
// 100 workshops registered by modules the host loads from its dictionary;
// and "orvix -e FileExit", which also asks for the favourites.
// Each iteration is one child process; look at the median.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string Orvix() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "orvix").string();
}

// orvix with these words, its output dropped, from start to exit.
void RunOrvix(benchmark::State& state, std::vector<std::string> words) {
  const int workshops = static_cast<int>(state.range(0));
  const std::string orvix = Orvix();
  char pattern[] = "/tmp/zem-bench-XXXXXX";
  if (!::mkdtemp(pattern)) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string dir = pattern;
  std::filesystem::create_directory(dir + "/settings");
  if (workshops > 0) std::ofstream(dir + "/Bench.ZEMDic") << "ZEMBenchWorkshops" << workshops << "\n";
  std::vector<std::string> env{"ZEM_SETTINGS_DIR=" + dir + "/settings", "ZEM_MODULE_PATH=" + dir};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("ZEM_SETTINGS_DIR=", 0) && entry.rfind("ZEM_MODULE_PATH=", 0)) env.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  words.insert(words.begin(), orvix);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, orvix.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("orvix could not be started");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("orvix failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(dir);
}
void BM_OrvixBatchExit(benchmark::State& state) { RunOrvix(state, {"-batch", "-e", "FileExit"}); }
BENCHMARK(BM_OrvixBatchExit)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// An interactive first start: a new document, the favourites and their
// panel (fresh settings at each run would be the first start; the settings
// of the first run stay, as for a user who keeps the panel).
void BM_OrvixInteractiveExit(benchmark::State& state) { RunOrvix(state, {"-e", "FileExit"}); }
BENCHMARK(BM_OrvixInteractiveExit)
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
