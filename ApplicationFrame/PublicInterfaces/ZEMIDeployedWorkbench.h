/*
 * Describes one workbench an installation deploys, as listed by ZEMIDeployedWorkbenchesManager.
 * The interface is read-only: each getter fills a string the caller supplies and reports through
 * its HRESULT.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIDeployedWorkbench);

// One deployed workbench. Each answer is negative on failure.
class ExportedByZEMApplicationFrame ZEMIDeployedWorkbench : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDeployedWorkbench);

public:
  virtual HRESULT GetWorkbenchName(ZEMString& name) = 0;
  // The only Unicode text here; the other four getters fill a plain ZEMString.
  virtual HRESULT GetWorkbenchTitle(ZEMUnicodeString& title) = 0;
  virtual HRESULT GetWorkbenchFactory(ZEMString& factory) = 0;
  virtual HRESULT GetWorkbenchIcon(ZEMString& icon) = 0;
  virtual HRESULT GetWorkshopName(ZEMString& workshop) = 0;
};
