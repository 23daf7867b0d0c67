/*
 * Passes code 5 to the base class, whose constructor sends it and schedules the destruction; the
 * argument is ignored.
 */
#include "ZEMSpaceCmdDominantToggle.h"

#include "ZEMExternalObject.h"

ZEMImplementClass(ZEMSpaceCmdDominantToggle, Component, ZEMSpaceCmdOnButton, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdDominantToggle);

ZEMSpaceCmdDominantToggle::ZEMSpaceCmdDominantToggle(void*) : ZEMSpaceCmdOnButton("SpaceDominantToggle", 5) {}

ZEMSpaceCmdDominantToggle::~ZEMSpaceCmdDominantToggle() = default;
