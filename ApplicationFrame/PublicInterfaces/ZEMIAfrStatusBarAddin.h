#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

class ZEMDialog;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrStatusBarAddin);

// An add-in of the status bar, defined for other modules.
class ExportedByZEMApplicationFrame ZEMIAfrStatusBarAddin : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrStatusBarAddin);

public:
  // Builds its widgets under the status bar.
  virtual HRESULT CreateStatusBarItems(ZEMDialog* statusBar) = 0;
  virtual HRESULT RemoveStatusBarItems(ZEMDialog* statusBar) = 0;
};
