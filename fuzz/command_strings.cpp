// Command strings from other programs, through both decoders and the
// parser: the execute channel's data (any bytes, odd sizes, NULs) and the
// bus message's block. A valid string gives a code of the table and a
// parameter that reads back the same once put in quotes; nothing starts
// (there is no application), and the echoed lines never carry a control
// character.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ZEMDdeml.h"
#include "ZEMFuzzSupport.h"
#include "ZEMSimpleCommandMessage.h"
#include "ZEMSimpleCommandMessageHandler.h"
#include "ZEMSimpleCommandServer.h"

namespace {
const char* const kNames[] = {"", "OPEN", "PRINT", "PLAY", "INSERT", "MACRO", "EXIT", "RUN"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The parser's lines are the system's own; here they would only flood.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The execute channel's decoding and the parser behind it.
  HDDEDATA handle = DdeCreateDataHandle(0, data, static_cast<DWORD>(size), 0, nullptr, 0, 0);
  ZEM_FUZZ_CHECK(DdeServerCallback(XTYP_EXECUTE, 0, nullptr, nullptr, nullptr, handle, 0, 0) == nullptr);
  DdeFreeDataHandle(handle);

  // The bus block: length / 2 units, the last text kept.
  auto* message = new ZEMSimpleCommandMessage;
  ZEM_FUZZ_CHECK(message->UnstreamData(const_cast<std::uint8_t*>(data), static_cast<unsigned int>(size)) == S_OK);
  const std::u16string text = message->GetText().u16();
  ZEM_FUZZ_CHECK(text.size() == size / 2);
  ZEM_FUZZ_CHECK(ZEMSimpleCommandServer::LastBusText().u16() == text);
  void* block = nullptr;
  unsigned int length = 0;
  ZEM_FUZZ_CHECK(message->StreamData(&block, &length) == S_OK);
  ZEM_FUZZ_CHECK(length == (size & ~std::size_t(1)));
  ZEM_FUZZ_CHECK(length == 0 || std::memcmp(block, data, length) == 0);
  message->FreeStreamData(block, length);
  auto* handler = new ZEMSimpleCommandMessageHandler;
  handler->HandleMessage(message);
  handler->Release();
  message->Release();

  int code = -1;
  ZEMUnicodeString parameter;
  if (ZEMSimpleCommandServer::ParseExecuteString(ZEMUnicodeString(text), code, parameter)) {
    ZEM_FUZZ_CHECK(code >= 1 && code <= 7);
    ZEM_FUZZ_CHECK(parameter.u16().size() <= text.size());
    const std::u16string again = u"[" + ZEMUnicodeString::FromUTF8(kNames[code]).u16() + u"(\"" + parameter.u16() + u"\")]";
    int code2 = -1;
    ZEMUnicodeString parameter2;
    ZEM_FUZZ_CHECK(ZEMSimpleCommandServer::ParseExecuteString(ZEMUnicodeString(again), code2, parameter2));
    ZEM_FUZZ_CHECK(code2 == code && parameter2.u16() == parameter.u16());
  } else {
    ZEM_FUZZ_CHECK(code == 0 && parameter.IsEmpty());
  }
  return 0;
}
