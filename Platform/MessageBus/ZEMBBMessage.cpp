/*
 * Keeps a message's routing fields and one counted reference on its answer, and supplies stream
 * operations that succeed without data, so a derived message overrides only those it needs. Null
 * names are stored as empty strings.
 */
#include "ZEMBBMessage.h"

ZEMImplementClass(ZEMBBMessage, Component, ZEMBaseUnknown, MessageBus);

ZEMBBMessage::ZEMBBMessage() = default;

ZEMBBMessage::~ZEMBBMessage() {
  if (_answer) _answer->Release();
}

HRESULT ZEMBBMessage::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICommMsg, ZEMIStreamMsg>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ZEMBBMessage::SetMessageClass(const char* name) {
  _class = ZEMString(name ? name : "");
  return S_OK;
}

HRESULT ZEMBBMessage::SetAddressee(const char* application) {
  _addressee = ZEMString(application ? application : "");
  return S_OK;
}

HRESULT ZEMBBMessage::SetSender(const char* application) {
  _sender = ZEMString(application ? application : "");
  return S_OK;
}

HRESULT ZEMBBMessage::SetFlags(int flags) {
  _flags = flags;
  return S_OK;
}

HRESULT ZEMBBMessage::SetAnswer(ZEMICommMsg* answer) {
  // AddRef comes before Release, so that setting the answer already held cannot drop its last
  // reference in between.
  if (answer) answer->AddRef();
  if (_answer) _answer->Release();
  _answer = answer;
  return S_OK;
}

ZEMICommMsg* ZEMBBMessage::GetAnswer() const {
  if (_answer) _answer->AddRef();
  return _answer;
}

HRESULT ZEMBBMessage::StreamData(void** data, unsigned int* length) {
  // Success with null and 0 means an empty block, which leaves FreeStreamData nothing to free.
  if (!data || !length) return E_POINTER;
  *data = nullptr;
  *length = 0;
  return S_OK;
}

HRESULT ZEMBBMessage::UnstreamData(void*, unsigned int) { return S_OK; }

HRESULT ZEMBBMessage::FreeStreamData(void*, unsigned int) { return S_OK; }

HRESULT ZEMBBMessage::SetMessageAttributes() { return S_OK; }
