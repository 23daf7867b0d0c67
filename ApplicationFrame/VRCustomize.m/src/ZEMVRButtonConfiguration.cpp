/*
 * Holds which command or driver function a device button triggers, per driver and per named
 * configuration, and keeps it in a setting repository. ReadSettings is the entry: it loads the
 * current layout, or first converts an older one or builds defaults, writes them and reads them
 * back. Queries and edits then work on _drivers in memory, and maps are looked up and changed in
 * the active configuration only; WriteSettings makes edits last. Callers number drivers and
 * configurations from 1, with 0 meaning none, while the containers count from 0.
 */
#include "ZEMVRButtonConfiguration.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMVRManager.h"

namespace {
// Any other stored number, 0 for a missing key included, makes ReadSettings rebuild and rewrite
// the layout. Raising it therefore sends stored version 3 layouts to Migrate or SetDefaults,
// neither of which reads their Driver1.Config1 keys.
constexpr int kFormatVersion = 3;
constexpr const char* kSpaceDriver = "SpaceDaemon";
// Room made ahead for the maps of a configuration; a stored count is not
// trusted beyond it.
constexpr int kMapsReserved = 64;

// Columns of the default maps, by model of the 3D mouse.
enum Column { kPilotFirst, kPilotSecond, kPilotPro, kModel50731, kModel4, kModel5And6, kOther, kColumns };

// Button b (from 1) in row b - 1: a header identifier, "fn N" for driver
// function N alone, "-" for no map.
constexpr std::array<std::array<std::string_view, kColumns>, 31> kDefaults{{
    {"Undo", "Shading", "fn 96", "fn 96", "Undo", "Reframe", "ShowButtonMapping"},
    {"Redo", "Nhr", "Reframe", "Reframe", "Redo", "fn 12", "Reframe"},
    {"TreeDisplay", "Fly", "TopView", "TopView", "TopView", "-", "TopView"},
    {"CompassDisplay", "Examine", "LeftView", "-", "LeftView", "-", "LeftView"},
    {"SwapHideShow", "SpaceFastZoomToggle", "RightView", "RightView", "RightView", "-", "RightView"},
    {"NormalViewHeader", "IsoView", "FrontView", "FrontView", "FrontView", "-", "FrontView"},
    {"TopView", "TopView", "BottomView", "-", "fn 78", "-", "BottomView"},
    {"LeftView", "LeftView", "BackView", "-", "fn 62", "-", "BackView"},
    {"RightView", "RightView", "RollRight", "RollRight", "fn 60", "-", "RollRight"},
    {"FrontView", "FrontView", "RollLeft", "-", "fn 61", "-", "RollLeft"},
    {"fn 78", "fn 78", "IsoView", "-", "Reframe", "-", "IsoView"},
    {"fn 62", "fn 62", "Iso2View", "-", "fn 58", "-", "Iso2View"},
    {"fn 60", "fn 60", "Fly", "Fly", "fn 17", "-", "Fly"},
    {"fn 61", "fn 61", "OpenProperty", "OpenProperty", "fn 16", "-", "OpenProperty"},
    {"Reframe", "Reframe", "Undo", "Undo", "fn 14", "-", "Undo"},
    {"ShowButtonMapping3Dx", "ShowButtonMapping3Dx", "Redo", "Redo", "-", "-", "Redo"},
    {"SpaceSensitivityIncrease", "SpaceSensitivityIncrease", "SpaceFastZoomToggle", "-", "-", "-", "SpaceFastZoomToggle"},
    {"SpaceSensitivityDecrease", "SpaceSensitivityDecrease", "Examine", "-", "-", "-", "Examine"},
    {"SpaceDominantToggle", "SpaceDominantToggle", "SwapHideShow", "-", "-", "-", "SwapHideShow"},
    {"SpaceRotationToggle", "SpaceRotationToggle", "Nhr", "-", "-", "-", "Nhr"},
    {"SpaceConfigNext3Dx", "SpaceConfigNext3Dx", "Shading", "-", "SpaceConfigNext3Dx", "SpaceConfigNext3Dx", "Shading"},
    {"-", "-", "NormalViewHeader", "-", "-", "-", "NormalViewHeader"},
    {"-", "-", "fn 78", "fn 78", "-", "-", "-"},
    {"-", "-", "fn 62", "fn 62", "-", "-", "-"},
    {"-", "-", "fn 60", "fn 60", "-", "-", "-"},
    {"-", "-", "fn 61", "fn 61", "-", "-", "-"},
    {"-", "-", "SpaceRotationToggle", "SpaceRotationToggle", "-", "-", "SpaceRotationToggle"},
    {"-", "-", "SpaceTranslationToggle", "-", "-", "-", "SpaceTranslationToggle"},
    {"-", "-", "SpaceDominantToggle", "-", "-", "-", "SpaceDominantToggle"},
    {"ShowButtonMapping3Dx", "ShowButtonMapping3Dx", "ShowButtonMapping3Dx", "ShowButtonMapping3Dx",
     "ShowButtonMapping3Dx", "ShowButtonMapping3Dx", "SpaceSensitivityIncrease"},
    {"Reframe", "Reframe", "Reframe", "Reframe", "Reframe", "Reframe", "SpaceSensitivityDecrease"},
}};

// Formats with fewer than three numbers are fine, as snprintf ignores surplus arguments. The
// longest format used here makes at most 64 characters from three ten-digit numbers, so the buffer
// holds it.
ZEMString Key(const char* format, int a, int b = 0, int c = 0) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return ZEMString(buffer);
}

