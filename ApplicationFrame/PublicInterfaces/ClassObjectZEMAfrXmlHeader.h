#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMOleInterfaces.h"

// The class object of the XML-described headers (ZEMAfrXmlHeader), handed
// out by ZEMDllGetClassObject. It answers IClassFactory itself (the entry
// the library makes at load); each CreateInstance makes an independent
// header. It lives while a caller holds it.
class ExportedByZEMApplicationFrame ClassObjectZEMAfrXmlHeader : public ZEMBaseUnknown, public IClassFactory {
  ZEMDeclareClass;

public:
  ClassObjectZEMAfrXmlHeader();
  ~ClassObjectZEMAfrXmlHeader() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  unsigned long AddRef() override { return ZEMBaseUnknown::AddRef(); }
  unsigned long Release() override { return ZEMBaseUnknown::Release(); }

  // A new header asked for iid (*out, one reference): CLASS_E_NOAGGREGATION
  // with an outer object, E_POINTER without out, E_FAIL without memory,
  // else what the header's QueryInterface answers.
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override;
  // Nothing to lock: answers 0.
  HRESULT LockServer(BOOL lock) override;
};

// The class object of clsid asked for iid (*object, one reference): only
// the XML header's class identifier is known (E_NOTIMPL otherwise, object
// untouched); E_POINTER without object; E_FAIL without memory.
ExportedByZEMApplicationFrame HRESULT ZEMDllGetClassObject(const CLSID& clsid, const IID& iid, void** object);
