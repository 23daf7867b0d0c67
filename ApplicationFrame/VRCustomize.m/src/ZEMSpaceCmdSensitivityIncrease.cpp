/*
 * Passes code 6 to the base class, whose constructor does the sending and schedules the
 * destruction; the argument plays no part.
 */
#include "ZEMSpaceCmdSensitivityIncrease.h"

#include "ZEMExternalObject.h"

ZEMImplementClass(ZEMSpaceCmdSensitivityIncrease, Component, ZEMSpaceCmdOnButton, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdSensitivityIncrease);

ZEMSpaceCmdSensitivityIncrease::ZEMSpaceCmdSensitivityIncrease(void*) : ZEMSpaceCmdOnButton("SpaceSensitivityIncrease", 6) {}

ZEMSpaceCmdSensitivityIncrease::~ZEMSpaceCmdSensitivityIncrease() = default;
