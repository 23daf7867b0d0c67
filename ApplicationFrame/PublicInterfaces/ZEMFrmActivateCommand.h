#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

class ZEMIEdit;
class ZEMPathElement;

// The command of the edit entry: it takes the one selected path, UI-activates
// it through the editor and, when the UI-active object did not change,
// edits the selected object by its own command (ZEMIEdit); when the
// UI-active object changed but the edited object is not UI-activable, it
// selects the edited object. It lives for one activation; every refusal
// ends it silently, the selection and the active path as the editor left them.
class ExportedByZEMApplicationFrame ZEMFrmActivateCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmActivateCommand();
  ~ZEMFrmActivateCommand() override;

  // Always 0.
  int Activate(ZEMCommand* from, ZEMNotification* notification) override;
  // 1 when the object edit stands for is protected, after a blocking
  // warning; objects shown from an external document view never are.
  static int IsProtected(ZEMIEdit* edit, ZEMPathElement* path);
  // 1 when the activation paradigm is on: the recorder's level while it
  // captures or replays, 1 otherwise; 0 without recorder or with
  // NUL_ACTIVATION_RB set.
  static int GetActivationParadigmLevel();
};
