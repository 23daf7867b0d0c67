#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

// The virtual-reality launcher that the application starts and releases.
// Whether virtual reality is active is the machine's: here a switch that a
// test or a module acting as a device driver sets (off by default).
class ExportedByZEMVisualization ZEMVRLauncher : public ZEMBaseUnknown {
public:
  // A new launcher, with one reference for the caller.
  static ZEMVRLauncher* Start();
  // The launchers started and not yet released.
  static int GetRunningCount();

  int IsVirtualRealityActive() const;
  static void SetVirtualRealityActive(int active);

  ~ZEMVRLauncher() override;

private:
  ZEMVRLauncher();
};
