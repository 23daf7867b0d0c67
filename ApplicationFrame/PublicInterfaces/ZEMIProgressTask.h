#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"

class ZEMIProgressTaskUI;
class ZEMString;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIProgressTask);

// A long task driven by the progress panel.
class ExportedByZEMApplicationFrame ZEMIProgressTask : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIProgressTask);

public:
  // Runs the whole task; its result is the schedule's.
  virtual HRESULT PerformTask(ZEMIProgressTaskUI* ui, void* data) = 0;
  // The message catalogue of the panel's texts.
  virtual HRESULT GetCatalogName(ZEMString* name) = 0;
  virtual HRESULT GetIcon(ZEMString* icon) = 0;
};

using ZEMIProgressTask_var = ZEMHandle<ZEMIProgressTask>;
