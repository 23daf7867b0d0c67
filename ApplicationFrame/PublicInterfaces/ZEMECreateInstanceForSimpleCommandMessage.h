#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMICreateInstance.h"

// Makes the empty ZEMSimpleCommandMessage the bus unstreams a block into
// (an extension of the message class; the bus keeps one of its own).
class ExportedByZEMApplicationFrame ZEMECreateInstanceForSimpleCommandMessage : public ZEMExtension, public ZEMICreateInstance {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // E_OUTOFMEMORY when the message cannot be made.
  HRESULT CreateInstance(void** out) override;
};
