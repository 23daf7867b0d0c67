/*
 * Passes code 3 to the base class, whose constructor sends it and schedules the destruction; the
 * argument is ignored.
 */
#include "ZEMSpaceCmdRotationToggle.h"

#include "ZEMExternalObject.h"

ZEMImplementClass(ZEMSpaceCmdRotationToggle, Component, ZEMSpaceCmdOnButton, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdRotationToggle);

ZEMSpaceCmdRotationToggle::ZEMSpaceCmdRotationToggle(void*) : ZEMSpaceCmdOnButton("SpaceRotationToggle", 3) {}

ZEMSpaceCmdRotationToggle::~ZEMSpaceCmdRotationToggle() = default;
