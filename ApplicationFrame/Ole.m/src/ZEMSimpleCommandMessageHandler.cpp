#include "ZEMSimpleCommandMessageHandler.h"

#include "ZEMInterfaceDictionary.h"
#include "ZEMOleTrace.h"
#include "ZEMSimpleCommandMessage.h"
#include "ZEMSimpleCommandServer.h"

ZEMImplementClass(ZEMSimpleCommandMessageHandler, Component, ZEMBaseUnknown, ApplicationFrame);
ZEMDeclareImplementation(ZEMSimpleCommandMessageHandler, ZEMIMessageReceiver);

HRESULT ZEMSimpleCommandMessageHandler::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIMessageReceiver>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

void ZEMSimpleCommandMessageHandler::HandleMessage(ZEMICommMsg* message) {
  auto* command = dynamic_cast<ZEMSimpleCommandMessage*>(message);
  if (!command) return;
  const ZEMUnicodeString text = command->GetText();
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace(" currentString %s \n", text.ToUTF8().c_str());
  int code = 0;
  ZEMUnicodeString parameter;
  if (ZEMSimpleCommandServer::ParseExecuteString(text, code, parameter)) ZEMSimpleCommandServer::StartCommand(code, parameter);
}
