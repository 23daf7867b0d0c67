#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIInPlaceSiteVeto.h"

// Default veto, from which modules derive theirs: it vetoes every
// activation (E_FAIL) unless overridden.
class ExportedByZEMApplicationFrame ZEMExtInPlaceSiteVeto : public ZEMIInPlaceSiteVeto {
  ZEMDeclareClass;

public:
  ZEMExtInPlaceSiteVeto();
  ~ZEMExtInPlaceSiteVeto() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT CanInPlaceActivate(ZEMPathElement* path, ZEMFrmEditor* editor) override;
};
