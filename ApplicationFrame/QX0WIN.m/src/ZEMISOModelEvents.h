#pragma once
#include "ZEMExtIModelEvents.h"

// The model events an interactive set sends about its elements.
class ZEMISOModelEvents : public ZEMExtIModelEvents {
  ZEMDeclareClass;

public:
  ZEMISOModelEvents();
  ~ZEMISOModelEvents() override;
};
