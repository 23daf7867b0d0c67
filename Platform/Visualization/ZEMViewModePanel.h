#pragma once
#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"
#include "ZEMViewer.h"
#include "ZEMVisualizationExport.h"

class ZEMDlgCheckButton;
class ZEMViewer;

// The panel on which the user composes a viewer's render style from its
// view-mode bits: one check button a bit ("Shading" 0x1, "Edges" 0x2,
// "Texture" 0x8, "Outlines" 0x10, "Dress" 0x20, "HiddenEdges" 0x40,
// "NoSmoothEdges" 0x2000). Shown, it checks the bits of GetViewMode (the
// viewer's own mode when that is 0); a check changed gives the viewer the
// whole checked combination at once. OK and the close box go to
// OkCBAction and CloseCBAction, whose defaults Close the panel.
class ExportedByZEMVisualization ZEMViewModePanel : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMViewModePanel(ZEMDialog* parent, ZEMViewer* viewer);
  ~ZEMViewModePanel() override;

  void SetVisibility(unsigned long visibility) override;
  // The viewer redraws with the checked combination.
  void UpdateViewer();
  // Hidden, then destroyed at the end of the turn.
  void Close();
  // The combination of the checked bits.
  int GetCheckedMode() const;

protected:
  virtual ZEMViewer* GetViewer() const;
  virtual int GetViewMode();
  virtual void OkCBAction(ZEMNotification* notification);
  virtual void CloseCBAction(ZEMNotification* notification);

private:
  void OkCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CheckCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMWeakRef<ZEMViewer> _viewer;
  ZEMDlgCheckButton* _checks[7] = {};
  bool _closed = false;
};
