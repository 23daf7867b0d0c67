#include "ZEMMarshallableCmdSeparator.h"

#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdSeparator.h"

ZEMImplementExtension(ZEMMarshallableCmdSeparator, DataExtension, ZEMExtension, ZEMCmdSeparator, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdSeparator, ZEMMarshallableCmdSeparator);

HRESULT ZEMMarshallableCmdSeparator::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMMarshallableCmdSeparator::Marshal(int stream, int flag) {
  if (auto* node = dynamic_cast<ZEMCmdSeparator*>(GetComponent())) Write(stream, flag, node);
  return 0;
}

ZEMBaseUnknown* ZEMMarshallableCmdSeparator::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  ZEMCmdSeparator* made = into ? nullptr : static_cast<ZEMCmdSeparator*>(ZEMMarshallableCmdAccess::Make(ZEMString("ZEMCmdSeparator")));
  auto* node = into ? dynamic_cast<ZEMCmdSeparator*>(into) : made;
  if (node && Read(stream, node, flag)) return node;
  if (made) made->Release();
  return nullptr;
}

bool ZEMMarshallableCmdSeparator::Write(int stream, int flag, ZEMCmdSeparator* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdSeparator", node)) return false;
  ZEMMarshalBaseClass(stream, "ZEMCmdAccess");
  if (!ZEMMarshallableCmdAccess::WriteAccess(stream, 1, node)) return false;
  ZEMMakeMarshalEnd("ZEMCmdSeparator", node, stream);
  return true;
}

bool ZEMMarshallableCmdSeparator::Read(int stream, ZEMCmdSeparator* node, int flag) {
  return ZEMCreateBegin(stream, flag, "ZEMCmdSeparator", node) &&
         ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdAccess") &&
         ZEMMarshallableCmdAccess::ReadAccess(stream, node, 1) && ZEMMakeUnmarshalEnd(stream);
}
