#include "ZEMDnDCustomize.h"

int ZEMCustomizeMode = 0;
ZEMDnDCustomize* ZEMCurrentCustomizeDialog = nullptr;
unsigned char ZEMCustomizeDialogExists = 0;

ZEMImplementClass(ZEMDnDCustomize, Component, ZEMCommand, "ApplicationFrame");

ZEMDnDCustomize::ZEMDnDCustomize() : ZEMCommand(ZEMString("ZEMDnDCustomize")) {
  ZEMCustomizeMode = 1;
  ZEMCurrentCustomizeDialog = this;
  ZEMCustomizeDialogExists = 1;
}

namespace {
void LowerMarks(ZEMDnDCustomize* dialog) {
  if (ZEMCurrentCustomizeDialog != dialog) return;
  ZEMCustomizeMode = 0;
  ZEMCurrentCustomizeDialog = nullptr;
  ZEMCustomizeDialogExists = 0;
}
}  // namespace

ZEMDnDCustomize::~ZEMDnDCustomize() { LowerMarks(this); }

int ZEMDnDCustomize::LogicalDeath() {
  LowerMarks(this);
  return ZEMCommand::LogicalDeath();
}

void ZEMDnDCustomize::EnableAcceleratorEditor() {}

void ZEMDnDCustomize::UpdateAcceleratorEditor(ZEMCommandHeader*, unsigned int) {}
