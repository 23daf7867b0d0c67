#include "ZEMSession.h"

ZEMImplementClass(ZEMSession, Component, ZEMEventSubscriber, ObjectModeler);

ZEMSession::~ZEMSession() = default;

ZEMSession* ZEMSession::GetPtrSession() {
  // Kept for the process.
  static ZEMSession* const session = new ZEMSession();
  return session;
}

const char* ZEMSession::StartSaveEvent() { return "ZEMIDocLifeEventsStartSaveEvt"; }

void ZEMSession::NotifyStartSave(ZEMDocument*) {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(StartSaveEvent(), nullptr);
}
