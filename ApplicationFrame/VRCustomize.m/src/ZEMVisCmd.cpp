/*
 * Ties a dialog to a command header, taking its name from the header's ID at construction only.
 */
#include "ZEMVisCmd.h"

#include "ZEMCommandHeader.h"

ZEMImplementClass(ZEMVisCmd, Component, ZEMVisDialog, "ApplicationFrame");

ZEMVisCmd::ZEMVisCmd(ZEMCommandHeader* header, ZEMVisDialog* dialog, int) : ZEMVisDialog(dialog), _header(header) {
  if (header) SetName(header->GetID());
}

ZEMVisCmd::~ZEMVisCmd() = default;

// Replaces the pointer alone; the name set earlier stays.
void ZEMVisCmd::RemindHeader(ZEMCommandHeader* header) { _header = header; }
