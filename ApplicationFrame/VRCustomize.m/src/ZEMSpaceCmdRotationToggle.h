#pragma once
#include "ZEMSpaceCmdOnButton.h"

// The 3D mouse's button code 3.
class ZEMSpaceCmdRotationToggle : public ZEMSpaceCmdOnButton {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdRotationToggle(void* argument = nullptr);
  ~ZEMSpaceCmdRotationToggle() override;
};
