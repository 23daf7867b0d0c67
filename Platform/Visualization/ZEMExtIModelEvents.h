#pragma once
#include "ZEMExtension.h"
#include "ZEMIModelEvents.h"
#include "ZEMVisualizationExport.h"

// Serves ZEMIModelEvents for a component: one dispatcher whose sender is
// the component.
class ExportedByZEMVisualization ZEMExtIModelEvents : public ZEMExtension, public ZEMIModelEvents {
  ZEMDeclareClass;

public:
  ZEMExtIModelEvents();
  ~ZEMExtIModelEvents() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  void Dispatch(ZEMNotification* notification) override;
  void Receive(ZEMNotification* notification) override;
  ZEMNotificationDispatcher* GetDispatcher() override;

private:
  ZEMNotificationDispatcher* _dispatcher = nullptr;
};
