#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMMessageBusExport.h"

class ZEMICommMsg;
ZEMDeclareIID(ExportedByZEMMessageBus, ZEMIMessageReceiver);

// What the bus hands a received message to.
class ExportedByZEMMessageBus ZEMIMessageReceiver : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIMessageReceiver);

public:
  virtual void HandleMessage(ZEMICommMsg* message) = 0;
};
