/*
 * Declares a button command that leaves sending and ending to its base class.
 */
#pragma once
#include "ZEMSpaceCmdOnButton.h"

// The 3D mouse's button code 6.
class ZEMSpaceCmdSensitivityIncrease : public ZEMSpaceCmdOnButton {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdSensitivityIncrease(void* argument = nullptr);
  ~ZEMSpaceCmdSensitivityIncrease() override;
};
