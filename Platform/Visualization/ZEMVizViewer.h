#pragma once
#include "ZEMEventSubscriber.h"
#include "ZEMIndicator.h"
#include "ZEMVisualizationExport.h"

class ZEMViewer;

// The core viewer under a viewer, as the camera toolkit reaches it. It also
// keeps the session's dynamic quality, the one pair (level of detail, pixel
// culling) the viewers of the session start from; its culling is -1 until
// someone sets it.
//
// It publishes VIEWER_MAINVIEWPOINT_CHANGED when its viewer's main
// viewpoint moved and VIEWER_TRANSFO_MODE_CHANGED when the user's way of
// moving it changed (sender this core viewer). It keeps the ambient
// light's activation and the default material (diffuse-ambient and
// specular coefficients, shininess) it is given. The viewer owns it.
class ExportedByZEMVisualization ZEMVizViewer : public ZEMEventSubscriber {
public:
  explicit ZEMVizViewer(ZEMViewer* viewer) : _viewer(viewer) {}
  ZEMViewer* GetViewer() const { return _viewer; }

  static const char* VIEWER_MAINVIEWPOINT_CHANGED();
  static const char* VIEWER_TRANSFO_MODE_CHANGED();
  void SendMainViewpointChanged();
  void SendTransfoModeChanged();

  void SetAmbientActivation(int on) { _ambient = on; }
  int GetAmbientActivation() const { return _ambient; }
  void SetDefaultMaterialProperties(float diffuseAmbient, float specular, float shininess) {
    _material[0] = diffuseAmbient;
    _material[1] = specular;
    _material[2] = shininess;
  }
  void GetDefaultMaterialProperties(float& diffuseAmbient, float& specular, float& shininess) const {
    diffuseAmbient = _material[0];
    specular = _material[1];
    shininess = _material[2];
  }
  // Drawn behind the scene: the traps of the viewer.
  ZEMIndicator* GetBackgroundIndicator() { return &_indicator; }

  static void GetSessionDynamicQuality(float& levelOfDetail, int& pixelCulling);
  static void SetSessionDynamicQuality(float levelOfDetail, int pixelCulling);
  // How many times the pair was set, for tests.
  static int GetSessionDynamicQualityCount();
  // Back to (1.0, -1) and no set.
  static void ResetSessionDynamicQuality();

private:
  ZEMViewer* _viewer;
  ZEMIndicator _indicator;
  int _ambient = 0;
  float _material[3] = {0.0f, 0.0f, 0.0f};
};
