#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"
#include "ZEMUnicodeString.h"

// Typed user settings. A repository obtained by name (GetRepository) is one
// file of the settings folder and belongs to the platform; a default-built
// repository is a plain value, used as the value of another repository's key
// ("Titles" inside "FrameGeneral").
//
// Value types, as IsPresent names them:
//   "int"                  one or more 32-bit integers
//   "double"               one or more doubles
//   "ZEMString"            one or more 8-bit strings
//   "ZEMUnicodeString"     a Unicode string
//   "ZEMSettingRepository" a nested repository
//   any other class name   the marshalled bytes of an object of that class
// A single value and an array of the same type are the same type: reading one
// value from an array answers its first element.
class ZEMCallbackManager;

// A repository obtained by name tells each change of its values: every
// write or removal dispatches Repository_Modified() on its callback manager
// with a ZEMSettingNotif whose text is the key followed by a tab.
class ExportedByZEMSystem ZEMSettingRepository {
public:
  ZEMSettingRepository();
  // Copies carry the values only; they are never bound to a file.
  ZEMSettingRepository(const ZEMSettingRepository& other);
  ZEMSettingRepository& operator=(const ZEMSettingRepository& other);
  ZEMSettingRepository(ZEMSettingRepository&& other);
  ZEMSettingRepository& operator=(ZEMSettingRepository&& other);
  ~ZEMSettingRepository();

  // The repository of that name, loaded from its file at the first call and
  // kept for the process. Null only for an unusable name (empty, a path, a
  // leading '.').
  static ZEMSettingRepository* GetRepository(const char* name);
  // The repository when it is already open or its file exists, else null.
  static ZEMSettingRepository* FindRepository(const char* name);
  // Forgets every open repository (unsaved changes are lost), the mode and
  // the failed saves.
  static void ResetForTests();
  // Called by ResetForTests, so that what was read from the settings is
  // forgotten with them.
  static void AddResetListener(void (*listener)());
  // The values of every open repository, by name. RestoreForTests gives each
  // open repository those values again (none when it was not open then) in
  // place, so that the pointers held to it stay good, and forgets the failed
  // saves; what callers read from them before is theirs to read again. For
  // a host that keeps one application from session to session.
  using SavedValues = std::vector<std::pair<std::string, ZEMSettingRepository>>;
  static SavedValues SaveValuesForTests();
  static void RestoreForTests(const SavedValues& saved);

  // 'a' when the application was started with "-admin", 'u' otherwise.
  static char GetMode();
  static void SetAdminMode(bool admin);
  // Looks for the option "admin" among the arguments: "-" or "/" and the
  // name in any case.
  static void SetCommandLine(int argc, const char* const* argv);

  // A save of a repository file that failed: the repository, its file and why.
  struct SaveFailure {
    std::string name;
    std::string path;
    std::string reason;
  };
  using SaveFailureReporter = std::function<void(const SaveFailure&)>;
  // Told of the first failed save of each repository in a session; the
  // default writes DescribeSaveFailure on standard error. Null restores the
  // default. Answers the previous reporter.
  static SaveFailureReporter SetSaveFailureReporter(SaveFailureReporter reporter);
  static std::string DescribeSaveFailure(const SaveFailure& failure);
  // The repositories whose last save failed (what they hold is not on disk),
  // in name order.
  static std::vector<std::string> GetUnsavedRepositories();

  // ZEM_SETTINGS_DIR, else $XDG_CONFIG_HOME/Orvix, else ~/.config/Orvix.
  static std::string GetSettingsDirectory();
  // The file of the repository named name in the current settings folder.
  static std::string GetRepositoryPath(const char* name);

  // The name of the event of a change of the values.
  static const char* Repository_Modified();
  // The publisher of Repository_Modified (sender: the repository), made on
  // first call; null for a plain value. Copies have none.
  ZEMCallbackManager* GetCallbackManager();
  // Dispatches Repository_Modified with text (the changed keys, each
  // followed by a tab), when someone listens.
  void NotifyModified(const std::string& text);

