#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

class ZEMNotification;
class ZEMNotificationDispatcher;

ZEMDeclareIID(ExportedByZEMVisualization, ZEMIModelEvents);

// The model events of an object: what it sends about itself or its parts
// reaches every subscriber of its dispatcher's connection event.
class ExportedByZEMVisualization ZEMIModelEvents : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIModelEvents);

public:
  virtual void Dispatch(ZEMNotification* notification) = 0;
  // An event received from elsewhere is passed on as the object's own.
  virtual void Receive(ZEMNotification* notification) = 0;
  // Made at the first call, kept for the object's life (no reference added).
  virtual ZEMNotificationDispatcher* GetDispatcher() = 0;
};
