#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIMessageReceiver.h"

// Runs the command string of each ZEMSimpleCommandMessage the bus hands it.
class ExportedByZEMApplicationFrame ZEMSimpleCommandMessageHandler : public ZEMIMessageReceiver {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Parses the text of the message handed over (not the last one received:
  // two messages unstreamed before their handling each run their own).
  void HandleMessage(ZEMICommMsg* message) override;
};
