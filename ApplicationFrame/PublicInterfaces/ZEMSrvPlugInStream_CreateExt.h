#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMICreateInstance.h"

// Makes the empty ZEMSrvPlugInStream the bus unstreams a block into (an
// extension of the stream class; the bus keeps one of its own).
class ExportedByZEMApplicationFrame ZEMSrvPlugInStream_CreateExt : public ZEMExtension, public ZEMICreateInstance {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // E_UNEXPECTED when the stream cannot be made.
  HRESULT CreateInstance(void** out) override;
};
