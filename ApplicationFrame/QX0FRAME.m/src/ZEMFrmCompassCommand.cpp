/*
 * Holds a single compass for other commands to find and ends it on request. The first compass set
 * stays until DestroyCompass lets it go.
 */
#include "ZEMFrmCompassCommand.h"

#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmCompassCommand, Component, ZEMCommand, "ApplicationFrame");

ZEMFrmCompassCommand::ZEMFrmCompassCommand(ZEMCommand* father) : ZEMCommand(father, ZEMString("CompassCommand")) {}

ZEMFrmCompassCommand::~ZEMFrmCompassCommand() { _compass.Reset(); }

void ZEMFrmCompassCommand::SetCompass(ZEMBaseUnknown* compass, int index) {
  // Indexes 0 and 1 share the one slot; a second compass is ignored while the first is held.
  if (index < 2 && !_compass.Get()) _compass = compass;
}

ZEMBaseUnknown* ZEMFrmCompassCommand::GetCompass(int index) const { return index < 2 ? _compass.Get() : nullptr; }

void ZEMFrmCompassCommand::DestroyCompass() {
  static const ZEMTrace trace("MANIPLIN");
  if (trace.IsActive()) trace.Trace("ZEMFrmCompassCommand::DestroyCompass()\n");
  ZEMBaseUnknown* compass = _compass.Get();
  // Emptied before Cancel, so that GetCompass already answers null while the compass command winds
  // down.
  _compass.Reset();
  if (auto* command = dynamic_cast<ZEMCommand*>(compass)) {
    command->Cancel(nullptr, nullptr);
    command->RequestDelayedDestruction();
  }
}