  const ZEMString& GetName() const { return _name; }  // null for a plain value
  const std::string& GetFilePath() const { return _path; }  // empty for a plain value

  // 1 when key holds a value of that type (any type when typeName is null), else 0.
  int IsPresent(const char* key, const char* typeName = nullptr) const;
  // The type name of the key's value, null string when absent.
  ZEMString GetTypeName(const char* key) const;

  // Reads answer S_OK, or E_FAIL and leave the out value untouched when the
  // key is missing or holds another type.
  HRESULT ReadSetting(const char* key, int& value) const;
  HRESULT ReadSetting(const char* key, std::vector<int>& values) const;
  HRESULT ReadSetting(const char* key, double& value) const;
  HRESULT ReadSetting(const char* key, std::vector<double>& values) const;
  HRESULT ReadSetting(const char* key, ZEMString& value) const;
  HRESULT ReadSetting(const char* key, std::vector<ZEMString>& values) const;
  HRESULT ReadSetting(const char* key, ZEMUnicodeString& value) const;
  HRESULT ReadSetting(const char* key, ZEMSettingRepository& nested) const;  // replaces nested's values
  // Bytes of a marshalled object; className must be the class it was written with.
  HRESULT ReadMarshalled(const char* key, const char* className, std::vector<std::uint8_t>& bytes) const;

  // Writes replace the key's value (keeping its place in the key order).
  // They answer E_POINTER for a null key.
  HRESULT WriteSetting(const char* key, int value);
  HRESULT WriteSetting(const char* key, const std::vector<int>& values);
  HRESULT WriteSetting(const char* key, double value);
  HRESULT WriteSetting(const char* key, const std::vector<double>& values);
  HRESULT WriteSetting(const char* key, const ZEMString& value);
  HRESULT WriteSetting(const char* key, const char* value) { return WriteSetting(key, ZEMString(value)); }
  HRESULT WriteSetting(const char* key, const std::vector<ZEMString>& values);
  HRESULT WriteSetting(const char* key, const ZEMUnicodeString& value);
  HRESULT WriteSetting(const char* key, const ZEMSettingRepository& nested);
  // E_INVALIDARG for an empty class name or one of the built-in type names.
  HRESULT WriteMarshalled(const char* key, const char* className, const std::vector<std::uint8_t>& bytes);

  // S_OK when removed, S_FALSE when there was no such key.
  HRESULT RemoveSetting(const char* key);
  void RemoveAll();
  std::vector<ZEMString> ListKeys() const;  // in the order they were first written
  int GetSize() const;

  // Writes the file atomically. E_FAIL for a plain value, for a failed write
  // (the old file then stays as it was), or while an unreadable file that
  // could not be moved aside still sits at the path; a failure of a
  // repository file is told to the save failure reporter.
  HRESULT SaveRepository();

  // Before replacing what the file holds by a layout of its own, a reader
  // keeps a copy of the file beside it, named the way an unreadable file is
  // moved aside: "<name>.<tag>-<n>" with the first free n. The file itself
  // stays. S_OK with the copy's path in keptAs, S_FALSE when there is no
  // file, E_FAIL when no copy could be made.
  HRESULT KeepFileCopyAside(const char* tag, std::string* keptAs = nullptr) const;

  // The file text of the values (what SaveRepository writes).
  std::string Serialize() const;
  // Replaces the values by those of a file text. E_FAIL when anything in it
  // could not be parsed; the entries that parsed are kept all the same.
  HRESULT Parse(std::string_view text);

private:
  ZEMSettingRepository(const char* name, std::string path);
  void Load();
  HRESULT WriteFile(std::string& reason);
  HRESULT Modified(HRESULT hr, const char* key);

  struct Impl;
  std::unique_ptr<Impl> _impl;
  ZEMString _name;
  std::string _path;
  bool _fileProtected = false;
  ZEMCallbackManager* _manager = nullptr;
};
