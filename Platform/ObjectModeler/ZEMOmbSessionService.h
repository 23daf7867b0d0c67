#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMOmbDRMAccessServices.h"
#include "ZEMObjectModelerExport.h"

// The document modeler's session services, made by name
// (ZEMInstantiateComponent "ZEMOmbSessionService"). Its rights service
// answers what an in-memory container scripts (ZEMContainer::Script); any
// other document has every right.
class ExportedByZEMObjectModeler ZEMOmbSessionService : public virtual ZEMBaseUnknown, public ZEMOmbDRMAccessServices {
  ZEMDeclareClass;

public:
  ZEMOmbSessionService();
  ~ZEMOmbSessionService() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT CheckRightIsGrantedByDRM(ZEMBaseUnknown* document, unsigned long right, int& granted) override;
};
