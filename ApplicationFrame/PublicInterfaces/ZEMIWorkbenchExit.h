/*
 * Interface that supplies a path for leaving the workbench and has separate steps for before and
 * after the exit.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMFrmEditor;
class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWorkbenchExit);

// How an object activated for editing in place leaves its workbench.
class ExportedByZEMApplicationFrame ZEMIWorkbenchExit : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWorkbenchExit);

public:
  // The HRESULT holds only a status, so a path can come back only by changing the caller's element
  // in place.
  virtual HRESULT GetExitPath(ZEMFrmEditor* editor, ZEMPathElement* path) = 0;
  virtual HRESULT BeforeExit(ZEMFrmEditor* editor) = 0;
  virtual HRESULT AfterExit(ZEMFrmEditor* editor) = 0;
};

using ZEMIWorkbenchExit_var = ZEMHandle<ZEMIWorkbenchExit>;
