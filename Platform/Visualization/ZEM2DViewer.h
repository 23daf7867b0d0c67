#pragma once
#include "ZEMViewer.h"
#include "ZEMVisualizationExport.h"

// A viewer of a 2D scene. Headless, it only tells its kind.
class ExportedByZEMVisualization ZEM2DViewer : public ZEMViewer {
  ZEMDeclareClass;

public:
  explicit ZEM2DViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"), ZEMDlgStyle style = 0);
  ~ZEM2DViewer() override;
};
