/*
 * Defines how a workbench is laid out in a marshal archive. The Skeleton template carries the
 * generic entry points, while Write and Read handle the content. Both must keep the same order:
 * identification, base part, menu link, end.
 */
#include "ZEMMarshallableCmdWorkbench.h"

#include "ZEMAfrMarshalNode.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMMarshallableCmdContainer.h"

ZEMImplementExtension(ZEMMarshallableCmdWorkbench, DataExtension, ZEMExtension, ZEMCmdWorkbench, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdWorkbench, ZEMMarshallableCmdWorkbench);

namespace {
using Skeleton = ZEMAfrMarshalNode<ZEMMarshallableCmdWorkbench, ZEMCmdWorkbench>;
}  // namespace

HRESULT ZEMMarshallableCmdWorkbench::QueryInterface(const IID& iid, void** out) { return Skeleton::QueryInterface(this, iid, out); }

int ZEMMarshallableCmdWorkbench::Marshal(int stream, int flag) { return Skeleton::Marshal(this, stream, flag); }

ZEMBaseUnknown* ZEMMarshallableCmdWorkbench::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  return Skeleton::Unmarshal(stream, into, flag, "ZEMCmdWorkbench");
}

bool ZEMMarshallableCmdWorkbench::Write(int stream, int flag, ZEMCmdWorkbench* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdWorkbench", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMCmdWorkbench %s\n", node->GetName().ConvertToChar());
  ZEMMarshalBaseClass(stream, "ZEMCmdContainer");
  // The base part is written with flag 1 whatever flag the caller gave, and Read passes the same 1
  // for it.
  if (!ZEMMarshallableCmdContainer::Write(stream, 1, node)) return false;
  ZEMCmdContainer* menu = node->GetMenu();
  if (menu) menu->FlatDump(ZEMCmdAccess::Trace, 0);
  // The reference is written even when there is no menu, because Read asks for the link in every
  // record.
  if (!ZEMMarshalReference(menu, stream)) return false;
  ZEMMakeMarshalEnd("ZEMCmdWorkbench", node, stream);
  return true;
}

bool ZEMMarshallableCmdWorkbench::Read(int stream, ZEMCmdWorkbench* node, int flag) {
  // The chain stops at the first failing step, so no later step reads from a wrong position. The
  // node may by then be partly filled.
  return ZEMCreateBegin(stream, flag, "ZEMCmdWorkbench", node) &&
         ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdContainer") &&
         ZEMMarshallableCmdContainer::Read(stream, node, 1) &&
         ZEMMarshallableCmdAccess::ReadLink(stream, node, ZEMMarshallableCmdAccess::Menu) && ZEMMakeUnmarshalEnd(stream);
}