// Button 3 gives BUTTON3_EVENT; stored maps and the dispatcher's lookups rely on this exact form.
ZEMString EventName(int button) { return Key("BUTTON%d_EVENT", button); }

ZEMUnicodeString DefaultConfigName() {
  return ZEMGetCatalogMessage("ZEMVRButtonFrame", "DefaultMenuItemTitle", ZEMUnicodeString());
}

// The title of the header as it is found now; empty when there is none.
ZEMUnicodeString HeaderTitle(const ZEMString& headerID) {
  ZEMCommandHeader* header = headerID.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(headerID, 0);
  return header ? header->GetTitle() : ZEMUnicodeString();
}

// The column of the table's maps for one configuration of a model.
ZEMVRConfigEntry DefaultConfig(Column column, const ZEMUnicodeString& name) {
  ZEMVRConfigEntry config(name);
  // Buttons count from 1 and rows from 0, so button 1 reads row 0. In column kPilotPro that cell
  // is fn 96, which gives function 96 with an empty header and title; in kPilotFirst it is Undo,
  // which gives that header and function 0.
  for (int button = 1; button <= static_cast<int>(kDefaults.size()); ++button) {
    const std::string_view cell = kDefaults[static_cast<std::size_t>(button - 1)][column];
    // No entry is made for a dash, so GetMapping answers with empty text and function 0 for that
    // button.
    if (cell == "-") continue;
    ZEMString headerID("");
    int functionID = 0;
    // The number starts after the three characters of the prefix; from_chars leaves functionID at
    // 0 if no digits follow.
    if (cell.starts_with("fn ")) std::from_chars(cell.data() + 3, cell.data() + cell.size(), functionID);
    else headerID = ZEMString(cell);
    config.Maps.emplace_back(EventName(button), headerID, HeaderTitle(headerID), functionID);
  }
  return config;
}

// Device 29 is not listed, because SetDefaultDriver gives it two columns itself. Unlisted models,
// 0 among them, take kOther.
Column ColumnOf(int deviceID) {
  switch (deviceID) {
    case 50729: return kPilotPro;
    case 50731: return kModel50731;
    case 4: return kModel4;
    case 5:
    case 6: return kModel5And6;
    default: return kOther;
  }
}

// Failure and a stored 0 look the same to the caller, so a missing count gives an empty list and a
// missing version never equals kFormatVersion.
int ReadInt(const ZEMSettingRepository& repository, const char* key) {
  int value = 0;
  if (FAILED(repository.ReadSetting(key, value))) value = 0;
  return value;
}
int ReadInt(const ZEMSettingRepository& repository, const ZEMString& key) {
  return ReadInt(repository, key.ConvertToChar());
}

ZEMString ReadText(const ZEMSettingRepository& repository, const char* key) {
  ZEMString value("");
  if (FAILED(repository.ReadSetting(key, value))) value = ZEMString("");
  return value;
}
ZEMString ReadText(const ZEMSettingRepository& repository, const ZEMString& key) {
  return ReadText(repository, key.ConvertToChar());
}

