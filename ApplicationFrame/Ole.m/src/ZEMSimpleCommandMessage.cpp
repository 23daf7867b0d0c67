#include "ZEMSimpleCommandMessage.h"

#include <cstdlib>

#include "ZEMBBCommunicator.h"
#include "ZEMECreateInstanceForSimpleCommandMessage.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSimpleCommandServer.h"

ZEMImplementClass(ZEMSimpleCommandMessage, Component, ZEMBBMessage, ApplicationFrame);
ZEMDeclareImplementation(ZEMSimpleCommandMessage, ZEMIStreamMsg);

namespace {
// The bus makes received messages of the class through its extension.
[[maybe_unused]] const bool registered = [] {
  auto* factory = new ZEMECreateInstanceForSimpleCommandMessage;
  ZEMBBRegisterMessageFactory("ZEMSimpleCommandMessage", factory);
  factory->Release();
  return true;
}();
}  // namespace

ZEMSimpleCommandMessage::ZEMSimpleCommandMessage() = default;
ZEMSimpleCommandMessage::ZEMSimpleCommandMessage(const ZEMUnicodeString& text) : _text(text) {}
ZEMSimpleCommandMessage::~ZEMSimpleCommandMessage() = default;

HRESULT ZEMSimpleCommandMessage::StreamData(void** data, unsigned int* length) {
  if (!data || !length) return E_POINTER;
  const std::u16string& text = _text.u16();
  *length = static_cast<unsigned int>(text.size() * 2);
  auto* block = static_cast<unsigned char*>(std::malloc(text.empty() ? 1 : text.size() * 2));
  if (!block) {
    *data = nullptr;
    *length = 0;
    return E_OUTOFMEMORY;
  }
  for (std::size_t k = 0; k < text.size(); ++k) {
    block[2 * k] = static_cast<unsigned char>(text[k] & 0xff);
    block[2 * k + 1] = static_cast<unsigned char>(text[k] >> 8);
  }
  *data = block;
  return S_OK;
}

HRESULT ZEMSimpleCommandMessage::UnstreamData(void* data, unsigned int length) {
  std::u16string text;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (bytes)
    for (unsigned int k = 0; k + 1 < length; k += 2) text.push_back(static_cast<char16_t>(bytes[k] | (bytes[k + 1] << 8)));
  _text = ZEMUnicodeString(text);
  ZEMSimpleCommandServer::LastBusText() = _text;
  return S_OK;
}

HRESULT ZEMSimpleCommandMessage::FreeStreamData(void* data, unsigned int) {
  std::free(data);
  return S_OK;
}

HRESULT ZEMSimpleCommandMessage::SetMessageAttributes() {
  ZEMICommMsg* message = nullptr;
  const HRESULT found = QueryInterface(ZEMICommMsg::ClassId(), reinterpret_cast<void**>(&message));
  if (FAILED(found) || !message) return FAILED(found) ? found : E_FAIL;
  message->SetMessageClass("ZEMSimpleCommandMessage");
  message->Release();
  return S_OK;
}
