#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"

class ZEMCmdStarter;

// The record of a starter in a marshal archive: the access record as base part,
// the command as stored (prefix included) or "NoCommand", the header origin
// (from version 10 on).
class ZEMMarshallableCmdStarter : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;

  // Also the base part of the records of derived classes. Write: false
  // when the archive refused a reference (the record is left unfinished).
  static bool Write(int stream, int flag, ZEMCmdStarter* node);
  static bool Read(int stream, ZEMCmdStarter* node, int flag);
};
