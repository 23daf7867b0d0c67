/*
 * Turns the check state of a button into starting or stopping the trap of the selection manager;
 * without a manager it does nothing.
 */
#include "ZEMTrapOnGeometryHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMTrapSelectionManagerHeader.h"

ZEMAfrImplementHeaderClass(ZEMTrapOnGeometryHeader, ZEMCheckHeader)
ZEMAfrImplementHeaderResourceFile(ZEMTrapOnGeometryHeader, ZEMCheckHeader, "ZEMTrapSelectionHeader")

ZEMTrapOnGeometryHeader::ZEMTrapOnGeometryHeader(ZEMCommandHeader* source) : ZEMCheckHeader(source) {}

ZEMTrapOnGeometryHeader::ZEMTrapOnGeometryHeader(const ZEMString& identifier) : ZEMCheckHeader(identifier, ZEMString("")) {}

void ZEMTrapOnGeometryHeader::SetChecked() {
  ZEMTrapSelectionManagerHeader* manager = ZEMTrapSelectionManagerHeader::Find();
  if (!manager) return;
  // Locked before the start: TrapDeletedCB then starts a new trap after each one that ends.
  if (IsModifiedWithDoubleClick()) manager->SetLocked(1);
  manager->StartTrap();
}

void ZEMTrapOnGeometryHeader::SetUnChecked() {
  ZEMTrapSelectionManagerHeader* manager = ZEMTrapSelectionManagerHeader::Find();
  if (!manager) return;
  // TrapDeletedCB passes through here when it toggles this header, and therefore sets the lock
  // again itself.
  manager->SetLocked(0);
  manager->StopTrap();
}
