/*
 * Opens a community page as soon as the command is constructed, then requests its destruction.
 */
#include "ZEMNebulon.h"

#include "ZEMAfrGetCatalogRsc.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMEnvironment.h"
#include "ZEMExternalObject.h"
#include "ZEMPathServices.h"

ZEMImplementClass(ZEMNebulon, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMNebulon);

ZEMNebulon::ZEMNebulon(void*) : ZEMCommand(ZEMString("UserNebulon"), ZEMCommandModeBackground) {
  std::string page = ZEMAfrGetCatalogRsc("ZEMNebulon", "CommunityPage.Address").str();
  // The variable replaces the catalogue address even if default.htm isn't found in its folders;
  // page is then empty and nothing opens.
  if (const char* folders = ZEMGetEnv("ZEMNebulonPath")) page = ZEMFindPath(std::string_view(folders), "default.htm");
  if (!page.empty()) ZEMContextualHelpCommand::OpenPage(ZEMString(page.c_str()));
  RequestDelayedDestruction();
}

ZEMNebulon::~ZEMNebulon() = default;
