#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// One-shot command of the header "LastCommand": starts again the last
// command started (ZEMCommandHeader::LastCommandName, with its argument)
// when its header is available, then ends.
class ExportedByZEMApplicationFrame ZEMLastCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMLastCommand();
  ~ZEMLastCommand() override;
};
