#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMMessageBusExport.h"

ZEMDeclareIID(ExportedByZEMMessageBus, ZEMIStreamMsg);

// How a bus message becomes the one opaque block the bus carries, and back.
// Each answers 0 on success.
class ExportedByZEMMessageBus ZEMIStreamMsg : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIStreamMsg);

public:
  virtual HRESULT StreamData(void** data, unsigned int* length) = 0;
  virtual HRESULT UnstreamData(void* data, unsigned int length) = 0;
  virtual HRESULT FreeStreamData(void* data, unsigned int length) = 0;
  virtual HRESULT SetMessageAttributes() = 0;
};
