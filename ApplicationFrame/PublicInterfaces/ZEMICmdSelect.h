#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"

class ZEMFrmEditor;
class ZEMCommand;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMICmdSelect);

// Command selection on the selection header.
class ExportedByZEMApplicationFrame ZEMICmdSelect : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICmdSelect);

public:
  virtual HRESULT SetEditor(ZEMFrmEditor* editor, int mode) = 0;
  // The command, with a reference for the caller.
  virtual HRESULT GetCommand(ZEMCommand** command) = 0;
};

using ZEMICmdSelect_var = ZEMHandle<ZEMICmdSelect>;
