#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIAApp.h"
#include "ZEMWinAtl.h"

// The automation object of the application (class CLSID_ZEMIAAppObj), made
// as CComObject<ZEMIAAppImpl>: both properties answer the frame's
// ZEMIAApplication (one reference for the caller), or E_FAIL without a
// frame, the out parameter then left as it was.
class ExportedByZEMApplicationFrame ZEMIAAppImpl : public ZEMIAApp {
public:
  HRESULT get_ZEMIA(ZEMIAApplication*& out) override;
  HRESULT get_XMK(ZEMIAApplication*& out) override;
  // No type information is installed in this process.
  HRESULT GetTypeInfoCount(unsigned int* out) override;

  // IUnknown, IDispatch and ZEMIAApp; null for another identifier.
  IUnknown* InternalQueryInterface(const IID& iid);

  // The last object given to the macro integration, null once it is gone.
  static ZEMIAAppImpl* GetLastCreated();
  static void SetLastCreated(ZEMIAAppImpl* object);

protected:
  ZEMIAAppImpl() = default;
  ~ZEMIAAppImpl();
};
