#pragma once
#include "ZEMApplicationFrameExport.h"

// The customise dialog. While it exists the process-wide marks below are
// set: user changes of texts go to the settings, presses start nothing, and
// header lookups never load workbenches.
class ZEMDnDCustomize;

// 1 while a customise dialog exists.
extern ExportedByZEMApplicationFrame int ZEMCustomizeMode;
// The dialog that exists, else null.
extern ExportedByZEMApplicationFrame ZEMDnDCustomize* ZEMCurrentCustomizeDialog;
// 1 while a dialog exists; a header lookup that misses then loads nothing.
extern ExportedByZEMApplicationFrame unsigned char ZEMCustomizeDialogExists;

#include "ZEMCommand.h"

class ZEMCommandHeader;

// The customise dialog as the command model sees it: while one lives the
// marks above say so. Its widgets come with the customisation dialogs;
// here are the calls the representations make on it.
class ExportedByZEMApplicationFrame ZEMDnDCustomize : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMDnDCustomize();
  ~ZEMDnDCustomize() override;
  // The marks go down as soon as the dialog's destruction starts.
  int LogicalDeath() override;

  // Makes the accelerator field editable (nothing without the field).
  virtual void EnableAcceleratorEditor();
  // For the selected command: the accelerator editor's sensitivity (8 or
  // 16; 16 only when header has one representation left).
  virtual void UpdateAcceleratorEditor(ZEMCommandHeader* header, unsigned int state);
};
