/*
 * Declares a button command that relies on ZEMSpaceCmdOnButton for sending and ending.
 */
#pragma once
#include "ZEMSpaceCmdOnButton.h"

// The 3D mouse's button code 8.
class ZEMSpaceCmdSensitivityReset : public ZEMSpaceCmdOnButton {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdSensitivityReset(void* argument = nullptr);
  ~ZEMSpaceCmdSensitivityReset() override;
};
