// The 3D mouse configuration read from and written to "VRButtonCustomize"
// (1 driver x 2 configurations x 32 maps, and 4 x 10 x 32), beside the
// settings repository reading and writing as many plain keys; and one
// reload of the button dispatcher.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMEventLoop.h"
#include "ZEMSettingRepository.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonDispatcher.h"
#include "ZEMVRManager.h"

namespace {

// The settings of the benchmarks go to a folder of their own.
void UseOwnSettingsFolder() {
  // The static runs the lambda once per process, so the benchmarks here share one folder. Each of
  // them calls this before it touches a repository.
  static const bool done = [] {
    // mkdtemp writes the final name over the X characters, so this must be a writable array. If it
    // fails, the environment is left as it was.
    char pattern[] = "/tmp/zem-bench-vr-XXXXXX";
    if (::mkdtemp(pattern)) ::setenv("ZEM_SETTINGS_DIR", pattern, 1);
    return true;
  }();
  (void)done;
}

// Gives BUTTON1_EVENT for 1. The longest int needs 24 characters with the terminator, so the
// buffer cannot cut a name short, even with 100,000 maps.
ZEMString Event(int button) {
  char name[32];
  std::snprintf(name, sizeof name, "BUTTON%d_EVENT", button);
  return ZEMString(name);
}

// Builds the configuration in memory only; callers write it out. The first driver is SpaceDaemon
// and the next ones are Driver2, Driver3 and so on.
ZEMVRButtonConfiguration Make(int drivers, int configs, int maps) {
  ZEMVRButtonConfiguration configuration;
  for (int i = 1; i <= drivers; ++i) {
    const ZEMString name(i == 1 ? std::string("SpaceDaemon") : "Driver" + std::to_string(i));
    configuration.SetDefaultDriver(name, 0);
    for (int j = 1; j <= configs; ++j) {
      // Skipped for the first round, which fills the configuration already there once the driver
      // is set.
      if (j > 1) configuration.AddDefaultConfiguration(name, 0, ZEMUnicodeString(u"More"));
      for (const ZEMString& event : configuration.GetEventNames(name)) configuration.SetMapping(name, event, ZEMString(""), 0);
      // Button 1 gets HeaderBUTTON1_EVENT, and the last argument runs through 1, 2, 0 as k grows,
      // so the maps are not all alike.
      for (int k = 1; k <= maps; ++k) configuration.SetMapping(name, Event(k), ZEMString("Header") + Event(k), k % 3);
    }
  }
  return configuration;
}

// As many keys as the configuration writes.
int KeyCount(int drivers, int configs, int maps) { return 2 + drivers * (4 + configs * (2 + maps * 4)); }

// The order is drivers, configurations, maps; the benchmarks and PlainNames read them as range 0,
// 1 and 2.
void Args(benchmark::internal::Benchmark* b) {
  b->Args({1, 2, 32});
  b->Args({4, 10, 32});
}

void BM_VRWriteSettings(benchmark::State& state) {
  UseOwnSettingsFolder();
  ZEMVRButtonConfiguration configuration = Make(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                                static_cast<int>(state.range(2)));
  for (auto _ : state) benchmark::DoNotOptimize(configuration.WriteSettings());
}
BENCHMARK(BM_VRWriteSettings)->Apply(Args);

void BM_VRReadSettings(benchmark::State& state) {
  UseOwnSettingsFolder();
  Make(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)))
      .WriteSettings();
  for (auto _ : state) {
    // A new object per iteration, so that no read starts from maps an earlier one left; its
    // construction and destruction are timed as well.
    ZEMVRButtonConfiguration configuration;
    benchmark::DoNotOptimize(configuration.ReadSettings(0));
  }
}
BENCHMARK(BM_VRReadSettings)->Apply(Args);

