#pragma once
#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"
#include "ZEMViewer.h"
#include "ZEMVisualizationExport.h"

class ZEMDlgCheckButton;

// The depth-effect panel of a 3D viewer: the fog that fades what is far
// (check "Fog") and the far limit beyond which nothing is drawn (check
// "FarLimit"). A check changed goes to the viewer at once (recorded in its
// call log as "Fog on", "Fog off", "FarLimit on", "FarLimit off"); CANCEL
// gives the viewer back the values it had when the panel was made. It has
// OK and Cancel buttons; its owner decides when it goes.
class ExportedByZEMVisualization ZEMVisibilityPanel : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMVisibilityPanel(ZEMDialog* parent, const ZEMString& name, ZEMViewer* viewer, ZEMDlgStyle style = 0);
  ~ZEMVisibilityPanel() override;

  void CANCEL();
  int GetFog() const { return _values[0]; }
  int GetFarLimit() const { return _values[1]; }
  ZEMViewer* GetViewer() const { return _viewer.Get(); }

private:
  void CheckCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void Apply(int which, int on);

  ZEMWeakRef<ZEMViewer> _viewer;
  ZEMDlgCheckButton* _checks[2] = {};
  int _values[2] = {0, 0};
  int _saved[2] = {0, 0};
};
