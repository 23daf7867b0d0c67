#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMInPlaceSite.h"

// Every document is a site, the outermost one of every path: it never
// refuses and does nothing when told of an activation or deactivation.
class ExportedByZEMApplicationFrame ZEMFrmDocumentSite : public ZEMExtension, public ZEMInPlaceSite {
  ZEMDeclareClass;

public:
  ZEMFrmDocumentSite();
  ~ZEMFrmDocumentSite() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // All 1.
  int CanInPlaceActivate() override;
  int OnInPlaceActivate() override;
  int OnUIActivate() override;
  int OnInPlaceDeactivate() override;
  int OnUIDeactivate() override;
};
