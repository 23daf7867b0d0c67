#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// "ZEMMentorixBB": connects the plug-in server to the bus (its set-up
// failing is no error of the command), then ends.
class ExportedByZEMApplicationFrame ZEMMentorixBB : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMMentorixBB(void* argument = nullptr);
  ~ZEMMentorixBB() override;
};
