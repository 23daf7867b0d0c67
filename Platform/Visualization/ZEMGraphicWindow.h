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

  // Samples of its full-scene anti-aliasing (0 when made: none).
  void SetNbJitteringSamples(int samples) { _jittering = samples; }
  int GetNbJitteringSamples() const { return _jittering; }
  // Its shadows: a mode (0 when made: none), a version, whether they are
  // on, the map size, the light view fitting, the polygon offset, and the
  // lights that cast them (GetShadowingLight answers null past the last;
  // the support holds a reference to each).
  int GetShadowMode() const { return _shadowMode; }
  void SetShadowMode(int mode) { _shadowMode = mode; }
  int GetShadowVersion() const { return _shadowVersion; }
  void SetShadowVersion(int version) { _shadowVersion = version; }
  int GetShadowOn() const { return _shadowOn; }
  void SetShadowOn(int on) { _shadowOn = on; }
  int GetShadowMapSize() const { return _shadowMapSize; }
  void SetShadowMapSize(int size) { _shadowMapSize = size; }
  int GetShadowLightViewFitting() const { return _lightViewFitting; }
  void SetShadowLightViewFitting(int fitting) { _lightViewFitting = fitting; }
  void GetShadowPolygonOffset(int& factor, int& units) const {
    factor = _offset[0];
    units = _offset[1];
  }
  void SetShadowPolygonOffset(int factor, int units) {
    _offset[0] = factor;
    _offset[1] = units;
  }
  ZEMBaseUnknown* GetShadowingLight(int index) const;
  void AddShadowingLight(ZEMBaseUnknown* light);

private:
  float _a = 1.0f;
  float _b = 1.0f;
  int _lowlight = 0;
  int _culling = 0;
  std::vector<float> _planes;
  int _resets = 0;
  int _forcedDraws = 0;
  int _jittering = 0;
  int _shadowMode = 0;
  int _shadowVersion = 0;
  int _shadowOn = 0;
  int _shadowMapSize = 0;
  int _lightViewFitting = 0;
  int _offset[2] = {0, 0};
  std::vector<ZEMBaseUnknown*> _lights;
};
