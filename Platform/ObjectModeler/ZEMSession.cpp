#include "ZEMSession.h"

ZEMImplementClass(ZEMSession, Component, ZEMEventSubscriber, ObjectModeler);

namespace {
bool made = false;
}

ZEMSession::~ZEMSession() = default;

ZEMSession* ZEMSession::GetPtrSession() {
  // Kept for the process.
  static ZEMSession* const session = (made = true, new ZEMSession());
  return session;
}

int ZEMSession::Exists() { return made ? 1 : 0; }

ZEMSession* ZEMSession::Create_Session(const char* name) {
  const bool first = !made;
  ZEMSession* session = GetPtrSession();
  if (first && name) session->_name = name;
  return session;
}

const char* ZEMSession::StartSaveEvent() { return "ZEMIDocLifeEventsStartSaveEvt"; }

void ZEMSession::NotifyStartSave(ZEMDocument*) {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(StartSaveEvent(), nullptr);
}
