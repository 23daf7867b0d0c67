/*
 * Remembers the first manager constructed, without holding a reference on it, and sends the
 * disconnection event through the callback manager of the object Disconnect is called on.
 */
#include "ZEMDisconnectionManager.h"

#include "ZEMCallbackManager.h"

ZEMImplementClass(ZEMDisconnectionManager, Component, ZEMEventSubscriber, "System");

namespace {
ZEMDisconnectionManager* theManager = nullptr;
}

ZEMDisconnectionManager::ZEMDisconnectionManager() {
  if (!theManager) theManager = this;
}

ZEMDisconnectionManager::~ZEMDisconnectionManager() {
  // Later managers leave the pointer alone when they go.
  if (theManager == this) theManager = nullptr;
}

ZEMDisconnectionManager* ZEMDisconnectionManager::GetManager() { return theManager; }

void ZEMDisconnectionManager::Disconnect() {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(DisconnectionEvent(), nullptr);
}
