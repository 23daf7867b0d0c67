#pragma once
#include <vector>

#include "ZEM4x4Matrix.h"
#include "ZEMNotification.h"
#include "ZEMVisualizationExport.h"

class ZEM3DViewpoint;

// One move of a 3D picking device, as a navigation viewer hands it to its
// subscribers. It carries two matrices: the first places the pointing ray
// (from its translation, against its third axis), the second the device.
//
// A subscriber that handles the event opens it (StartModify), may take it
// for itself (UnLock, then Lock with itself as owner: the viewer then
// picks nothing else with it), hide or show its pointer, direct its 2D
// picking, and closes it (StopModify). The event records all of it.
class ExportedByZEMVisualization ZEM3DPickingEvent : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEM3DPickingEvent(const ZEM4x4Matrix& pointing, const ZEM4x4Matrix& device);
  ~ZEM3DPickingEvent() override;

  const ZEM4x4Matrix& GetFirstMatrix() const { return _pointing; }
  const ZEM4x4Matrix& GetSecondMatrix() const { return _device; }

  // 1 opened; 0 when already open or when refusals were asked for.
  int StartModify();
  // 1 closed; 0 when it was not open (counted as an unpaired stop).
  int StopModify();
  int IsOpen() const { return _open; }
  int GetUnpairedStopCount() const { return _unpairedStops; }
  // Tests: StartModify refuses from now on.
  void RefuseModify(int refuse) { _refuse = refuse; }

  // 1 done; 0 when another owner holds the lock.
  int Lock(void* owner);
  int UnLock(void* owner);
  void* GetLockOwner() const { return _owner; }

  // The device's pointer: 1 shown (when made), 0 hidden.
  void SetVisibility(int visible) { _visible = visible; }
  int GetVisibility() const { return _visible; }

  // Directs the 2D picking at pixel (x, y) among the viewpoints.
  void Pick2D(int x, int y, const std::vector<ZEM3DViewpoint*>& viewpoints);
  int GetPick2DCount() const { return _picks; }
  void GetLastPick2D(int& x, int& y) const {
    x = _pickX;
    y = _pickY;
  }
  const std::vector<ZEM3DViewpoint*>& GetLastPick2DViewpoints() const { return _pickViewpoints; }

private:
  ZEM4x4Matrix _pointing;
  ZEM4x4Matrix _device;
  int _open = 0;
  int _refuse = 0;
  int _unpairedStops = 0;
  void* _owner = nullptr;
  int _visible = 1;
  int _picks = 0;
  int _pickX = 0;
  int _pickY = 0;
  std::vector<ZEM3DViewpoint*> _pickViewpoints;
};
