/*
 * Holds the registered services and chooses among them at each Get, so an installation or removal
 * takes effect from the next call. Registered objects are never deleted here.
 */
#include "ZEMAfrFrameServices.h"

namespace {
// A function-local static is initialised on first use, so registration also works during static
// initialisation.
ZEMAfrFrameServices*& Installed() {
  static ZEMAfrFrameServices* installed = nullptr;
  return installed;
}

ZEMAfrFrameServices*& Modules() {
  static ZEMAfrFrameServices* modules = nullptr;
  return modules;
}

// Never destroyed: headers released at exit still ask.
ZEMAfrFrameServices& Neutral() {
  static ZEMAfrFrameServices* neutral = new ZEMAfrFrameServices();
  return *neutral;
}
}  // namespace

ZEMAfrFrameServices& ZEMAfrFrameServices::Get() {
  if (ZEMAfrFrameServices* installed = Installed()) return *installed;
  if (ZEMAfrFrameServices* modules = Modules()) return *modules;
  return Neutral();
}

void ZEMAfrFrameServices::Install(ZEMAfrFrameServices* services) { Installed() = services; }

void ZEMAfrFrameServices::Remove(ZEMAfrFrameServices* services) {
  // If A is installed and then B, Remove(A) leaves B in place.
  if (Installed() == services) Installed() = nullptr;
}

void ZEMAfrFrameServices::RegisterModules(ZEMAfrFrameServices* services) { Modules() = services; }
