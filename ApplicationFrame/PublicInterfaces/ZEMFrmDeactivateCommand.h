#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// Leaves the object the current editor edits in place: the UI-active
// object's UIDeactivate, when it sits in a site other than the document.
// Named "DEACTIVE"; mode 0 from its factory, 3 from a closing editor.
class ExportedByZEMApplicationFrame ZEMFrmDeactivateCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMFrmDeactivateCommand(int mode = ZEMCommandModeExclusive);
  ~ZEMFrmDeactivateCommand() override;

  // Always 0.
  int Activate(ZEMCommand* from, ZEMNotification* notification) override;
  // Nothing; 0.
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override;
};
