/*
 * Builds a viewer around a main 2D viewpoint and passes reframing requests on to it, together with
 * the graphic size and the viewport values of the support. The content box is only stored and
 * handed back; reframing does not consult it.
 */
#include "ZEM2DViewer.h"

#include <algorithm>

#include "ZEM2DViewpoint.h"
#include "ZEMGraphicWindow.h"

ZEMImplementClass(ZEM2DViewer, Component, ZEMViewer, Visualization);

ZEM2DViewer::ZEM2DViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMViewer(parent, name, style) {
  ShowMain2DViewpoint(1);
}

ZEM2DViewer::~ZEM2DViewer() = default;

void ZEM2DViewer::GetContentBox(float box[4]) const { std::copy(_box, _box + 4, box); }

void ZEM2DViewer::SetContentBox(const float box[4]) { std::copy(box, box + 4, _box); }

void ZEM2DViewer::ReframeOn(float s0, float s1, float s2, float s3) {
  int width = 0;
  int height = 0;
  GetGraphicSize(width, height);
  float a = 1.0f;
  float b = 1.0f;
  GetSupport()->GetViewportValues(a, b);
  GetMain2DViewpoint()->ReframeOn(s0, s1, s2, s3, width, height, a, b);
}
