#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMWindowsExport.h"

class IEnumConnections;

ZEMDeclareIID(ExportedByZEMWindows, IConnectionPoint);

// The point to which the sinks of one outgoing interface connect.
class ExportedByZEMWindows IConnectionPoint : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(IConnectionPoint);

public:
  // The identifier of the outgoing interface.
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  // Connects sink (the point keeps a reference) and gives its cookie.
  virtual HRESULT Advise(ZEMBaseUnknown* sink, unsigned long* cookie) = 0;
  // Disconnects; E_INVALIDARG for an unknown cookie.
  virtual HRESULT Unadvise(unsigned long cookie) = 0;
  // A new enumerator of the current connections.
  virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;
};
