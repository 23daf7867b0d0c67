#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"
#include "ZEMVRDriverEntry.h"

// The bindings of the buttons of 3D input devices to commands, per device
// driver and named configuration, kept in the settings repository
// "VRButtonCustomize" (format version 3). Every holder (the button
// dispatcher, the mapping dialog, the configuration-switch command) keeps its
// own object; the repository is what they share.
//
// Drivers are named by their name as the device manager gives it
// ("SpaceDaemon" for the 3D mouse), configurations by their number from 1.
// An unknown driver or a number out of range changes nothing and answers 0
// or an empty value.
class ExportedByZEMApplicationFrame ZEMVRButtonConfiguration {
public:
  ZEMVRButtonConfiguration();
  // A copy holds copies of every driver, configuration and map.
  ZEMVRButtonConfiguration(const ZEMVRButtonConfiguration&);
  ZEMVRButtonConfiguration& operator=(const ZEMVRButtonConfiguration&);
  virtual ~ZEMVRButtonConfiguration();

  static const char* RepositoryName() { return "VRButtonCustomize"; }

  // Replaces the content by the repository's; an older layout is migrated
  // and a repository of another version replaced by the defaults, both
  // written back at once (the replaced file kept beside it), unless there
  // is nothing to write. 0 when the repository cannot be opened (content
  // kept), else 1.
  int ReadSettings(int deviceID);
  // Writes everything in version 3 and saves; 0 when the repository cannot
  // be opened or saved, else 1.
  int WriteSettings();

  // The defaults of the connected devices: the 3D mouse driver's when the
  // device manager lists it, else nothing.
  void SetDefaults(int deviceID);
  // Replaces the driver's entry by its defaults, at the end of the list.
  void SetDefaultDriver(const ZEMString& driverName, int deviceID);
  // Appends a copy of the first default configuration for deviceID, named
  // name, and makes it active.
  void AddDefaultConfiguration(const ZEMString& driverName, int deviceID, const ZEMUnicodeString& name);

  int GetDriverCount() const { return static_cast<int>(_drivers.size()); }
  // From 1; null out of range.
  const ZEMVRDriverEntry* GetDriver(int position) const;
  // The position of the first entry of that name, 0 when absent.
  int FindDriver(const ZEMString& name) const;

  int GetConfigCount(const ZEMString& name) const;
  // As stored, even out of range.
  int GetActiveConfig(const ZEMString& name) const;
  ZEMUnicodeString GetConfigName(const ZEMString& name, int n) const;
  // n when 1 <= n <= the number of configurations, else 0 (nothing changes).
  int SetActiveConfig(const ZEMString& name, int n);
  // The next (after the last the first) or previous configuration becomes active.
  void NextConfig(const ZEMString& name);
  void PreviousConfig(const ZEMString& name);
  // 1 when renamed; any text goes.
  int RenameConfig(const ZEMString& name, int n, const ZEMUnicodeString& newName);
  // 1 when deleted. Configuration 1 is never deleted; the active one passes
  // to the previous configuration.
  int DeleteConfig(const ZEMString& name, int n);

  // In the active configuration of the driver: the header of the first map
  // of that event, with its title and driver function; "", "" and 0 when none.
  ZEMString GetMapping(const ZEMString& driverName, const ZEMString& eventName, ZEMUnicodeString& title,
                       int& functionID) const;
  // Sets, adds or (with an empty header and function 0) removes the map of
  // an event in the driver's active configuration: 1 added, 2 changed, 0
  // otherwise.
  int SetMapping(const ZEMString& driverName, const ZEMString& eventName, const ZEMString& headerID, int functionID);
  // The distinct events mapped by the active configuration, in map order.
  ZEMListValT<ZEMString> GetEventNames(const ZEMString& driverName) const;

private:
  ZEMVRDriverEntry* Driver(const ZEMString& name);
  const ZEMVRDriverEntry* Driver(const ZEMString& name) const;
  // The older layout; 0 when it could not be used (then the defaults).
  int Migrate(int deviceID);
  void ReadVersion3();

  std::vector<ZEMVRDriverEntry> _drivers;
};
