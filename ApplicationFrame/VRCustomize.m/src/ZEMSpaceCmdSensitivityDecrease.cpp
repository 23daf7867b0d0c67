/*
 * Passes code 7 to the base class, whose constructor does the sending and schedules the
 * destruction; the argument plays no part.
 */
#include "ZEMSpaceCmdSensitivityDecrease.h"

#include "ZEMExternalObject.h"

ZEMImplementClass(ZEMSpaceCmdSensitivityDecrease, Component, ZEMSpaceCmdOnButton, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdSensitivityDecrease);

ZEMSpaceCmdSensitivityDecrease::ZEMSpaceCmdSensitivityDecrease(void*) : ZEMSpaceCmdOnButton("SpaceSensitivityDecrease", 7) {}

ZEMSpaceCmdSensitivityDecrease::~ZEMSpaceCmdSensitivityDecrease() = default;
