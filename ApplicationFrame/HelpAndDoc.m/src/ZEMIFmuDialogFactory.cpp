/*
 * Keeps one process-wide dialog factory, which OfFrame hands out only while an application frame
 * exists. Install returns the previous one and deletes nothing.
 */
#include "ZEMIFmuDialogFactory.h"

#include "ZEMApplicationFrame.h"

namespace {
ZEMIFmuDialogFactory*& Installed() {
  static ZEMIFmuDialogFactory* factory = nullptr;
  return factory;
}
}  // namespace

ZEMIFmuDialogFactory* ZEMIFmuDialogFactory::OfFrame() {
  return ZEMApplicationFrame::GetFrame() ? Installed() : nullptr;
}

ZEMIFmuDialogFactory* ZEMIFmuDialogFactory::Install(ZEMIFmuDialogFactory* factory) {
  ZEMIFmuDialogFactory* previous = Installed();
  Installed() = factory;
  return previous;
}
