#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"

class ZEMCmdContainer;

// The record of a container in a marshal archive: the access record as base part,
// the selected child, the view count (1 with a palette), the palette, the
// first child.
class ZEMMarshallableCmdContainer : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;

  // Also the base part of the records of derived classes. Write: false
  // when the archive refused a reference (the record is left unfinished).
  static bool Write(int stream, int flag, ZEMCmdContainer* node);
  static bool Read(int stream, ZEMCmdContainer* node, int flag);
};
