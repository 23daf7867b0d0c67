/*
 * Lets an empty ZEMSrvPlugInStream be made through ZEMICreateInstance; its content comes later
 * through UnstreamData.
 */
#include "ZEMSrvPlugInStream_CreateExt.h"

#include <new>

#include "ZEMInterfaceDictionary.h"
#include "ZEMSrvPlugInStream.h"
#include "ZEMWinTypes.h"

ZEMImplementExtension(ZEMSrvPlugInStream_CreateExt, CodeExtension, ZEMExtension, ZEMSrvPlugInStream, ApplicationFrame);
ZEMImplementTIE(ZEMICreateInstance, ZEMSrvPlugInStream, ZEMSrvPlugInStream_CreateExt);

HRESULT ZEMSrvPlugInStream_CreateExt::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICreateInstance>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

// The caller owns the new object's first reference. The casts go through ZEMBBMessage to settle
// which base is handed out, and a failed allocation gives null with E_UNEXPECTED.
HRESULT ZEMSrvPlugInStream_CreateExt::CreateInstance(void** out) {
  if (!out) return E_POINTER;
  auto* stream = new (std::nothrow) ZEMSrvPlugInStream;
  *out = stream ? static_cast<ZEMBaseUnknown*>(static_cast<ZEMBBMessage*>(stream)) : nullptr;
  return stream ? S_OK : E_UNEXPECTED;
}
