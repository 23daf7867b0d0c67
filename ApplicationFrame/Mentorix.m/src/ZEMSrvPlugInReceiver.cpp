/*
 * Passes bus messages on to the connection that owns this receiver.
 */
#include "ZEMSrvPlugInReceiver.h"

#include "ZEMInterfaceDictionary.h"
#include "ZEMSrvPlugInCommunication.h"

ZEMImplementClass(ZEMSrvPlugInReceiver, Component, ZEMBaseUnknown, ApplicationFrame);
ZEMDeclareImplementation(ZEMSrvPlugInReceiver, ZEMIMessageReceiver);

ZEMSrvPlugInReceiver::ZEMSrvPlugInReceiver(ZEMSrvPlugInCommunication* communication)
    : _communication(communication) {}

HRESULT ZEMSrvPlugInReceiver::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIMessageReceiver>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

void ZEMSrvPlugInReceiver::HandleMessage(ZEMICommMsg* message) {
  // The connection's destructor calls Forget on this receiver, which may outlive it. A message
  // that finds no connection is dropped.
  if (_communication) _communication->Execute(message);
}
