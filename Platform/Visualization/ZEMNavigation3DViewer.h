#pragma once
#include "ZEMSysWeakRef.h"
#include "ZEM3DViewer.h"
#include "ZEMVisualizationExport.h"

class ZEM3DPicking;
class ZEM3DPickingEvent;

// A viewer one navigates in: examine (0), walk (1) or fly (2); it may walk
// on a ground (its ground pilot). A navigation runs from the user's first
// move until it is ended. A 3D picking device reaches it as
// NAVIGATION_3D_PICKING events, one a move of the device.
class ExportedByZEMVisualization ZEMNavigation3DViewer : public ZEM3DViewer {
  ZEMDeclareClass;

public:
  explicit ZEMNavigation3DViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"),
                                 ZEMDlgStyle style = 0);
  ~ZEMNavigation3DViewer() override;

  // Its 3D picking, null without a 3D device; the viewer holds a reference
  // to the one set (null removes it).
  ZEM3DPicking* Get3DPicking() const { return _picking; }
  void Set3DPicking(ZEM3DPicking* picking);

  static const char* NAVIGATION_3D_PICKING();
  // The device moved: NAVIGATION_3D_PICKING with the event, sender the viewer.
  void Send3DPicking(ZEM3DPickingEvent* event);

  int GetNavigationMode() const { return _navigationMode; }
  void SetNavigationMode(int mode) { _navigationMode = mode; }

  // A navigation is running; EndNavigation stops it (nothing when none runs).
  void StartNavigation() { _navigating = true; }
  bool IsNavigating() const { return _navigating; }
  void EndNavigation() { _navigating = false; }

  // The user's manipulation of the viewpoint: 0 rotate, 2 look at,
  // 3 translate, 4 zoom, 5 turn head, 6 zoom area, 7 direct fly, 8 direct
  // walk (0 when made). NAVIGATION_VIEWPOINT_ACTION_ENDED (sender the
  // viewer, data the viewer) goes out when the user's action ends.
  static const char* NAVIGATION_VIEWPOINT_ACTION_ENDED();
  void SetManipulationMode(int mode) { _manipulationMode = mode; }
  int GetManipulationMode() const { return _manipulationMode; }
  void SendActionEnded();
  // 0 no ground, 1 horizontal ground, 2 cuboid room.
  void SetGroundMode(int mode) { _groundMode = mode; }
  int GetGroundMode() const { return _groundMode; }
  // The fly speed in steps (0 when made).
  void ChangeFlySpeed(int step) { _flySpeed += step; }
  int GetFlySpeed() const { return _flySpeed; }
  // Stops the viewpoint change in progress (recorded as
  // "StopViewpointChange").
  void StopViewpointChange();
  void SetLightingManipulation(int on) { _lighting = on; }
  int GetLightingManipulation() const { return _lighting; }

  // The ground pilot, or null without ground. Not owned.
  ZEMBaseUnknown* GetK3GroundPilot() const { return _groundPilot.Get(); }
  void SetK3GroundPilot(ZEMBaseUnknown* pilot) { _groundPilot = pilot; }

protected:
  void DumpModes(std::string& line) const override;

private:
  int _manipulationMode = 0;
  int _groundMode = 0;
  int _flySpeed = 0;
  int _lighting = 0;
  int _navigationMode = 0;
  bool _navigating = false;
  ZEMSysWeakRef _groundPilot;
  ZEM3DPicking* _picking = nullptr;
};
