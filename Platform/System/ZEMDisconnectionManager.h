#pragma once
#include "ZEMEventSubscriber.h"
#include "ZEMSystemExport.h"

// Tells the process that its session is being disconnected (the host ends
// it from outside). The first manager made is the process's; there is none
// unless the host makes one.
class ExportedByZEMSystem ZEMDisconnectionManager : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMDisconnectionManager();
  ~ZEMDisconnectionManager() override;

  // The process's manager, or null.
  static ZEMDisconnectionManager* GetManager();
  // The event dispatched on the manager's callback manager, the manager as
  // sender.
  static const char* DisconnectionEvent() { return "ZEMDisconnectionNotification"; }
  void Disconnect();
};
