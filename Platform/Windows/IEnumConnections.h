#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMWindowsExport.h"

// One connection of a connection point: the connected object (one
// reference for whoever received the data) and its cookie.
struct CONNECTDATA {
  ZEMBaseUnknown* pUnk;
  unsigned long dwCookie;
};

ZEMDeclareIID(ExportedByZEMWindows, IEnumConnections);

// The connections of a connection point as they were when it was asked.
class ExportedByZEMWindows IEnumConnections : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(IEnumConnections);

public:
  // Fills up to count entries; S_OK when count were fetched, S_FALSE when
  // fewer (fetched may be null when count is 1).
  virtual HRESULT Next(unsigned long count, CONNECTDATA* connections, unsigned long* fetched) = 0;
};
