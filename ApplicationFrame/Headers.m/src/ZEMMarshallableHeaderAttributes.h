#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"

// The record of a user header in a marshal archive ("FrameCommands"): the
// identifier, load name, class name and argument as 8-bit aggregates, the
// category and the title as Unicode aggregates, the next record. Icon name,
// accelerator and user alias are not stored. The chain is read record by
// record, each next one after the record that holds it; a next record of
// another class is refused.
class ZEMMarshallableHeaderAttributes : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;
};
