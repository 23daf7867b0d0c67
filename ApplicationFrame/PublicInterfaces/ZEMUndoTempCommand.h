#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

class ZEMDiaNoEngine;

// Performs one undo (mode 1) or redo (mode 2) of an exclusive step as a
// command of its own, when the command model activates it; then it goes.
// While the global engine is in use it works on that engine.
class ExportedByZEMApplicationFrame ZEMUndoTempCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMUndoTempCommand(ZEMDiaNoEngine* engine, int mode);
  ~ZEMUndoTempCommand() override;

  // 0: an undone step is not kept for redo.
  void SetKeepRedo(int keepRedo) { _keepRedo = keepRedo; }
  int GetMode() const { return _mode; }

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

private:
  void Step(ZEMDiaNoEngine* engine);
  // The step on the global engine.
  void GlobalStep();

  ZEMDiaNoEngine* _engine;
  int _mode;
  int _keepRedo = 1;
};
