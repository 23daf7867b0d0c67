#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMOleInterfaces.h"

class ZEMIAApplication;

// The dual interface of the automation object (its type library
// LIBID_ZEMIA_APP_ITF): two read-only properties, both the application's
// automation interface.
extern ExportedByZEMApplicationFrame const IID IID_ZEMIAApp;
extern ExportedByZEMApplicationFrame const CLSID CLSID_ZEMIAAppObj;
extern ExportedByZEMApplicationFrame const GUID LIBID_ZEMIA_APP_ITF;

class ExportedByZEMApplicationFrame ZEMIAApp : public IDispatch {
public:
  virtual HRESULT get_ZEMIA(ZEMIAApplication*& out) = 0;
  virtual HRESULT get_XMK(ZEMIAApplication*& out) = 0;

protected:
  ~ZEMIAApp() = default;
};
