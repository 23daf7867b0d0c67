#pragma once
#include "ZEMApplicationFrameExport.h"

class ZEMDialog;

// The running progress task: the panel that shows it, if any.
class ExportedByZEMApplicationFrame ZEMTaskController {
public:
  // The current progress panel is asked for its delayed destruction and
  // forgotten.
  static void Interrupt();
  static void SetProgressPanel(ZEMDialog* panel);
  static ZEMDialog* GetProgressPanel();
};
