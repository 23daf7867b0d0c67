/*
 * Represents a command header that appears only in menus, and there only during the replay of a
 * recorded session. It starts no command, and its toolbar and context menu builders answer null.
 */
#include "ZEMConfigurationHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCfgRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMRecord.h"

ZEMAfrImplementHeaderClass(ZEMConfigurationHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMConfigurationHeader, ZEMCommandHeader, "ZEMConfigurationHeader")

ZEMConfigurationHeader::ZEMConfigurationHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMConfigurationHeader::ZEMConfigurationHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCmdRep* ZEMConfigurationHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  // Only while a recorded session is replayed at record level 0.
  ZEMRecord* record = ZEMRecord::GetMain();
  // The order matters, since the record must exist before it is asked for its state and level.
  // When one condition fails the caller gets null and must do without a representation.
  if (!starter || !record || !record->IsReplay() || record->GetSoftwareRecordLevel("IADRecordLevel") != 0)
    return nullptr;
  return new ZEMCfgRep(starter, parent, this);
}

ZEMCmdRep* ZEMConfigurationHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }

ZEMCmdRep* ZEMConfigurationHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }

void ZEMConfigurationHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  // The rep owns its submenu: deleting it takes the submenu along.
  if (ZEMCmdRep* rep = starter->GetRep()) ZEMCommandDeletion(rep);
  // Clears the pointer to the deleted representation, so a second call finds nothing to delete.
  starter->SetRep(nullptr);
}

// Nothing to undo, because the matching create methods build nothing.
void ZEMConfigurationHeader::DestroyToolbarRep(ZEMCmdStarter*) {}
void ZEMConfigurationHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}

ZEMCommand* ZEMConfigurationHeader::StartCommand() { return nullptr; }
