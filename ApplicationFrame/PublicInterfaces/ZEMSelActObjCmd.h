#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// One-shot command of the header "SelectActiveObjectBatch": puts the
// UI-active object of the current editor alone into its current selection,
// marks the document as made by a creation command, then ends.
class ExportedByZEMApplicationFrame ZEMSelActObjCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMSelActObjCmd();
  ~ZEMSelActObjCmd() override;
};
