#pragma once
#include "ZEMCallbackManager.h"
#include "ZEMVisualizationExport.h"

// Carries the model events of one object to those connected to it: they
// subscribe to GetConnexion() and receive every event dispatched, with the
// object as sender.
class ExportedByZEMVisualization ZEMNotificationDispatcher : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  explicit ZEMNotificationDispatcher(void* sender = nullptr);
  ~ZEMNotificationDispatcher() override;

  static const char* GetConnexion();
};
