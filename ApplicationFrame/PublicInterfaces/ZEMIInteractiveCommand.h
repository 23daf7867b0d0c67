#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIInteractiveCommand);

// The interactive modes of a command, two bits: mode 1 spares the command
// when the user switches to another editor; mode 2 (only ever stored with
// mode 1) makes the frame put the editor's selector in its mode 1. Every
// command answers it.
class ExportedByZEMApplicationFrame ZEMIInteractiveCommand : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIInteractiveCommand);

public:
  // Without bit 1 both modes are cleared; with bit 1, mode 1 is added, and
  // mode 2 too when bit 2 is set.
  virtual void SetModes(unsigned char flags) = 0;
  // Mask 0: 1 when no mode is set. Otherwise 1 when a mode is in the mask.
  virtual unsigned char HasMode(int mask) = 0;
};
