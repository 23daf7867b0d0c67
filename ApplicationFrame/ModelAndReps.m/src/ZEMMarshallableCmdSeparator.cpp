/*
 * Stores a separator as an access record inside its own begin and end marks, as it has no items of
 * its own. Write and Read handle the record and must keep the same order, while the interface
 * methods pass through the ZEMAfrMarshalNode skeleton. The next separator or other node in the
 * chain travels inside the access record.
 */
#include "ZEMMarshallableCmdSeparator.h"

#include "ZEMAfrMarshalNode.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdSeparator.h"

ZEMImplementExtension(ZEMMarshallableCmdSeparator, DataExtension, ZEMExtension, ZEMCmdSeparator, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdSeparator, ZEMMarshallableCmdSeparator);

namespace {
using Skeleton = ZEMAfrMarshalNode<ZEMMarshallableCmdSeparator, ZEMCmdSeparator>;
}  // namespace

HRESULT ZEMMarshallableCmdSeparator::QueryInterface(const IID& iid, void** out) { return Skeleton::QueryInterface(this, iid, out); }

int ZEMMarshallableCmdSeparator::Marshal(int stream, int flag) { return Skeleton::Marshal(this, stream, flag); }

ZEMBaseUnknown* ZEMMarshallableCmdSeparator::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  return Skeleton::Unmarshal(stream, into, flag, "ZEMCmdSeparator");
}

bool ZEMMarshallableCmdSeparator::Write(int stream, int flag, ZEMCmdSeparator* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdSeparator", node)) return false;
  // The base class name goes out before the access record because Read compares it before reading
  // any of the items.
  ZEMMarshalBaseClass(stream, "ZEMCmdAccess");
  if (!ZEMMarshallableCmdAccess::WriteAccess(stream, 1, node)) return false;
  ZEMMakeMarshalEnd("ZEMCmdSeparator", node, stream);
  return true;
}

bool ZEMMarshallableCmdSeparator::Read(int stream, ZEMCmdSeparator* node, int flag) {
  // The && chain keeps the order of the stream and stops at the first failure, so nothing behind a
  // bad part is read.
  return ZEMCreateBegin(stream, flag, "ZEMCmdSeparator", node) &&
         ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdAccess") &&
         ZEMMarshallableCmdAccess::ReadAccess(stream, node, 1) && ZEMMakeUnmarshalEnd(stream);
}
