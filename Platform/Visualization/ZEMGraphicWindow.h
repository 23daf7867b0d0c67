#pragma once
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMVisualizationExport.h"

// The drawing support of a viewer: it publishes GRAPHICWINDOW_RESIZE when
// the viewer's graphic size changes and keeps two viewport values that
// viewpoint conversions take after the size (1 and 1 when made; their
// meaning is the graphic driver's).
class ExportedByZEMVisualization ZEMGraphicWindow : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMGraphicWindow();
  ~ZEMGraphicWindow() override;

  static const char* GRAPHICWINDOW_RESIZE();

  void GetViewportValues(float& a, float& b) const {
    a = _a;
    b = _b;
  }
  void SetViewportValues(float a, float b) {
    _a = a;
    _b = b;
  }
  // 1 while the viewer shows all but its exceptions in lowlight.
  int GetLowlightMode() const { return _lowlight; }
  void SetLowlightMode(int on) { _lowlight = on; }
  // How it culls what it draws (0 when made; 6 culls by the viewpoint).
  int GetCullingMode() const { return _culling; }
  void SetCullingMode(int mode) { _culling = mode; }
  // Its clipping planes, four values each (a, b, c, d: what has
  // a x + b y + c z + d >= 0 is kept); none when made.
  const std::vector<float>& GetClippingPlanes() const { return _planes; }
  int GetClippingPlaneCount() const { return static_cast<int>(_planes.size() / 4); }
  void AddClippingPlane(float a, float b, float c, float d) { _planes.insert(_planes.end(), {a, b, c, d}); }
  // Its display lists are rebuilt at the next draw; the next draw is forced.
  void ResetDL() { ++_resets; }
  int GetResetDLCount() const { return _resets; }
  void SetForcedDraw() { ++_forcedDraws; }
  int GetForcedDrawCount() const { return _forcedDraws; }
  // Sends GRAPHICWINDOW_RESIZE, sender this support.
  void SendResize();

private:
  float _a = 1.0f;
  float _b = 1.0f;
  int _lowlight = 0;
  int _culling = 0;
  std::vector<float> _planes;
  int _resets = 0;
  int _forcedDraws = 0;
};
