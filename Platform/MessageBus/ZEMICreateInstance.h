#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMMessageBusExport.h"

ZEMDeclareIID(ExportedByZEMMessageBus, ZEMICreateInstance);

// Makes an empty message of one class, for the bus to unstream a received
// block into. Answers 0 and *out with one reference, or a failure and null.
class ExportedByZEMMessageBus ZEMICreateInstance : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICreateInstance);

public:
  virtual HRESULT CreateInstance(void** out) = 0;
};
