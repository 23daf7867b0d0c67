#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMOmbInputChannel.h"
#include "ZEMOmbOutputChannel.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIStream2);

// The body of a container, saved with its document and loaded when the
// document opens.
class ExportedByZEMObjectModeler ZEMIStream2 : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIStream2);

public:
  virtual HRESULT Save(ZEMOmbOutputChannel& out, int flag) = 0;
  // byteCount: the size of the stored body.
  virtual HRESULT Load(ZEMOmbInputChannel& in, unsigned int byteCount) = 0;
  // ZEMOmbAdapterProtectionForLegacy::GetOmbProtectionAdressForZEMIStream2.
  virtual void* GetOmbProtectionAdress() = 0;
};
