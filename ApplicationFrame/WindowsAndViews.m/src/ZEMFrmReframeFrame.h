#pragma once
// What a reframe needs of a viewer: its graphic size and the two values of
// its drawing support.
#include "ZEMGraphicWindow.h"
#include "ZEMViewer.h"

struct ZEMFrmReframeFrame {
  int width = 0;
  int height = 0;
  float a = 1.0f;
  float b = 1.0f;
};

inline ZEMFrmReframeFrame ZEMFrmGetReframeFrame(ZEMViewer* viewer) {
  ZEMFrmReframeFrame frame;
  viewer->GetGraphicSize(frame.width, frame.height);
  if (ZEMGraphicWindow* support = viewer->GetSupport()) support->GetViewportValues(frame.a, frame.b);
  return frame;
}
