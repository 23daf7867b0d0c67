#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMCommandExport.h"
#include "ZEMIID.h"

ZEMDeclareIID(ExportedByZEMCommand, ZEMIRepeatableCommand);

// A command that can do its work again (the repeat header's road).
class ExportedByZEMCommand ZEMIRepeatableCommand : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIRepeatableCommand);

public:
  virtual HRESULT Repeat() = 0;
};

using ZEMIRepeatableCommand_var = ZEMHandle<ZEMIRepeatableCommand>;
