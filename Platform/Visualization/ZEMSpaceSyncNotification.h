#pragma once
#include "ZEMNotification.h"
#include "ZEMVisualizationExport.h"

// What the 3D mouse's calibration sends with its synchronisation events:
// the number of the button concerned (from 1; 0 when none is).
class ExportedByZEMVisualization ZEMSpaceSyncNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceSyncNotification(int button = 0);
  ~ZEMSpaceSyncNotification() override;

  int GetButton() const { return _button; }

private:
  int _button;
};
