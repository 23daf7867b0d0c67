#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"

class ZEMCmdSeparator;

// The record of a separator in a marshal archive: the access record as base part
// and nothing else.
class ZEMMarshallableCmdSeparator : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;

  // Also the base part of the records of derived classes. Write: false
  // when the archive refused a reference (the record is left unfinished).
  static bool Write(int stream, int flag, ZEMCmdSeparator* node);
  static bool Read(int stream, ZEMCmdSeparator* node, int flag);
};