// The older layout of one driver with n stored maps, migrated at the next
// read: the file kept aside, the new layout written and read. Items are maps.
void BM_VRMigrateOlderLayout(benchmark::State& state) {
  UseOwnSettingsFolder();
  const int maps = static_cast<int>(state.range(0));
  const std::string path = ZEMSettingRepository::GetRepositoryPath(ZEMVRButtonConfiguration::RepositoryName());
  // Cached repositories are dropped and this one is emptied, so that the text built below holds
  // the older layout alone.
  ZEMSettingRepository::ResetForTests();
  std::string older;
  {
    ZEMSettingRepository* r = ZEMSettingRepository::GetRepository(ZEMVRButtonConfiguration::RepositoryName());
    r->RemoveAll();
    r->WriteSetting("ActiveConfiguration", 1);
    r->WriteSetting("ConfigurationCount", 1);
    r->WriteSetting("Configuration1.DriverCount", 1);
    r->WriteSetting("Configuration1.Driver1.Name", ZEMString("SpaceDaemon"));
    r->WriteSetting("Configuration1.Driver1.Count", maps);
    for (int k = 1; k <= maps; ++k) {
      const std::string prefix = "Configuration1.Driver1.Map" + std::to_string(k) + ".";
      r->WriteSetting((prefix + "EventName").c_str(), Event(k));
      r->WriteSetting((prefix + "HeaderID").c_str(), ZEMString("Header") + Event(k));
    }
    // Only the text is kept. A migration replaces the file, so the loop writes this text back
    // before each read.
    older = r->Serialize();
  }
  // The name the migration gives the file it keeps: the repository path with its extension
  // replaced. It is deleted before each round, so that every migration finds the name free.
  const std::string aside = path.substr(0, path.rfind('.')) + ".replaced-1";
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, the repository object from the round before could answer the read in place of
    // the file written below.
    ZEMSettingRepository::ResetForTests();
    std::remove(aside.c_str());
    if (FILE* file = std::fopen(path.c_str(), "w")) {
      std::fwrite(older.data(), 1, older.size(), file);
      std::fclose(file);
    }
    state.ResumeTiming();
    ZEMVRButtonConfiguration configuration;
    configuration.ReadSettings(0);
    const ZEMVRDriverEntry* driver = configuration.GetDriver(1);
    const ZEMVRConfigEntry* config = driver ? driver->GetActive() : nullptr;
    // A migration that loses maps would look fast, so the count is compared on the active
    // configuration of the first driver.
    if (!config || static_cast<int>(config->Maps.size()) != maps) state.SkipWithError("maps lost");
  }
  std::remove(aside.c_str());
  state.SetItemsProcessed(state.iterations() * maps);
}
BENCHMARK(BM_VRMigrateOlderLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same number of plain int and string keys, named as long, in a
// repository of its own.
std::vector<std::string> PlainNames(const benchmark::State& state) {
  // Takes the same three arguments as the configuration runs, so both sides handle 266 or 5,218
  // keys.
  const int keys = KeyCount(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            static_cast<int>(state.range(2)));
  std::vector<std::string> names;
  for (int n = 0; n < keys; ++n) names.push_back("Plain" + std::to_string(n) + ".Config1.Map1.HeaderTitle");
  return names;
}

void WritePlain(ZEMSettingRepository* repository, const std::vector<std::string>& names) {
  for (std::size_t n = 0; n < names.size(); ++n) {
    // Odd positions hold ints and even ones strings. BM_PlainRepositoryRead picks the type by the
    // same test, so the two must change together.
    if (n % 2) repository->WriteSetting(names[n].c_str(), static_cast<int>(n));
    else repository->WriteSetting(names[n].c_str(), ZEMString("BUTTON1_EVENT"));
  }
}

void BM_PlainRepositoryWrite(benchmark::State& state) {
  UseOwnSettingsFolder();
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("BenchPlain");
  const std::vector<std::string> names = PlainNames(state);
  for (auto _ : state) {
    WritePlain(repository, names);
    // The save is timed along with the writes, as the counterpart of WriteSettings.
    benchmark::DoNotOptimize(repository->SaveRepository());
  }
}
BENCHMARK(BM_PlainRepositoryWrite)->Apply(Args);

void BM_PlainRepositoryRead(benchmark::State& state) {
  UseOwnSettingsFolder();
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("BenchPlainRead");
  const std::vector<std::string> names = PlainNames(state);
  // Filled once before the timing and not saved here, so the loop measures lookups in the
  // repository object.
  WritePlain(repository, names);
  const int keys = static_cast<int>(names.size());
  for (auto _ : state) {
    int value = 0;
    ZEMString text;
    for (int n = 0; n < keys; ++n) {
      if (n % 2) repository->ReadSetting(names[static_cast<std::size_t>(n)].c_str(), value);
      else repository->ReadSetting(names[static_cast<std::size_t>(n)].c_str(), text);
    }
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PlainRepositoryRead)->Apply(Args);

// Reads the settings again and installs the callbacks again (1 x 2 x 32).
void BM_DispatcherReload(benchmark::State& state) {
  UseOwnSettingsFolder();
  // The settings, the driver with its 32 events and the application are all in place before the
  // dispatcher is made, so that a reload has maps to install and a device to install them for.
  Make(1, 2, 32).WriteSettings();
  ZEMListValT<ZEMString> events;
  for (int button = 1; button <= 32; ++button) events.Append(Event(button));
  const int driver = ZEMVRManager::AddDeviceDriver(ZEMString("SpaceDaemon"), events);
  auto* application = new ZEMApplication();
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  // Done before the loop, so that work falling due by then is not counted as part of a reload.
  ZEMEventLoop::Get().AdvanceClock(1000);
  for (auto _ : state) benchmark::DoNotOptimize(dispatcher->Reload());
  // Taken down in the reverse order of the set-up: dispatcher, application, then driver. The loop
  // runs until idle in between, so that queued work ends while what it may use still exists.
  ZEMVRButtonDispatcher::Destroy();
  ZEMEventLoop::Get().RunUntilIdle();
  ZEMCommandDeletion(application);
  ZEMEventLoop::Get().RunUntilIdle();
  ZEMVRManager::RemoveDeviceDriver(driver);
}
BENCHMARK(BM_DispatcherReload);

}  // namespace
