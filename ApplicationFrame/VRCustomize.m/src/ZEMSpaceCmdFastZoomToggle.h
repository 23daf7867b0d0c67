#pragma once
#include "ZEMCommand.h"

// Switches the 3D mouse's fast zoom on or off, then ends.
class ZEMSpaceCmdFastZoomToggle : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdFastZoomToggle(void* argument = nullptr);
  ~ZEMSpaceCmdFastZoomToggle() override;
};