// Keys of one entry: a numbered prefix, then the field's name; made in
// place, since a read builds thousands of them.
class KeyBuilder {
public:
  // Sets the prefix that later With calls share, so the fields of one entry cost one formatting.
  // Started for driver 1 and configuration 2, the text is Driver1.Config2. and _prefix is 16; With
  // on Name then gives Driver1.Config2.Name.
  void Start(const char* format, int a, int b = 0, int c = 0) {
    const int n = std::snprintf(_text, sizeof _text, format, a, b, c);
    // snprintf returns the length it wanted, not what fitted, so the prefix is cut to 127 and the
    // terminator keeps its place; an error counts as an empty prefix.
    _prefix = n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof _text - 1);
  }
  // The returned pointer is to the shared buffer, and its text holds only until the next With or
  // Start. A field that does not fit is cut short.
  const char* With(const char* field) {
    const std::size_t length = std::min(std::strlen(field), sizeof _text - 1 - _prefix);
    std::memcpy(_text + _prefix, field, length);
    _text[_prefix + length] = '\0';
    return _text;
  }

private:
  char _text[128];
  std::size_t _prefix = 0;
};

// Stored counts are not trusted: a list ends at its first absent key.
bool Present(const ZEMSettingRepository& repository, const ZEMString& key) {
  return repository.IsPresent(key.ConvertToChar()) != 0;
}
}  // namespace

ZEMVRButtonConfiguration::ZEMVRButtonConfiguration() = default;

ZEMVRButtonConfiguration::ZEMVRButtonConfiguration(const ZEMVRButtonConfiguration&) = default;

ZEMVRButtonConfiguration& ZEMVRButtonConfiguration::operator=(const ZEMVRButtonConfiguration&) = default;

ZEMVRButtonConfiguration::~ZEMVRButtonConfiguration() = default;

// ---------------------------------------------------------------- settings

int ZEMVRButtonConfiguration::ReadSettings(int deviceID) {
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(RepositoryName());
  if (!repository) return 0;
  if (ReadInt(*repository, ZEMString("FileFormatVersion")) != kFormatVersion) {
    // The user's older layout is migrated whatever the device.
    if (repository->IsPresent("ActiveConfiguration", "int")) Migrate(deviceID);
    else SetDefaults(deviceID);
    // Nothing known yet (the 3D mouse driver not started): store nothing,
    // so that the defaults are built once the driver is there.
    if (_drivers.empty()) return 1;
    // The old file is set aside before WriteSettings saves over it, so the former layout is not
    // lost.
    repository->KeepFileCopyAside("replaced");
    WriteSettings();
  }
  ReadVersion3();
  return 1;
}

void ZEMVRButtonConfiguration::ReadVersion3() {
  const ZEMSettingRepository& repository = *ZEMSettingRepository::GetRepository(RepositoryName());
  _drivers.clear();
  KeyBuilder key;
  const int driverCount = ReadInt(repository, ZEMString("DriverCount"));
  for (int i = 1; i <= driverCount; ++i) {
    ZEMString name;
    key.Start("Driver%d.", i);
    if (FAILED(repository.ReadSetting(key.With("Name"), name))) break;
    // The driver's own fields are read before the loop over configurations, because key.Start
    // there replaces the driver's prefix.
    ZEMVRDriverEntry& driver = _drivers.emplace_back(name, ReadInt(repository, key.With("DevID")));
    const int configCount = ReadInt(repository, key.With("ConfigCount"));
    driver.ActiveConfig = ReadInt(repository, key.With("ActiveConfig"));
    for (int j = 1; j <= configCount; ++j) {
      ZEMUnicodeString configName;
      key.Start("Driver%d.Config%d.", i, j);
      if (FAILED(repository.ReadSetting(key.With("Name"), configName))) break;
      ZEMVRConfigEntry& config = driver.Configs.emplace_back(configName);
      const int mapCount = ReadInt(repository, key.With("Count"));
      // The clamp bounds only the memory taken ahead: a count of 500 reserves 64 and the list
      // still grows to what is present, while a negative count reserves none and the loop does not
      // run.
      config.Maps.reserve(static_cast<std::size_t>(std::clamp(mapCount, 0, kMapsReserved)));
      for (int k = 1; k <= mapCount; ++k) {
        key.Start("Driver%d.Config%d.Map%d.", i, j, k);
        ZEMString event;
        // Only the event name is required; the other three fields fall back to empty or 0, so a
        // partly stored map is still kept.
        if (FAILED(repository.ReadSetting(key.With("EventName"), event))) break;
        ZEMVRMapEntry& map = config.Maps.emplace_back();
        map.EventName = std::move(event);
        if (FAILED(repository.ReadSetting(key.With("HeaderID"), map.HeaderID))) map.HeaderID = ZEMString("");
        if (FAILED(repository.ReadSetting(key.With("HeaderTitle"), map.HeaderTitle))) map.HeaderTitle = ZEMUnicodeString();
        if (FAILED(repository.ReadSetting(key.With("FunctionID"), map.FunctionID))) map.FunctionID = 0;
      }
    }
  }
}

