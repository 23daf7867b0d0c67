/*
 * Defines how a workshop is laid out in a marshal archive, on top of the workbench record. Write
 * and Read go through ZEMMarshallableCmdWorkbench for the base part, which in turn goes through
 * the container, so three records are nested. The order of steps must match on both sides.
 */
#include "ZEMMarshallableCmdWorkshop.h"

#include "ZEMAfrMarshalNode.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMMarshallableCmdWorkbench.h"

ZEMImplementExtension(ZEMMarshallableCmdWorkshop, DataExtension, ZEMExtension, ZEMCmdWorkshop, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdWorkshop, ZEMMarshallableCmdWorkshop);

namespace {
using Skeleton = ZEMAfrMarshalNode<ZEMMarshallableCmdWorkshop, ZEMCmdWorkshop>;
}  // namespace

HRESULT ZEMMarshallableCmdWorkshop::QueryInterface(const IID& iid, void** out) { return Skeleton::QueryInterface(this, iid, out); }

int ZEMMarshallableCmdWorkshop::Marshal(int stream, int flag) { return Skeleton::Marshal(this, stream, flag); }

ZEMBaseUnknown* ZEMMarshallableCmdWorkshop::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  return Skeleton::Unmarshal(stream, into, flag, "ZEMCmdWorkshop");
}

bool ZEMMarshallableCmdWorkshop::Write(int stream, int flag, ZEMCmdWorkshop* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdWorkshop", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMCmdWorkshop %s\n", node->GetName().ConvertToChar());
  ZEMMarshalBaseClass(stream, "ZEMCmdWorkbench");
  // This writes the menu link too, so in the archive the menu comes before the first workbench.
  if (!ZEMMarshallableCmdWorkbench::Write(stream, 1, node)) return false;
  ZEMCmdWorkbench* first = node->GetWorkbench();
  if (first) first->FlatDump(ZEMCmdAccess::Trace, 0);
  // A workshop without workbenches still writes its null reference, which keeps the link that Read
  // expects in place.
  if (!ZEMMarshalReference(first, stream)) return false;
  ZEMMakeMarshalEnd("ZEMCmdWorkshop", node, stream);
  return true;
}

bool ZEMMarshallableCmdWorkshop::Read(int stream, ZEMCmdWorkshop* node, int flag) {
  // Each step runs if the one before it succeeded. A failure in the nested workbench record
  // therefore ends this one as well.
  return ZEMCreateBegin(stream, flag, "ZEMCmdWorkshop", node) &&
         ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdWorkbench") &&
         ZEMMarshallableCmdWorkbench::Read(stream, node, 1) &&
         ZEMMarshallableCmdAccess::ReadLink(stream, node, ZEMMarshallableCmdAccess::FirstWorkbench) &&
         ZEMMakeUnmarshalEnd(stream);
}
