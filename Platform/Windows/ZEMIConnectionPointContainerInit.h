#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMWindowsExport.h"

using GUID = IID;

ZEMDeclareIID(ExportedByZEMWindows, ZEMIConnectionPointContainerInit);

// What a component tells of its connection points; the object model builds
// its IConnectionPointContainer from it (ZEMConnectionPointContainer).
class ExportedByZEMWindows ZEMIConnectionPointContainerInit : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIConnectionPointContainerInit);

public:
  virtual HRESULT GetNumberOfConnectionPoints(int* count) = 0;
  // The outgoing interface of the point at a 0-based index.
  virtual HRESULT GetConnectionPointIID(int index, GUID* iid) = 0;
};
