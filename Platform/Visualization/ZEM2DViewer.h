#pragma once
#include "ZEMViewer.h"
#include "ZEMVisualizationExport.h"

// A viewer of a 2D scene: it shows its main 2D viewpoint. It knows the box
// of its content (b0, b1 the bounds of the first axis, b2, b3 those of the
// second; (0, 1, 0, 1) when made) and reframes on a sub-box of it.
class ExportedByZEMVisualization ZEM2DViewer : public ZEMViewer {
  ZEMDeclareClass;

public:
  explicit ZEM2DViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"), ZEMDlgStyle style = 0);
  ~ZEM2DViewer() override;

  void GetContentBox(float box[4]) const;
  void SetContentBox(const float box[4]);
  // The main 2D viewpoint shows the box (s0, s1) x (s2, s3).
  void ReframeOn(float s0, float s1, float s2, float s3);

private:
  float _box[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};
