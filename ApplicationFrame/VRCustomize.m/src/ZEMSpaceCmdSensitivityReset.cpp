/*
 * Passes code 8 to the base class, whose constructor does the sending and schedules the
 * destruction; the argument is unused.
 */
#include "ZEMSpaceCmdSensitivityReset.h"

#include "ZEMExternalObject.h"

ZEMImplementClass(ZEMSpaceCmdSensitivityReset, Component, ZEMSpaceCmdOnButton, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdSensitivityReset);

ZEMSpaceCmdSensitivityReset::ZEMSpaceCmdSensitivityReset(void*) : ZEMSpaceCmdOnButton("SpaceSensitivityReset", 8) {}

ZEMSpaceCmdSensitivityReset::~ZEMSpaceCmdSensitivityReset() = default;
