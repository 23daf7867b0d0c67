#pragma once
#include "ZEMSpaceCmdOnButton.h"

// The 3D mouse's button code 5.
class ZEMSpaceCmdDominantToggle : public ZEMSpaceCmdOnButton {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdDominantToggle(void* argument = nullptr);
  ~ZEMSpaceCmdDominantToggle() override;
};
