/*
 * Extends ZEMSimpleCommandMessage with a creation interface, so that an instance can be made
 * through ZEMICreateInstance without naming the class.
 */
#include "ZEMECreateInstanceForSimpleCommandMessage.h"

#include <new>

#include "ZEMInterfaceDictionary.h"
#include "ZEMSimpleCommandMessage.h"
#include "ZEMWinTypes.h"

ZEMImplementExtension(ZEMECreateInstanceForSimpleCommandMessage, CodeExtension, ZEMExtension, ZEMSimpleCommandMessage,
                      ApplicationFrame);
ZEMImplementTIE(ZEMICreateInstance, ZEMSimpleCommandMessage, ZEMECreateInstanceForSimpleCommandMessage);

HRESULT ZEMECreateInstanceForSimpleCommandMessage::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICreateInstance>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMECreateInstanceForSimpleCommandMessage::CreateInstance(void** out) {
  if (!out) return E_POINTER;
  auto* message = new (std::nothrow) ZEMSimpleCommandMessage;
  *out = message ? static_cast<ZEMBaseUnknown*>(message) : nullptr;
  return message ? S_OK : E_OUTOFMEMORY;
}
