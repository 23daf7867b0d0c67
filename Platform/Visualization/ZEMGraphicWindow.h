#pragma once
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
  // Sends GRAPHICWINDOW_RESIZE, sender this support.
  void SendResize();

private:
  float _a = 1.0f;
  float _b = 1.0f;
  int _lowlight = 0;
};