// Converts the older layout, where numbered configurations stood above the drivers. It is accepted
// only with exactly one configuration, that one active, and at least one driver; otherwise
// defaults are set and 0 is returned. This fills _drivers only, and ReadSettings stores the
// result.
int ZEMVRButtonConfiguration::Migrate(int deviceID) {
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(RepositoryName());
  if (!repository) return 0;
  _drivers.clear();
  const int driverCount = ReadInt(*repository, ZEMString("Configuration1.DriverCount"));
  if (ReadInt(*repository, ZEMString("ActiveConfiguration")) != 1 ||
      ReadInt(*repository, ZEMString("ConfigurationCount")) != 1 || driverCount < 1) {
    SetDefaults(deviceID);
    return 0;
  }
  const ZEMUnicodeString configName = DefaultConfigName();
  // The maps of each driver by event name, as SetMapping would find them,
  // so that a stored layout of many maps is not searched at each one; a
  // removed map is marked, and its configuration compacted at the end.
  struct Maps {
    std::unordered_map<std::string, std::size_t> at;
    std::vector<bool> removed;
  };
  // Keyed by position in _drivers; positions stay right because drivers are only appended during
  // the loop.
  std::unordered_map<std::size_t, Maps> byDriver;
  for (int j = 1; j <= driverCount; ++j) {
    const ZEMString nameKey = Key("Configuration%d.Driver%d.Name", 1, j);
    if (!Present(*repository, nameKey)) break;
    const ZEMString name = ReadText(*repository, nameKey);
    ZEMVRDriverEntry& driver = _drivers.emplace_back(name, name == kSpaceDriver ? deviceID : 0);
    driver.Configs.emplace_back(configName);
    driver.ActiveConfig = 1;
    const int mapCount = ReadInt(*repository, Key("Configuration%d.Driver%d.Count", 1, j));
    // A name read twice adds to the first driver of that name.
    const std::size_t target = static_cast<std::size_t>(FindDriver(name) - 1);
    for (int k = 1; k <= mapCount; ++k) {
      const ZEMString eventKey = Key("Configuration%d.Driver%d.Map%d.EventName", 1, j, k);
      if (!Present(*repository, eventKey)) break;
      const ZEMString event = ReadText(*repository, eventKey);
      const ZEMString headerID = ReadText(*repository, Key("Configuration%d.Driver%d.Map%d.HeaderID", 1, j, k));
      // Fetched anew for each map through target, which is an earlier driver than the one just
      // added when its name was repeated.
      ZEMVRConfigEntry* config = _drivers[target].GetActive();
      if (name.IsEmpty() || event.IsEmpty() || !config) continue;
      auto [entry, first] = byDriver.try_emplace(target);
      Maps& maps = entry->second;
      if (first) {
        for (std::size_t m = 0; m < config->Maps.size(); ++m) maps.at.try_emplace(config->Maps[m].EventName.str(), m);
        maps.removed.assign(config->Maps.size(), false);
      }
      const auto found = maps.at.find(event.str());
      // An empty header removes the event's map. Marking it instead of erasing keeps the indices
      // in at valid for later maps; if the same event comes again, it is appended as a new entry.
      if (headerID.IsEmpty()) {
        if (found != maps.at.end()) {
          maps.removed[found->second] = true;
          maps.at.erase(found);
        }
        continue;
      }
      // A repeated event overwrites the earlier entry in its place. No function number is read
      // from this layout, so FunctionID is 0.
      if (found != maps.at.end()) {
        ZEMVRMapEntry& map = config->Maps[found->second];
        map.HeaderID = headerID;
        map.HeaderTitle = HeaderTitle(headerID);
        map.FunctionID = 0;
        continue;
      }
      maps.at.emplace(event.str(), config->Maps.size());
      config->Maps.emplace_back(event, headerID, HeaderTitle(headerID), 0);
      maps.removed.push_back(false);
    }
  }
  for (auto& [target, maps] : byDriver) {
    std::vector<ZEMVRMapEntry>& kept = _drivers[target].GetActive()->Maps;
    // Kept maps slide down in order. With three maps and the second removed, entry 2 moves to slot
    // 1, next ends at 2 and resize drops the last. The test of next against m avoids moving an
    // entry onto itself.
    std::size_t next = 0;
    for (std::size_t m = 0; m < kept.size(); ++m)
      if (!maps.removed[m]) {
        if (next != m) kept[next] = std::move(kept[m]);
        ++next;
      }
    kept.resize(next);
  }
  return 1;
}

