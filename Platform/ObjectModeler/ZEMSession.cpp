#include "ZEMSession.h"

#include "ZEMDocumentNotification.h"
#include "ZEMHandle.h"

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

HRESULT ZEMSession::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIDocLifeEvents>(this, iid, out)) return S_OK;
  return ZEMEventSubscriber::QueryInterface(iid, out);
}

const char* ZEMSession::GetInitializeDocumentEvent() { return "ZEMIDocLifeEventsInitializeDocumentEvt"; }

const char* ZEMSession::GetRemoveDocumentEvent() { return "ZEMIDocLifeEventsRemoveDocumentEvt"; }

namespace {
void SendDocumentEvent(ZEMSession* session, const char* event, ZEMDocument* document) {
  if (!document) return;
  ZEMCallbackManager* manager = session->GetCallbackManager();
  if (!manager) return;
  ZEMHandle<ZEMDocumentNotification> notification =
      ZEMHandle<ZEMDocumentNotification>::Take(new ZEMDocumentNotification(document));
  manager->DispatchCallbacks(event, notification.get());
}
}  // namespace

void ZEMSession::NotifyInitializeDocument(ZEMDocument* document) {
  SendDocumentEvent(this, GetInitializeDocumentEvent(), document);
}

void ZEMSession::NotifyRemoveDocument(ZEMDocument* document) {
  SendDocumentEvent(this, GetRemoveDocumentEvent(), document);
}
