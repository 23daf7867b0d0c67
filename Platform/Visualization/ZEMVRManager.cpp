/*
 * Keeps one process-wide table of drivers, which the stateless manager instances read and the
 * static methods change. An event sent by a driver is checked against that driver's declared names
 * in Send, then passed to ZEMVRDispatcherOnIdle, which queues it. A driver must therefore be added
 * before its events are accepted.
 */
#include "ZEMVRManager.h"

#include <algorithm>
#include <vector>

#include "ZEMVRDispatcherOnIdle.h"

namespace {
struct Driver {
  int id;
  ZEMString name;
  ZEMListValT<ZEMString> events;
};
struct Drivers {
  std::vector<Driver> running;
  int nextId = 1;
};
Drivers& TheDrivers() {
  static Drivers drivers;
  return drivers;
}
// The pointer goes into the vector, so it holds only until a driver is added or removed.
const Driver* FindById(int id) {
  const auto& running = TheDrivers().running;
  auto it = std::find_if(running.begin(), running.end(), [id](const Driver& d) { return d.id == id; });
  return it == running.end() ? nullptr : &*it;
}
}  // namespace

ZEMListValT<int> ZEMVRManager::GetDeviceDriverList() const {
  ZEMListValT<int> ids;
  for (const Driver& driver : TheDrivers().running) ids.Append(driver.id);
  return ids;
}

ZEMString ZEMVRManager::GetDeviceDriverName(int driverID) const {
  const Driver* driver = FindById(driverID);
  return driver ? driver->name : ZEMString("");
}

ZEMListValZEMVRDeviceEvent ZEMVRManager::GetEventList(int driverID) const {
  ZEMListValZEMVRDeviceEvent events;
  if (const Driver* driver = FindById(driverID))
    for (const ZEMString& name : driver->events) events.Append(ZEMVRDeviceEvent(name, driverID));
  return events;
}

int ZEMVRManager::AddDeviceDriver(const ZEMString& name, const ZEMListValT<ZEMString>& eventNames) {
  if (name.IsEmpty()) return 0;
  Drivers& drivers = TheDrivers();
  drivers.running.push_back(Driver{drivers.nextId, name, eventNames});
  // The identifier advances only on success and is not taken back on removal: after drivers 1 and
  // 2, removing 2 and adding another gives 3.
  return drivers.nextId++;
}

int ZEMVRManager::RemoveDeviceDriver(int driverID) {
  // Identifiers are unique in the table, so the number erased is 0 or 1.
  return static_cast<int>(std::erase_if(TheDrivers().running, [driverID](const Driver& d) { return d.id == driverID; }));
}

int ZEMVRManager::FindDeviceDriver(const ZEMString& name) {
  for (const Driver& driver : TheDrivers().running)
    if (driver.name == name) return driver.id;
  return 0;
}

int ZEMVRManager::SendDeviceEvent(int driverID, const ZEMString& eventName, int value) {
  return Send(ZEMVRDeviceEvent(eventName, driverID, value));
}

int ZEMVRManager::SendDeviceEvent(int driverID, const ZEMString& eventName) {
  return Send(ZEMVRDeviceEvent(eventName, driverID));
}

int ZEMVRManager::Send(const ZEMVRDeviceEvent& event) {
  const Driver* driver = FindById(event.GetDeviceDriverID());
  // Both SendDeviceEvent overloads meet here, so the check is the same with or without a value.
  if (!driver || !driver->events.Locate(event.GetEventName())) return 0;
  ZEMVRDispatcherOnIdle::ReceiveForAll(event);
  return 1;
}

// The next identifier is left alone, so identifiers handed out earlier are not reused.
void ZEMVRManager::ResetForTests() { TheDrivers().running.clear(); }
