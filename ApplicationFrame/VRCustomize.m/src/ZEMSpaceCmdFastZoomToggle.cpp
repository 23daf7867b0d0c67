/*
 * Inverts the fast zoom setting from the constructor and schedules its own destruction; the
 * setting is reached through static calls on ZEMSpaceExamine, not kept in the command.
 */
#include "ZEMSpaceCmdFastZoomToggle.h"

#include "ZEMExternalObject.h"
#include "ZEMSpaceExamine.h"

ZEMImplementClass(ZEMSpaceCmdFastZoomToggle, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdFastZoomToggle);

ZEMSpaceCmdFastZoomToggle::ZEMSpaceCmdFastZoomToggle(void*)
    : ZEMCommand(ZEMString("SpaceFastZoomToggle"), ZEMCommandModeBackground) {
  ZEMSpaceExamine::SetFastZoom(!ZEMSpaceExamine::GetFastZoom());
  RequestDelayedDestruction();
}

ZEMSpaceCmdFastZoomToggle::~ZEMSpaceCmdFastZoomToggle() = default;
