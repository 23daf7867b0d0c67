/*
 * Takes a reference to a non-null pick path when made and releases it when destroyed.
 */
#include "ZEMViewerEvent.h"

ZEMImplementClass(ZEMViewerEvent, Component, ZEMNotification, Visualization);

ZEMViewerEvent::ZEMViewerEvent(ZEMPickPath* pickPathUnder) : _pick(pickPathUnder) {
  if (_pick) _pick->AddRef();
}

ZEMViewerEvent::~ZEMViewerEvent() {
  if (_pick) _pick->Release();
}
