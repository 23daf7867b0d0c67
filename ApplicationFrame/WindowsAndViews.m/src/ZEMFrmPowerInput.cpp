/*
 * Publishes the first instance built through GetFrmPowerInput and gives the name of the event
 * declared for power input.
 */
#include "ZEMFrmPowerInput.h"

#include "ZEMMetaClass.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmPowerInput, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
ZEMFrmPowerInput* singleton = nullptr;
}

ZEMFrmPowerInput::ZEMFrmPowerInput() {
  ZEMTrace("MOREFRAME").Trace("ZEMFrmPowerInput %p\n", static_cast<void*>(this));
  if (!singleton) singleton = this;
}

ZEMFrmPowerInput::~ZEMFrmPowerInput() {
  ZEMTrace("MOREFRAME").Trace("~ZEMFrmPowerInput %p\n", static_cast<void*>(this));
  // Deleting a later instance leaves the pointer alone; deleting the published one empties it
  // until another is built.
  if (singleton == this) singleton = nullptr;
}

ZEMFrmPowerInput* ZEMFrmPowerInput::GetFrmPowerInput() { return singleton; }

const char* ZEMFrmPowerInput::PowerInputEvent() {
  return ZEMMetaClass::DeclareEvent("ZEMFrmPowerInputPowerInputEventEvt", nullptr, "ApplicationFrame")->GetName();
}