// Counts are written next to the entries they bound, since ReadVersion3 loops up to them: after a
// list shrinks from 5 to 3, an entry 4 still in the repository is not read.
int ZEMVRButtonConfiguration::WriteSettings() {
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(RepositoryName());
  if (!repository) return 0;
  ZEMSettingRepository& r = *repository;
  KeyBuilder key;
  r.WriteSetting("FileFormatVersion", kFormatVersion);
  r.WriteSetting("DriverCount", GetDriverCount());
  for (int i = 1; i <= GetDriverCount(); ++i) {
    const ZEMVRDriverEntry& driver = _drivers[static_cast<std::size_t>(i - 1)];
    key.Start("Driver%d.", i);
    r.WriteSetting(key.With("Name"), driver.Name);
    r.WriteSetting(key.With("DevID"), driver.DeviceID);
    r.WriteSetting(key.With("ActiveConfig"), driver.ActiveConfig);
    r.WriteSetting(key.With("ConfigCount"), driver.GetConfigCount());
    for (int j = 1; j <= driver.GetConfigCount(); ++j) {
      const ZEMVRConfigEntry& config = driver.Configs[static_cast<std::size_t>(j - 1)];
      key.Start("Driver%d.Config%d.", i, j);
      r.WriteSetting(key.With("Name"), config.Name);
      r.WriteSetting(key.With("Count"), static_cast<int>(config.Maps.size()));
      for (int k = 1; k <= static_cast<int>(config.Maps.size()); ++k) {
        const ZEMVRMapEntry& map = config.Maps[static_cast<std::size_t>(k - 1)];
        key.Start("Driver%d.Config%d.Map%d.", i, j, k);
        r.WriteSetting(key.With("EventName"), map.EventName);
        r.WriteSetting(key.With("HeaderID"), map.HeaderID);
        r.WriteSetting(key.With("HeaderTitle"), map.HeaderTitle);
        r.WriteSetting(key.With("FunctionID"), map.FunctionID);
      }
    }
  }
  // A save that failed is not a success.
  return SUCCEEDED(r.SaveRepository()) ? 1 : 0;
}

// ---------------------------------------------------------------- defaults

void ZEMVRButtonConfiguration::SetDefaults(int deviceID) {
  // If the manager does not list the 3D mouse driver, _drivers stays empty; ReadSettings takes
  // that as the sign to store nothing.
  _drivers.clear();
  ZEMVRManager manager;
  for (int id : manager.GetDeviceDriverList())
    if (manager.GetDeviceDriverName(id) == kSpaceDriver) {
      SetDefaultDriver(ZEMString(kSpaceDriver), deviceID);
      return;
    }
}

