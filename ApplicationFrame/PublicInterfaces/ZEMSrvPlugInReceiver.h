#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIMessageReceiver.h"

class ZEMSrvPlugInCommunication;

// Hands every "ZEMSrvPlugInStream" message to its connection's Execute.
class ExportedByZEMApplicationFrame ZEMSrvPlugInReceiver : public ZEMIMessageReceiver {
  ZEMDeclareClass;

public:
  explicit ZEMSrvPlugInReceiver(ZEMSrvPlugInCommunication* communication = nullptr);
  HRESULT QueryInterface(const IID& iid, void** out) override;
  void HandleMessage(ZEMICommMsg* message) override;
  // The connection goes: nothing more is handed on.
  void Forget() { _communication = nullptr; }

private:
  ZEMSrvPlugInCommunication* _communication;
};
