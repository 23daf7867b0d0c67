#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"

class ZEMCmdWorkshop;

// The record of a workshop in a marshal archive: the workbench record as base
// part, then its first workbench (the others follow it as its next
// siblings).
class ZEMMarshallableCmdWorkshop : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;

  // Also the base part of the records of derived classes. Write: false
  // when the archive refused a reference (the record is left unfinished).
  static bool Write(int stream, int flag, ZEMCmdWorkshop* node);
  static bool Read(int stream, ZEMCmdWorkshop* node, int flag);
};
