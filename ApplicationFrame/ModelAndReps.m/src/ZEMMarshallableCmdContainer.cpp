/*
 * Stores a container as an access record followed by its selection, an optional palette and its
 * first child. Write and Read go through the same items in the same order, so a change to one
 * needs the matching change to the other. The palette is complete before Read goes on, whereas the
 * child is only linked by ReadLink and gets its content later. The interface methods pass through
 * the ZEMAfrMarshalNode skeleton.
 */
#include "ZEMMarshallableCmdContainer.h"

#include <cstdio>
#include <string>

#include "ZEMAfrMarshalNode.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommand.h"
#include "ZEMPalette.h"

ZEMImplementExtension(ZEMMarshallableCmdContainer, DataExtension, ZEMExtension, ZEMCmdContainer, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdContainer, ZEMMarshallableCmdContainer);

namespace {
using Skeleton = ZEMAfrMarshalNode<ZEMMarshallableCmdContainer, ZEMCmdContainer>;
}  // namespace

HRESULT ZEMMarshallableCmdContainer::QueryInterface(const IID& iid, void** out) { return Skeleton::QueryInterface(this, iid, out); }

int ZEMMarshallableCmdContainer::Marshal(int stream, int flag) { return Skeleton::Marshal(this, stream, flag); }

ZEMBaseUnknown* ZEMMarshallableCmdContainer::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  return Skeleton::Unmarshal(stream, into, flag, "ZEMCmdContainer");
}

namespace {
// The palette reference of a container: read at once. False when the
// container's record must answer null.
bool ReadPalette(int stream, ZEMCmdContainer* container) {
  const ZEMString name = ZEMUnmarshalGetClassName(stream);
  if (name.IsNull()) {
    ZEMSysMshLogUnmarshalError("reference", "ZEMPalette", stream);
    return true;
  }
  if (name == ZEMMarshalNullPointer) return true;
  // Only a new palette is taken. A back-reference is refused just as a foreign class is, and the
  // container's whole record fails with it.
  if (name != "ZEMPalette" || ZEMUnmarshalIsBackReference(stream)) {
    ZEMUnmarshalSkipReference(stream);
    ZEMMarshallableCmdAccess::ReportUnknownReference(stream, "ZEMPalette", name);
    return false;
  }
  auto* palette = new ZEMPalette();
  // No unlink callback is needed, because the palette is not attached yet. When its read fails it
  // is deleted, and the container goes on without a palette.
  if (!ZEMUnmarshalReferenced(stream, palette, 1, 0, {})) {
    ZEMCommandDeletion(palette);
    return true;
  }
  // Attached only after a successful read, so a half-read palette never becomes a view. Its name
  // is built from the container's, which the access record has already set: a container named
  // Standard gives StandardMars.
  container->AddView(palette);
  palette->SetName(container->GetName() + "Mars");
  return true;
}
}  // namespace

bool ZEMMarshallableCmdContainer::Write(int stream, int flag, ZEMCmdContainer* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdContainer", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMCmdContainer %s\n", node->GetName().ConvertToChar());
  ZEMMarshalBaseClass(stream, "ZEMCmdAccess");
  if (!ZEMMarshallableCmdAccess::WriteAccess(stream, 1, node)) return false;
  ExportMarshalBuffer(stream, static_cast<std::int32_t>(node->GetSelect()));
  // The view count alone, so that a workbench still to load stays so.
  ZEMPalette* palette = node->GetViewCount() ? node->GetPalette() : nullptr;
  // Tells Read whether a palette reference follows. With 0 nothing is written for it, and Read
  // goes straight on to the child.
  ExportMarshalBuffer(stream, static_cast<std::int32_t>(palette ? 1 : 0));
  if (palette) {
    if (!ZEMMarshalReference(palette, stream)) return false;
    palette->SavePreferences(1);
  }
  if (!ZEMMarshalReference(node->GetChild(), stream)) return false;
  ZEMMakeMarshalEnd("ZEMCmdContainer", node, stream);
  return true;
}

bool ZEMMarshallableCmdContainer::Read(int stream, ZEMCmdContainer* node, int flag) {
  if (!ZEMCreateBegin(stream, flag, "ZEMCmdContainer", node)) return false;
  // The access record comes first because the trace and the palette's name below use the name it
  // sets.
  if (!ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdAccess") ||
      !ZEMMarshallableCmdAccess::ReadAccess(stream, node, 1))
    return false;
  ZEMAfrFrameTrace().Trace("Unmarshal ZEMCmdContainer %s\n", node->GetName().ConvertToChar());
  std::int32_t selected = 0, views = 0;
  if (!ImportMarshalBuffer(stream, selected) || !ImportMarshalBuffer(stream, views)) return false;
  // This read has linked no child yet, so the index refers to children that arrive later.
  node->SetSelect(selected, 0);
  if (views && !ReadPalette(stream, node)) return false;
  if (!ZEMMarshallableCmdAccess::ReadLink(stream, node, ZEMMarshallableCmdAccess::Child)) return false;
  return ZEMMakeUnmarshalEnd(stream) != 0;
}
