#pragma once
#include "ZEMDlgFrame.h"
#include "ZEMVisualizationExport.h"

// A viewer: the widget a document window shows its scene in. Headless, it
// only keeps what its callers ask of it. One viewer of the process is the
// selected one, the viewer the user works in.
class ExportedByZEMVisualization ZEMViewer : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  explicit ZEMViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"),
                     ZEMDlgStyle style = 0);
  ~ZEMViewer() override;

  // Null when none was selected or once it is gone.
  static ZEMViewer* GetSelectedViewer();
  static void SetSelectedViewer(ZEMViewer* viewer);
};