void ZEMVRButtonConfiguration::SetDefaultDriver(const ZEMString& driverName, int deviceID) {
  if (const int position = FindDriver(driverName)) _drivers.erase(_drivers.begin() + (position - 1));
  ZEMVRDriverEntry& driver = _drivers.emplace_back(driverName, 0);
  const ZEMUnicodeString name = DefaultConfigName();
  driver.ActiveConfig = 1;
  if (!(driverName == kSpaceDriver)) {
    driver.Configs.emplace_back(name);
    return;
  }
  driver.DeviceID = deviceID;
  if (deviceID == 29) {
    // The two columns become two configurations, of which the first is active; NextConfig switches
    // between them.
    driver.Configs.push_back(DefaultConfig(kPilotFirst, name + ZEMUnicodeString(u" 1")));
    driver.Configs.push_back(DefaultConfig(kPilotSecond, name + ZEMUnicodeString(u" 2")));
  } else {
    driver.Configs.push_back(DefaultConfig(ColumnOf(deviceID), name));
  }
}

void ZEMVRButtonConfiguration::AddDefaultConfiguration(const ZEMString& driverName, int deviceID,
                                                       const ZEMUnicodeString& name) {
  ZEMVRDriverEntry* driver = Driver(driverName);
  if (!driver) return;
  // Built in a separate object, because SetDefaultDriver would erase this driver with its
  // configurations and leave the driver pointer dangling.
  ZEMVRButtonConfiguration defaults;
  defaults.SetDefaultDriver(driverName, deviceID);
  if (defaults.GetDriverCount() != 1 || defaults._drivers.front().Configs.empty()) return;
  ZEMVRConfigEntry config = defaults._drivers.front().Configs.front();
  config.Name = name;
  driver->Configs.push_back(std::move(config));
  // The new configuration stands last, so the count is its number, and it becomes the active one.
  driver->ActiveConfig = driver->GetConfigCount();
}

// ---------------------------------------------------------------- drivers and configurations

const ZEMVRDriverEntry* ZEMVRButtonConfiguration::GetDriver(int position) const {
  // Position 0, FindDriver's answer for none, gives null here, which lets the const Driver pass it
  // straight on.
  if (position < 1 || position > GetDriverCount()) return nullptr;
  return &_drivers[static_cast<std::size_t>(position - 1)];
}

// Stored names may repeat: the first match wins, so a second driver of the same name is out of
// reach by name.
int ZEMVRButtonConfiguration::FindDriver(const ZEMString& name) const {
  for (int i = 1; i <= GetDriverCount(); ++i)
    if (_drivers[static_cast<std::size_t>(i - 1)].Name == name) return i;
  return 0;
}

ZEMVRDriverEntry* ZEMVRButtonConfiguration::Driver(const ZEMString& name) {
  const int position = FindDriver(name);
  return position ? &_drivers[static_cast<std::size_t>(position - 1)] : nullptr;
}

const ZEMVRDriverEntry* ZEMVRButtonConfiguration::Driver(const ZEMString& name) const { return GetDriver(FindDriver(name)); }

int ZEMVRButtonConfiguration::GetConfigCount(const ZEMString& name) const {
  const ZEMVRDriverEntry* driver = Driver(name);
  return driver ? driver->GetConfigCount() : 0;
}

int ZEMVRButtonConfiguration::GetActiveConfig(const ZEMString& name) const {
  const ZEMVRDriverEntry* driver = Driver(name);
  return driver ? driver->ActiveConfig : 0;
}

ZEMUnicodeString ZEMVRButtonConfiguration::GetConfigName(const ZEMString& name, int n) const {
  const ZEMVRDriverEntry* driver = Driver(name);
  if (!driver || n < 1 || n > driver->GetConfigCount()) return ZEMUnicodeString();
  return driver->Configs[static_cast<std::size_t>(n - 1)].Name;
}

int ZEMVRButtonConfiguration::SetActiveConfig(const ZEMString& name, int n) {
  ZEMVRDriverEntry* driver = Driver(name);
  if (!driver || n < 1 || n > driver->GetConfigCount()) return 0;
  driver->ActiveConfig = n;
  return n;
}

// With three configurations this goes 1, 2, 3 and back to 1; a driver without configurations is
// left as it is.
void ZEMVRButtonConfiguration::NextConfig(const ZEMString& name) {
  ZEMVRDriverEntry* driver = Driver(name);
  if (!driver || driver->Configs.empty()) return;
  const int count = driver->GetConfigCount();
  // A stored number out of range starts again from the first.
  driver->ActiveConfig = driver->ActiveConfig >= 1 && driver->ActiveConfig < count ? driver->ActiveConfig + 1 : 1;
}

