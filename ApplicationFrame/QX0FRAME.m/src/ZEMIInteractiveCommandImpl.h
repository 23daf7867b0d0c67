/*
 * Declares the extension that gives commands their interactive modes, held as bits in one integer.
 */
#pragma once
#include "ZEMExtension.h"
#include "ZEMIInteractiveCommand.h"

// ZEMIInteractiveCommand of every command.
class ZEMIInteractiveCommandImpl : public ZEMExtension, public ZEMIInteractiveCommand {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  void SetModes(unsigned char flags) override;
  unsigned char HasMode(int mask) override;

private:
  // Bit 2 is only ever set together with bit 1.
  int _modes = 0;
};
