#pragma once
#include "ZEMCommand.h"

// A one-shot command that hands the 3D mouse's calibration one button code
// (OnButton) and ends; without a calibration it only ends.
class ZEMSpaceCmdOnButton : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMSpaceCmdOnButton(const char* name, int code);
  ~ZEMSpaceCmdOnButton() override;
};
