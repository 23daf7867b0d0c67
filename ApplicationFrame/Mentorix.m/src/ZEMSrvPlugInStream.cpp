/*
 * Carries a plug-in record over the bus as a message. For sending, StreamData takes a block from
 * the record and FreeStreamData gives it back. On arrival, UnstreamData builds the record from the
 * received block. The stream owns its record and deletes it.
 */
#include "ZEMSrvPlugInStream.h"

#include "ZEMBBCommunicator.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSrvPlugInMessage.h"
#include "ZEMSrvPlugInStream_CreateExt.h"

ZEMImplementClass(ZEMSrvPlugInStream, Component, ZEMBBMessage, ApplicationFrame);
ZEMDeclareImplementation(ZEMSrvPlugInStream, ZEMISrvPlugInStream);
ZEMDeclareImplementation(ZEMSrvPlugInStream, ZEMIStreamMsg);

namespace {
// Static initialisation registers the factory, so no caller has to do it first.
[[maybe_unused]] const bool registered = [] {
  auto* factory = new ZEMSrvPlugInStream_CreateExt;
  ZEMBBRegisterMessageFactory("ZEMSrvPlugInStream", factory);
  factory->Release();
  return true;
}();
}  // namespace

ZEMSrvPlugInStream::ZEMSrvPlugInStream() = default;

ZEMSrvPlugInStream::ZEMSrvPlugInStream(ZEMSrvPlugInMessage* message, const ZEMUnicodeString& peer)
    : _message(message), _peer(peer) {}

ZEMSrvPlugInStream::~ZEMSrvPlugInStream() { delete _message; }

HRESULT ZEMSrvPlugInStream::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMISrvPlugInStream>(this, iid, out)) return S_OK;
  return ZEMBBMessage::QueryInterface(iid, out);
}

// Lends the record, which the stream still owns. S_OK can come with a null record.
HRESULT ZEMSrvPlugInStream::GetMessage(ZEMSrvPlugInMessage** message) {
  if (!message) return E_POINTER;
  *message = _message;
  return S_OK;
}

// Gives S_OK for an unreadable block too: the record then has type 0 and no arguments.
HRESULT ZEMSrvPlugInStream::UnstreamData(void* data, unsigned int length) {
  delete _message;
  // The record reads its own copy of the block.
  _message = new ZEMSrvPlugInMessage(data, length);
  return S_OK;
}

HRESULT ZEMSrvPlugInStream::StreamData(void** data, unsigned int* length) {
  if (!data || !length) return E_POINTER;
  *data = nullptr;
  *length = 0;
  // Having no record is no error: the block is null and its length 0.
  if (!_message) return S_OK;
  return _message->GetFullStream(data, length) == 0 ? S_OK : E_FAIL;
}

HRESULT ZEMSrvPlugInStream::FreeStreamData(void* data, unsigned int) {
  ZEMSrvPlugInMessage::FreeFullStream(data);
  return S_OK;
}

HRESULT ZEMSrvPlugInStream::SetMessageAttributes() {
  ZEMICommMsg* message = nullptr;
  if (FAILED(QueryInterface(ZEMICommMsg::ClassId(), reinterpret_cast<void**>(&message))) || !message) return E_FAIL;
  message->SetAddressee(_peer.ToUTF8().c_str());
  message->SetMessageClass("ZEMSrvPlugInStream");
  message->Release();
  return S_OK;
}
