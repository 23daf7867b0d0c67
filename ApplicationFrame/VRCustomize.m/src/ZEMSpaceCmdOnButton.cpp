/*
 * The constructor does the whole job, so a derived command supplies only its name and button code.
 */
#include "ZEMSpaceCmdOnButton.h"

#include "ZEMSpaceCalibration.h"

ZEMImplementClass(ZEMSpaceCmdOnButton, Component, ZEMCommand, "ApplicationFrame");

ZEMSpaceCmdOnButton::ZEMSpaceCmdOnButton(const char* name, int code)
    : ZEMCommand(ZEMString(name), ZEMCommandModeBackground) {
  if (ZEMSpaceCalibration* calibration = ZEMSpaceCalibration::GetInstance()) {
    calibration->OnButton(code, nullptr);
    // Gives back the reference obtained from GetInstance.
    calibration->Release();
  }
  RequestDelayedDestruction();
}

ZEMSpaceCmdOnButton::~ZEMSpaceCmdOnButton() = default;
