#include "ZEMMarshallableCmdStarter.h"

#include <cstdio>
#include <string>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrTraces.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMCmdStarter.h"

ZEMImplementExtension(ZEMMarshallableCmdStarter, DataExtension, ZEMExtension, ZEMCmdStarter, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdStarter, ZEMMarshallableCmdStarter);

HRESULT ZEMMarshallableCmdStarter::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMMarshallableCmdStarter::Marshal(int stream, int flag) {
  if (auto* node = dynamic_cast<ZEMCmdStarter*>(GetComponent())) Write(stream, flag, node);
  return 0;
}

ZEMBaseUnknown* ZEMMarshallableCmdStarter::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  ZEMCmdStarter* made = into ? nullptr : static_cast<ZEMCmdStarter*>(ZEMMarshallableCmdAccess::Make(ZEMString("ZEMCmdStarter")));
  auto* node = into ? dynamic_cast<ZEMCmdStarter*>(into) : made;
  if (node && Read(stream, node, flag)) return node;
  if (made) made->Release();
  return nullptr;
}

bool ZEMMarshallableCmdStarter::Write(int stream, int flag, ZEMCmdStarter* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdStarter", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMCmdStarter %s\n", node->GetName().ConvertToChar());
  ZEMMarshalBaseClass(stream, "ZEMCmdAccess");
  if (!ZEMMarshallableCmdAccess::WriteAccess(stream, 1, node)) return false;
  ZEMMarshallableCmdAccess::WriteString(stream, node->HasCommand() ? node->GetCommand() : ZEMString("NoCommand"));
  ZEMMarshallableCmdAccess::WriteString(stream, node->GetHeaderOrigin());
  ZEMMakeMarshalEnd("ZEMCmdStarter", node, stream);
  return true;
}

bool ZEMMarshallableCmdStarter::Read(int stream, ZEMCmdStarter* node, int flag) {
  if (!ZEMCreateBegin(stream, flag, "ZEMCmdStarter", node)) return false;
  if (!ZEMMarshallableCmdAccess::ReadBase(stream, "ZEMCmdAccess") ||
      !ZEMMarshallableCmdAccess::ReadAccess(stream, node, 1))
    return false;
  std::string command;
  if (!ImportMarshalBuffer(stream, command)) return false;
  ZEMAfrFrameTrace().Trace("Unmarshal ZEMCmdStarter %s\n", command.c_str());
  // Stored as it is: no header is looked up or made here.
  if (!command.empty() && command != "NoCommand") node->SetCommandOnly(ZEMString(command));
  if (ZEMAfrFrameServices::Get().GetCurrentVersion() >= 10) {
    std::string origin;
    if (!ImportMarshalBuffer(stream, origin)) return false;
    if (!origin.empty() && origin != "NoOrigin") node->SetHeaderOrigin(ZEMString(origin));
  }
  return ZEMMakeUnmarshalEnd(stream) != 0;
}
