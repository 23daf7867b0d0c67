#pragma once
#include "ZEM2DViewer.h"
#include "ZEMVisualizationExport.h"

// A 2D viewer one navigates in. Its manipulation mode: 0 none, 1 translate,
// 2 zoom, 3 zoom area (0 when made). NAVIGATION_VIEWPOINT_ACTION_ENDED
// (sender the viewer, data the viewer) goes out when the user's action ends.
class ExportedByZEMVisualization ZEMNavigation2DViewer : public ZEM2DViewer {
  ZEMDeclareClass;

public:
  explicit ZEMNavigation2DViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"),
                                 ZEMDlgStyle style = 0);
  ~ZEMNavigation2DViewer() override;

  static const char* NAVIGATION_VIEWPOINT_ACTION_ENDED();
  void SetManipulationMode(int mode) { _manipulationMode = mode; }
  int GetManipulationMode() const { return _manipulationMode; }
  void SendActionEnded();

protected:
  void DumpModes(std::string& line) const override;

private:
  int _manipulationMode = 0;
};
