#pragma once
#include "ZEMExtension.h"
#include "ZEMIConnectionPointContainerInit.h"

// Makes the current selection a connection-point container with one point,
// for ZEMISelectionEvents.
class ZEMCSOEvents : public ZEMExtension, public ZEMIConnectionPointContainerInit {
  ZEMDeclareClass;

public:
  explicit ZEMCSOEvents(ZEMBaseUnknown* selection);
  ~ZEMCSOEvents() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetNumberOfConnectionPoints(int* count) override;
  HRESULT GetConnectionPointIID(int index, GUID* iid) override;
};
