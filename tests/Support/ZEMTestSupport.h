#pragma once
// Shared test helpers: temporary folders, environment changes that undo
// themselves, and a fixture that isolates settings and catalogues.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ZEMFile.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"

// A fresh folder (mkdtemp), removed with everything in it at the end.
class ZEMScopedTempDir {
public:
  explicit ZEMScopedTempDir(std::string_view prefix = "zem-test") {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + std::string(prefix) + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data())) _path = buffer.data();
    else ADD_FAILURE() << "mkdtemp failed for " << pattern;
  }
  ~ZEMScopedTempDir() {
    if (_path.empty()) return;
    std::error_code ec;
    // Tests may leave read-only folders behind; make them removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec) && !it->is_symlink(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(_path, ec);
  }
  ZEMScopedTempDir(const ZEMScopedTempDir&) = delete;
  ZEMScopedTempDir& operator=(const ZEMScopedTempDir&) = delete;

  const std::string& path() const { return _path; }
  std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

private:
  std::string _path;
};

// Sets (or, with a null value, unsets) an environment variable and restores
// its former state at the end.
class ZEMScopedEnv {
public:
  ZEMScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ZEMScopedEnv(const char* name, const std::string& value) : ZEMScopedEnv(name, value.c_str()) {}
  ~ZEMScopedEnv() {
    if (_old) ::setenv(_name.c_str(), _old->c_str(), 1);
    else ::unsetenv(_name.c_str());
  }
  ZEMScopedEnv(const ZEMScopedEnv&) = delete;
  ZEMScopedEnv& operator=(const ZEMScopedEnv&) = delete;

private:
  std::string _name;
  std::optional<std::string> _old;
};

using ScopedTempDir = ZEMScopedTempDir;
using ScopedEnv = ZEMScopedEnv;

// Writes a whole file, creating its folder; fails the test when it cannot.
inline void ZEMWriteTestFile(const std::string& path, std::string_view text) {
  auto slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    ASSERT_TRUE(SUCCEEDED(ZEMCreateDirectory(path.substr(0, slash), 0700))) << path;
  }
  ASSERT_TRUE(SUCCEEDED(ZEMAtomicWriteFile(path, text))) << path;
}

inline std::string ZEMReadTestFile(const std::string& path) {
  std::string text;
  EXPECT_TRUE(SUCCEEDED(ZEMReadFile(path, text))) << path;
  return text;
}

// Runs a shell command line and answers what it wrote on stdout; its wait
// status goes to *status (-1 when the shell could not be started).
inline std::string ZEMRunShellCommand(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    if (status) *status = -1;
    return output;
  }
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int ended = ::pclose(pipe);
  if (status) *status = ended;
  return output;
}

// Runs body in a fresh process of the test binary started again for this
// test alone, for what a process reads once or keeps for good (a mode fixed
// at first use, a loaded library, a record never cleared). The test fails
// when a check in body fails there; body runs at most once a test.
template <class Body>
void ZEMRunInOwnProcess(Body body) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Every test gets its own settings folder and catalogue folder, the English
// language, no admin mode, and empty settings and catalogue caches.
class ZEMIsolatedTest : public ::testing::Test {
protected:
  ZEMIsolatedTest()
      : _settingsEnv("ZEM_SETTINGS_DIR", _settings.path()),
        _resourceEnv("ZEM_RESOURCE_PATH", _resources.path()),
        _languageEnv("ZEM_LANGUAGE", nullptr) {
    ResetPlatformCaches();
  }
  ~ZEMIsolatedTest() override { ResetPlatformCaches(); }

  static void ResetPlatformCaches() {
    ZEMSettingRepository::ResetForTests();
    ZEMMsgCatalog::ResetForTests();
    ZEMRscCatalog::ResetForTests();
  }

  const std::string& SettingsDir() const { return _settings.path(); }
  const std::string& ResourceDir() const { return _resources.path(); }

  // <resources>/msgcatalog/[<language>/]<name>.ZEMNls
  std::string WriteMsgCatalog(std::string_view name, std::string_view text, std::string_view language = {}) {
    std::string path = _resources.path() + "/msgcatalog/";
    if (!language.empty()) path += std::string(language) + "/";
    path += std::string(name) + ".ZEMNls";
    ZEMWriteTestFile(path, text);
    return path;
  }
  // <resources>/resources/<name>.ZEMRsc
  std::string WriteRscCatalog(std::string_view name, std::string_view text) {
    std::string path = _resources.path() + "/resources/" + std::string(name) + ".ZEMRsc";
    ZEMWriteTestFile(path, text);
    return path;
  }
  // The file of repository name, written as given (valid or not).
  std::string WriteSettingsFile(std::string_view name, std::string_view text) {
    std::string path = ZEMSettingRepository::GetRepositoryPath(std::string(name).c_str());
    EXPECT_FALSE(path.empty()) << name;
    if (!path.empty()) ZEMWriteTestFile(path, text);
    return path;
  }
  std::string SettingsFilePath(std::string_view name) const {
    return ZEMSettingRepository::GetRepositoryPath(std::string(name).c_str());
  }

private:
  ZEMScopedTempDir _settings{"zem-settings"};
  ZEMScopedTempDir _resources{"zem-resources"};
  ZEMScopedEnv _settingsEnv;
  ZEMScopedEnv _resourceEnv;
  ZEMScopedEnv _languageEnv;
};
