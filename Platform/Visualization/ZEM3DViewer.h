#pragma once
#include "ZEMViewer.h"
#include "ZEMVisualizationExport.h"

// A viewer of a 3D scene. Headless, it only tells its kind.
class ExportedByZEMVisualization ZEM3DViewer : public ZEMViewer {
  ZEMDeclareClass;

public:
  explicit ZEM3DViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"), ZEMDlgStyle style = 0);
  ~ZEM3DViewer() override;
};
