#pragma once
#include <vector>

#include "ZEMDlgFrame.h"
#include "ZEMVisualizationExport.h"

class ZEM3DViewpoint;
class ZEMGraphicWindow;

// A viewer: the widget a document window shows its scene in. Headless, it
// only keeps what its callers ask of it. One viewer of the process is the
// selected one, the viewer the user works in.
//
// It shows its main 3D viewpoint and the viewpoints added to it (holding a
// reference to each), in a graphic area of 1000 x 800 pixels when made,
// counts its redraws and keeps the cursor last set. VIEWER_DESTROYED goes
// out when the viewer is destroyed (sender the viewer), before its support
// and viewpoints go.
class ExportedByZEMVisualization ZEMViewer : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  explicit ZEMViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"),
                     ZEMDlgStyle style = 0);
  ~ZEMViewer() override;

  // Null when none was selected or once it is gone.
  static ZEMViewer* GetSelectedViewer();
  static void SetSelectedViewer(ZEMViewer* viewer);

  static const char* VIEWER_DESTROYED();

  // The placement is kept as given. Adding one already there does nothing;
  // removing one absent is harmless.
  void AddViewpoint(ZEM3DViewpoint* viewpoint, int placement);
  void RemoveViewpoint(ZEM3DViewpoint* viewpoint);
  bool HasViewpoint(const ZEM3DViewpoint* viewpoint) const;
  int GetViewpointCount() const { return static_cast<int>(_viewpoints.size()); }
  int GetPlacement(const ZEM3DViewpoint* viewpoint) const;
  ZEM3DViewpoint* GetMain3DViewpoint() const { return _main; }

  ZEMGraphicWindow* GetSupport() const { return _support; }
  void GetGraphicSize(int& width, int& height) const {
    width = _width;
    height = _height;
  }
  // The user resized the viewer: GRAPHICWINDOW_RESIZE on the support.
  void SetGraphicSize(int width, int height);

  // Answers the cursor set before.
  unsigned int SetCursor(unsigned int cursor);
  unsigned int GetCursor() const { return _cursor; }
  void Draw() { ++_draws; }
  int GetDrawCount() const { return _draws; }

  int LogicalDeath() override;

private:
  struct Placed {
    ZEM3DViewpoint* viewpoint;
    int placement;
  };
  std::vector<Placed> _viewpoints;
  ZEM3DViewpoint* _main;
  ZEMGraphicWindow* _support;
  int _width = 1000;
  int _height = 800;
  unsigned int _cursor = 1;
  int _draws = 0;
  bool _destroyedSent = false;
};
