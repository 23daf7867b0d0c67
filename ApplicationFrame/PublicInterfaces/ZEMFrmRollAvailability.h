#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMRollAvailability.h"

class ZEMFrmRollAvailabilityTracker;

// The frame's answer to the document modeler: a roll may take place when
// no open editor is blocked (see ZEMFrmRollAvailabilityTracker). The one
// instance is made and installed when the library is loaded.
class ExportedByZEMApplicationFrame ZEMFrmRollAvailability : public ZEMRollAvailability {
  ZEMDeclareClass;

public:
  ZEMFrmRollAvailability();
  ~ZEMFrmRollAvailability() override;

  // The tracker's answer; true without a tracker.
  bool IsRollAvailable() override;

  ZEMFrmRollAvailabilityTracker* GetTracker() const { return _tracker; }
  void CreateTracker();

  // The one made at load, installed as the platform's instance.
  static ZEMFrmRollAvailability* GetFrameInstance();

private:
  ZEMFrmRollAvailabilityTracker* _tracker = nullptr;
};
