#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgPushButton.h"
#include "ZEMSysWeakRef.h"

class ZEMProgressTaskPanel;

// The interrupt button of a progress panel: its immediate press, which
// reaches it while the task runs, marks the panel interrupted, once.
class ExportedByZEMApplicationFrame ZEMInterruptButton : public ZEMDlgPushButton {
  ZEMDeclareClass;

public:
  // Belongs to father when father is a progress panel.
  ZEMInterruptButton(ZEMDialog* father, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMInterruptButton() override;

  ZEMProgressTaskPanel* GetPanel() const { return _panel.Get(); }

protected:
  // Sets the panel's interrupted flag and forgets the panel.
  void OnImmediate() override;

private:
  ZEMWeakRef<ZEMProgressTaskPanel> _panel;
};