void ZEMVRButtonConfiguration::PreviousConfig(const ZEMString& name) {
  ZEMVRDriverEntry* driver = Driver(name);
  if (!driver || driver->Configs.empty()) return;
  const int count = driver->GetConfigCount();
  // Wraps from 1 to the last; with three configurations a stored 0 or 7 also gives 3.
  driver->ActiveConfig = driver->ActiveConfig > 1 && driver->ActiveConfig <= count ? driver->ActiveConfig - 1 : count;
}

int ZEMVRButtonConfiguration::RenameConfig(const ZEMString& name, int n, const ZEMUnicodeString& newName) {
  ZEMVRDriverEntry* driver = Driver(name);
  if (!driver || n < 1 || n > driver->GetConfigCount()) return 0;
  driver->Configs[static_cast<std::size_t>(n - 1)].Name = newName;
  return 1;
}

int ZEMVRButtonConfiguration::DeleteConfig(const ZEMString& name, int n) {
  ZEMVRDriverEntry* driver = Driver(name);
  // Configuration 1 cannot be deleted, so a driver is not emptied and the step down below does not
  // end under 1. With 3 active, deleting 2 makes the number 2, the same configuration at its new
  // place; with 2 active, it becomes 1.
  if (!driver || n <= 1 || n > driver->GetConfigCount()) return 0;
  // The active configuration stays the one it was; a deleted active one
  // passes to its previous.
  if (driver->ActiveConfig >= n) --driver->ActiveConfig;
  driver->Configs.erase(driver->Configs.begin() + (n - 1));
  return 1;
}

// ---------------------------------------------------------------- maps

ZEMString ZEMVRButtonConfiguration::GetMapping(const ZEMString& driverName, const ZEMString& eventName,
                                               ZEMUnicodeString& title, int& functionID) const {
  // Cleared first, so callers get empty text and 0 on each path that finds no map. An empty result
  // with a nonzero functionID is a map too: a driver function alone.
  title = ZEMUnicodeString();
  functionID = 0;
  const ZEMVRDriverEntry* driver = Driver(driverName);
  const ZEMVRConfigEntry* config = driver ? driver->GetActive() : nullptr;
  const ZEMVRMapEntry* map = config ? config->FindMap(eventName) : nullptr;
  if (!map) return ZEMString("");
  title = map->HeaderTitle;
  functionID = map->FunctionID;
  return map->HeaderID;
}

// Returns 1 for a new map, 2 for a changed one and 0 for a removal or a refused call. Only the
// active configuration is touched.
int ZEMVRButtonConfiguration::SetMapping(const ZEMString& driverName, const ZEMString& eventName,
                                         const ZEMString& headerID, int functionID) {
  if (driverName.IsEmpty() || eventName.IsEmpty()) return 0;
  ZEMVRDriverEntry* driver = Driver(driverName);
  ZEMVRConfigEntry* config = driver ? driver->GetActive() : nullptr;
  if (!config) return 0;
  ZEMVRMapEntry* map = config->FindMap(eventName);
  // Both must be unset to remove the map: an empty header with function 78 is stored as a driver
  // function alone.
  if (headerID.IsEmpty() && functionID == 0) {
    // The pointer difference gives the index, as the map lies inside the vector's own storage.
    if (map) config->Maps.erase(config->Maps.begin() + (map - config->Maps.data()));
    return 0;
  }
  const ZEMUnicodeString title = HeaderTitle(headerID);
  if (map) {
    map->HeaderID = headerID;
    map->HeaderTitle = title;
    map->FunctionID = functionID;
    return 2;
  }
  config->Maps.emplace_back(eventName, headerID, title, functionID);
  return 1;
}

ZEMListValT<ZEMString> ZEMVRButtonConfiguration::GetEventNames(const ZEMString& driverName) const {
  ZEMListValT<ZEMString> names;
  const ZEMVRDriverEntry* driver = Driver(driverName);
  // Names come out once each, in map order, from the active configuration; an unknown driver or no
  // active configuration gives an empty list.
  if (const ZEMVRConfigEntry* config = driver ? driver->GetActive() : nullptr)
    for (const ZEMVRMapEntry& map : config->Maps)
      if (!names.Locate(map.EventName)) names.Append(map.EventName);
  return names;
}
