/*
 * Declares a button command whose sending and ending are inherited from ZEMSpaceCmdOnButton.
 */
#pragma once
#include "ZEMSpaceCmdOnButton.h"

// The 3D mouse's button code 7.
class ZEMSpaceCmdSensitivityDecrease : public ZEMSpaceCmdOnButton {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdSensitivityDecrease(void* argument = nullptr);
  ~ZEMSpaceCmdSensitivityDecrease() override;
};
