#include "ZEMMarshallablePalette.h"

#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMPalette.h"

ZEMImplementExtension(ZEMMarshallablePalette, DataExtension, ZEMExtension, ZEMPalette, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMPalette, ZEMMarshallablePalette);

HRESULT ZEMMarshallablePalette::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMMarshallablePalette::Marshal(int stream, int flag) {
  if (auto* node = dynamic_cast<ZEMPalette*>(GetComponent())) Write(stream, flag, node);
  return 0;
}

ZEMBaseUnknown* ZEMMarshallablePalette::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  ZEMPalette* made = into ? nullptr : new ZEMPalette();
  auto* node = into ? dynamic_cast<ZEMPalette*>(into) : made;
  if (node && Read(stream, node, flag)) return node;
  // A palette is a command: it goes through the command tree.
  if (made) ZEMCommandDeletion(made);
  return nullptr;
}

bool ZEMMarshallablePalette::Write(int stream, int flag, ZEMPalette* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMPalette", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMPalette %d\n", node->GetNbColumns());
  ExportMarshalBuffer(stream, static_cast<std::int32_t>(node->GetNbColumns()));
  ZEMMakeMarshalEnd("ZEMPalette", node, stream);
  return true;
}

bool ZEMMarshallablePalette::Read(int stream, ZEMPalette* node, int flag) {
  std::int32_t columns = 0;
  if (!ZEMCreateBegin(stream, flag, "ZEMPalette", node) || !ImportMarshalBuffer(stream, columns) ||
      !ZEMMakeUnmarshalEnd(stream))
    return false;
  node->SetNbColumns(columns);
  return true;
}
