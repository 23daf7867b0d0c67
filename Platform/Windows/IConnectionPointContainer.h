#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMWindowsExport.h"

class IConnectionPoint;

ZEMDeclareIID(ExportedByZEMWindows, IConnectionPointContainer);

// An object that sends events through connection points.
class ExportedByZEMWindows IConnectionPointContainer : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(IConnectionPointContainer);

public:
  // The point of the outgoing interface iid (one reference for the caller);
  // E_NOINTERFACE when there is none, E_POINTER for a null out.
  virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) = 0;
};
