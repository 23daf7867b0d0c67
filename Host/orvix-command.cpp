// orvix-command: sends one command string to the orvix of this user that
// holds the command channel, and exits 0 when it took it, 1 when no server
// took it, 2 on a wrong command line.
//
//   orvix-command '[OPEN(/home/me/part.orvix)]'
//   orvix-command --bus '[EXIT]'     (over the message bus, which orvix
//                                     serves when ZEMSimpleCommandServer is set)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZEMBBCommunicator.h"
#include "ZEMBBMessage.h"
#include "ZEMDdeml.h"
#include "ZEMUnicodeString.h"

namespace {

// The command string as the server's bus message carries it: UTF-16LE
// code units, no terminator.
class CommandText : public ZEMBBMessage {
public:
  explicit CommandText(std::u16string text) : _text(std::move(text)) {}
  HRESULT StreamData(void** data, unsigned int* length) override {
    auto* block = static_cast<unsigned char*>(std::malloc(_text.size() * 2 + 1));
    if (!block) return E_OUTOFMEMORY;
    for (std::size_t k = 0; k < _text.size(); ++k) {
      block[2 * k] = static_cast<unsigned char>(_text[k] & 0xff);
      block[2 * k + 1] = static_cast<unsigned char>(_text[k] >> 8);
    }
    *data = block;
    *length = static_cast<unsigned int>(_text.size() * 2);
    return S_OK;
  }
  HRESULT FreeStreamData(void* data, unsigned int) override {
    std::free(data);
    return S_OK;
  }
  HRESULT SetMessageAttributes() override { return SetMessageClass("ZEMSimpleCommandMessage"); }

private:
  std::u16string _text;
};

int Usage() {
  std::fprintf(stderr,
               "usage: orvix-command [--bus] '<command string>'\n"
               "  sends one command string, such as '[OPEN(/path/file.orvix)]', '[PRINT(file)]' or '[EXIT]',\n"
               "  to the orvix of this user; --bus sends it over the message bus (orvix started with\n"
               "  ZEMSimpleCommandServer set). Exit code 0 when orvix took it, 1 when none did.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool bus = false;
  const char* command = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bus") == 0 && !bus) {
      bus = true;
    } else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      Usage();
      return 0;
    } else if (!command) {
      command = argv[i];
    } else {
      return Usage();
    }
  }
  if (!command) return Usage();
  const std::u16string text = ZEMUnicodeString::FromUTF8(command).u16();

  if (bus) {
    ZEMBBCommunicator* connection = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
    if (!connection) {
      std::fprintf(stderr, "orvix-command: no bus connection\n");
      return 1;
    }
    auto* message = new CommandText(text);
    const HRESULT sent = connection->SendRequest(message, "ZEMIASimpleCommandServer");
    message->Release();
    connection->Release();
    if (FAILED(sent)) {
      std::fprintf(stderr, "orvix-command: no orvix of this user serves the command bus\n");
      return 1;
    }
    return 0;
  }

  // The execute data: the text and its terminating NUL unit.
  std::vector<unsigned char> data;
  for (char16_t c : text) {
    data.push_back(static_cast<unsigned char>(c & 0xff));
    data.push_back(static_cast<unsigned char>(c >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  std::uint32_t result = 0;
  const int taken = ZEMDdeClientExecute(u"ZEMIA", u"System", data, result);
  if (taken != 1) {
    std::fprintf(stderr, taken < 0 ? "orvix-command: no orvix of this user serves the command channel\n"
                                   : "orvix-command: the command channel refused the conversation\n");
    return 1;
  }
  return 0;
}
