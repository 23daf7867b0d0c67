/*
 * Does its work in the constructor: the settings are read, stepped and written, and the dispatcher
 * reloads only after a successful write, so that it does not reload for a step that was not
 * stored.
 */
#include "ZEMSpaceCmdConfig.h"

#include "ZEMExternalObject.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonDispatcher.h"

ZEMImplementClass(ZEMSpaceCmdConfig, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdConfig);

ZEMSpaceCmdConfig::ZEMSpaceCmdConfig(void* argument) : ZEMCommand(ZEMString("SpaceCmdConfig"), ZEMCommandModeBackground) {
  const ZEMString mouse("SpaceDaemon");
  ZEMVRButtonConfiguration configuration;
  // Without a repository nothing was read: nothing is stepped or written.
  if (configuration.ReadSettings(0)) {
    if (argument) configuration.NextConfig(mouse);
    else configuration.PreviousConfig(mouse);
    if (configuration.WriteSettings())
      if (ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::GetInstance()) dispatcher->Reload();
  }
  // Reached after a failed read or write too.
  RequestDelayedDestruction();
}

ZEMSpaceCmdConfig::~ZEMSpaceCmdConfig() = default;
