#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A selection filter message that asks a selection agent for its classes.
class ExportedByZEMApplicationFrame ZEMGiveAgentClasses : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMGiveAgentClasses();
  ZEMGiveAgentClasses(const ZEMGiveAgentClasses& other);
  ZEMGiveAgentClasses& operator=(const ZEMGiveAgentClasses& other);
  ~ZEMGiveAgentClasses() override;
};
