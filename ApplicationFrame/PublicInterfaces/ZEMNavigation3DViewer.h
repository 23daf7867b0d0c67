#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"
#include "ZEMViewer.h"

// A viewer one navigates in; it may walk on a ground (its ground pilot).
class ExportedByZEMApplicationFrame ZEMNavigation3DViewer : public ZEMViewer {
  ZEMDeclareClass;

public:
  ZEMNavigation3DViewer();
  ~ZEMNavigation3DViewer() override;

  // The ground pilot, or null without ground. Not owned.
  ZEMBaseUnknown* GetK3GroundPilot() const { return _groundPilot.Get(); }
  void SetK3GroundPilot(ZEMBaseUnknown* pilot) { _groundPilot = pilot; }

private:
  ZEMSysWeakRef _groundPilot;
};
