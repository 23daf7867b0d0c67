#include "ZEMOmbSessionService.h"

#include "ZEMContainer.h"
#include "ZEMInstantiateComponent.h"

ZEMImplementClass(ZEMOmbSessionService, Component, ZEMBaseUnknown, ObjectModeler);

[[maybe_unused]] static const int zemSessionServiceAtLoad =
    ZEMRegisterComponentClass("ZEMOmbSessionService", []() -> ZEMBaseUnknown* { return new ZEMOmbSessionService(); });

ZEMOmbSessionService::ZEMOmbSessionService() = default;
ZEMOmbSessionService::~ZEMOmbSessionService() = default;

HRESULT ZEMOmbSessionService::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMOmbDRMAccessServices>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ZEMOmbSessionService::CheckRightIsGrantedByDRM(ZEMBaseUnknown* document, unsigned long right, int& granted) {
  granted = 1;
  auto* container = dynamic_cast<ZEMContainer*>(document);
  if (!container) return S_OK;
  container->RaiseIfScripted("CheckRightIsGrantedByDRM");
  granted = (container->script.grantedRights & right) == right ? 1 : 0;
  return container->script.rightsResult;
}
