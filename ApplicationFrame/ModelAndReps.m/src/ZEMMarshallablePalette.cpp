/*
 * Stores a palette in a marshal archive and rebuilds it. The archive's entry points hand over to a
 * shared node skeleton instantiated with this class, while Write and Read hold the record layout
 * and must stay mirror images of each other: identity, one 32-bit count, end mark.
 */
#include "ZEMMarshallablePalette.h"

#include "ZEMAfrMarshalNode.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMPalette.h"

ZEMImplementExtension(ZEMMarshallablePalette, DataExtension, ZEMExtension, ZEMPalette, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMPalette, ZEMMarshallablePalette);

namespace {
using Skeleton = ZEMAfrMarshalNode<ZEMMarshallablePalette, ZEMPalette>;
}  // namespace

HRESULT ZEMMarshallablePalette::QueryInterface(const IID& iid, void** out) { return Skeleton::QueryInterface(this, iid, out); }

int ZEMMarshallablePalette::Marshal(int stream, int flag) { return Skeleton::Marshal(this, stream, flag); }

ZEMBaseUnknown* ZEMMarshallablePalette::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  // A palette is a command: it goes through the command tree.
  return Skeleton::Unmarshal(
      stream, into, flag, [] { return new ZEMPalette(); }, [](ZEMPalette* made) { ZEMCommandDeletion(made); });
}

bool ZEMMarshallablePalette::Write(int stream, int flag, ZEMPalette* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMPalette", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMPalette %d\n", node->GetNbColumns());
  // The cast fixes the width at 32 bits, matching the variable Read imports into.
  ExportMarshalBuffer(stream, static_cast<std::int32_t>(node->GetNbColumns()));
  ZEMMakeMarshalEnd("ZEMPalette", node, stream);
  return true;
}

bool ZEMMarshallablePalette::Read(int stream, ZEMPalette* node, int flag) {
  std::int32_t columns = 0;
  // The node is changed only after the end mark has been read, so a record that breaks off leaves
  // its columns alone.
  if (!ZEMCreateBegin(stream, flag, "ZEMPalette", node) || !ImportMarshalBuffer(stream, columns) ||
      !ZEMMakeUnmarshalEnd(stream))
    return false;
  node->SetNbColumns(columns);
  return true;
}
