#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"

class ZEMCmdWorkbench;

// The record of a workbench in a marshal archive: the container record as base
// part, then the menu container.
class ZEMMarshallableCmdWorkbench : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;

  // Also the base part of the records of derived classes. Write: false
  // when the archive refused a reference (the record is left unfinished).
  static bool Write(int stream, int flag, ZEMCmdWorkbench* node);
  static bool Read(int stream, ZEMCmdWorkbench* node, int flag);
};
