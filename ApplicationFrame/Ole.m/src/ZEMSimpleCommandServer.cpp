#include "ZEMSimpleCommandServer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Orvix.h"
#include "ZEMApplication.h"
#include "ZEMBBCommunicator.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMEnvironment.h"
#include "ZEMIMessageReceiver.h"
#include "ZEMOleTrace.h"
#include "ZEMSimpleCommandMessageHandler.h"

int ZEMSimpleCommandServer::_connected = 0;
int ZEMSimpleCommandServer::_connects = 0;

namespace {

DWORD g_instance = 0;
HSZ g_service = nullptr;
HSZ g_topic = nullptr;
ZEMBBCommunicator* g_bus = nullptr;
ZEMIMessageReceiver* g_receiver = nullptr;
unsigned char g_busy = 0;

constexpr const char* kBusApplication = "ZEMIASimpleCommandServer";
constexpr const char* kBusClass = "ZEMSimpleCommandMessage";

struct Command {
  const char16_t* name;
  int code;
};
// The order of the search.
constexpr Command kCommands[] = {{u"OPEN", 1},   {u"PRINT", 2}, {u"PLAY", 3}, {u"INSERT", 4},
                                 {u"MACRO", 5},  {u"EXIT", 6},  {u"RUN", 7}};

const ZEMString& OperationPrefix() {
  static const ZEMString prefix("ZEMNEXOROperation");
  return prefix;
}

std::u16string TrimBlanks(const std::u16string& text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return std::u16string();
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string Upper(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return text;
}

// The text as a line of standard output: its control characters escaped,
// so that what another program sent cannot steer the terminal.
std::string Echo(const std::u16string& text) {
  const std::string utf8 = ZEMUnicodeString(text).ToUTF8();
  std::string line;
  for (unsigned char c : utf8) {
    if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      line += escaped;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

unsigned char Refuse(const char* what, const std::u16string& text) {
  std::printf("ZEMSimpleCommandServer/ %s :%s\n", what, Echo(text).c_str());
  std::fflush(stdout);
  return 0;
}

void TraceBus(const char* line) {
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("%s \n", line);
}

void TraceRefusal(const char* why, const ZEMUnicodeString& parameter) {
  if (ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMSimpleCommandServer: %s refused: %s\n", Echo(parameter.u16()).c_str(), why);
}

// A file parameter from outside: an existing regular file, named by its
// canonical path from here on; empty when refused.
ZEMUnicodeString CheckedFile(const ZEMUnicodeString& parameter) {
  std::string path = parameter.ToUTF8();
  for (char& c : path)
    if (c == '\\') c = '/';
  std::error_code error;
  const std::filesystem::path canonical = path.empty() ? std::filesystem::path() : std::filesystem::canonical(path, error);
  if (path.empty() || error || !std::filesystem::is_regular_file(canonical, error) || error) {
    TraceRefusal("not an existing regular file", parameter);
    return ZEMUnicodeString();
  }
  return ZEMUnicodeString::FromUTF8(canonical.string());
}

ZEMCommandHeader* Find(const char* identifier) {
  return ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 1);
}

void Start(Orvix* application, ZEMCommandHeader* header, const ZEMUnicodeString& parameter) {
  if (header) application->StartCommand(header, parameter);
}

void TraceHeader(const char* when, ZEMCommandHeader* header) {
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMSimpleCommandServer: %s %p\n", when, (void*)header);
}

}  // namespace

// --- connection ------------------------------------------------------------------

int DdeServerConnect() {
  g_instance = 0;
  if (DdeInitializeW(&g_instance, DdeServerCallback, APPCMD_FILTERINITS, 0) != DMLERR_NO_ERROR) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("Unable to Register with DDEML Library\n");
    return 0;
  }
  // The code page of the handles; every system this runs on takes Unicode.
  const int codePage = CP_WINUNICODE;
  g_service = DdeCreateStringHandleW(g_instance, u"ZEMIA", codePage);
  g_topic = DdeCreateStringHandleW(g_instance, u"System", codePage);
  const bool registered = g_service && DdeNameService(g_instance, g_service, nullptr, DNS_REGISTER) != nullptr;
  if (!registered && ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMSimpleCommandServer: the execute channel is not served by this process: %s\n",
                        ZEMDdeLastRegistrationFailure().c_str());
  return g_service && g_topic && registered ? 1 : 0;
}

int DdeServerDisconnect() {
  if (g_service) {
    if (!DdeFreeStringHandle(g_instance, g_service)) {
      if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("Unable to free Dde item string handle\n");
      return 0;
    }
    g_service = nullptr;
  }
  if (!g_instance) return 1;
  if (g_topic) {
    if (!DdeFreeStringHandle(g_instance, g_topic)) {
      if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("Unable to free Dde item string handle\n");
      return 0;
    }
    g_topic = nullptr;
  }
  DdeUninitialize(g_instance);
  g_instance = 0;
  return 1;
}

HDDEDATA DdeServerCallback(UINT type, UINT, HCONV, HSZ string1, HSZ string2, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
  switch (type) {
    case XTYP_CONNECT:
      // string1 the topic, string2 the service.
      return g_service && string2 == g_service && g_topic && string1 == g_topic ? reinterpret_cast<HDDEDATA>(1)
                                                                                 : nullptr;
    case XTYP_EXECUTE: {
      const DWORD size = DdeGetData(data, nullptr, 0, 0);
      const std::size_t units = size / 2;
      std::vector<unsigned char> bytes(units * 2);
      if (units) DdeGetData(data, bytes.data(), static_cast<DWORD>(bytes.size()), 0);
      std::u16string text;
      text.reserve(units);
      for (std::size_t k = 0; k < units; ++k)
        text.push_back(static_cast<char16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8)));
      if (!text.empty() && text.back() == u'\0') text.pop_back();
      int code = 0;
      ZEMUnicodeString parameter;
      if (ZEMSimpleCommandServer::ParseExecuteString(ZEMUnicodeString(text), code, parameter))
        ZEMSimpleCommandServer::StartCommand(code, parameter);
      else if (ZEMOleTrace().IsActive())
        ZEMOleTrace().Trace("Invalid Execute Command\n");
      return nullptr;
    }
    case XTYP_ERROR:
      if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("DDEML Error Encountered in CallBack\n");
      return nullptr;
    case XTYP_CONNECT_CONFIRM:
      return reinterpret_cast<HDDEDATA>(1);
    default:
      return nullptr;
  }
}

unsigned char ZEMSimpleCommandServer::Connect() {
  ++_connects;
  _connected = 1;
  const unsigned char result = DdeServerConnect() ? 1 : 0;
  if (ZEMGetEnv("ZEMSimpleCommandServer")) ConnectBackboneServer();
  return result;
}

unsigned char ZEMSimpleCommandServer::Disconnect() {
  _connected = 0;
  const unsigned char result = DdeServerDisconnect() ? 1 : 0;
  DisconnectBackboneServer();
  return result;
}

int ZEMSimpleCommandServer::ConnectBackboneServer() {
  TraceBus("Creation of an application seen as message receiver");
  if (!g_bus) g_bus = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
  if (!g_bus) {
    TraceBus("unable to contact backbone bus");
    return 2;
  }
  if (FAILED(g_bus->DeclareApplication(kBusApplication))) {
    TraceBus("Unable to declare the application on the backbone bus");
    return 0;
  }
  TraceBus("ZEMSimpleCommandServer is declared on the backbone bus");
  auto* handler = new ZEMSimpleCommandMessageHandler;
  ZEMIMessageReceiver* receiver = nullptr;
  handler->QueryInterface(ZEMIMessageReceiver::ClassId(), reinterpret_cast<void**>(&receiver));
  if (g_receiver) g_receiver->Release();
  g_receiver = receiver;
  const bool associated = receiver && SUCCEEDED(g_bus->AssociateReceiver(kBusApplication, kBusClass, receiver));
  TraceBus(associated ? "OK to associate Handler to the backbone bus" : "Unable to associate Handler to the backbone bus");
  handler->Release();
  return 0;
}

int ZEMSimpleCommandServer::DisconnectBackboneServer() {
  if (g_receiver) {
    if (g_bus) g_bus->RemoveReceiver(kBusApplication, kBusClass);
    g_receiver->Release();
    g_receiver = nullptr;
  }
  if (g_bus) {
    g_bus->Release();
    g_bus = nullptr;
  }
  return 1;
}

// --- commands --------------------------------------------------------------------

unsigned char ZEMSimpleCommandServer::ParseExecuteString(const ZEMUnicodeString& text, int& code,
                                                         ZEMUnicodeString& parameter) {
  code = 0;
  parameter = ZEMUnicodeString();
  const std::u16string s = TrimBlanks(text.u16());
  if (s.size() < 3) return Refuse("incorrect command string", s);
  if (s.front() != u'[' || s.back() != u']') return Refuse("command string not enclosed with brackets", s);
  const std::u16string inner = s.substr(1, s.size() - 2);
  const std::u16string upper = Upper(inner);
  const Command* found = nullptr;
  for (const Command& command : kCommands)
    if (upper.find(command.name) == 0) {
      found = &command;
      break;
    }
  if (!found) return Refuse("command name not found", inner);
  const std::u16string rest = TrimBlanks(inner.substr(std::char_traits<char16_t>::length(found->name)));
  if (rest.empty()) {
    code = found->code;
    return 1;
  }
  if (rest.front() != u'(' || rest.back() != u')') return Refuse("parameters not enclosed with parenthesis", inner);
  std::u16string p = TrimBlanks(rest.substr(1, rest.size() - 2));
  if (p.size() >= 2 && p.front() == u'"' && p.back() == u'"') p = p.substr(1, p.size() - 2);
  code = found->code;
  parameter = ZEMUnicodeString(TrimBlanks(p));
  return 1;
}

void ZEMSimpleCommandServer::StartCommand(int code, ZEMUnicodeString& parameter) {
  if (code < 1 || code > 7) return;
  ZEMApplication* main = ZEMApplication::MainApplication();
  auto* application = dynamic_cast<Orvix*>(main);
  if (!application || !main->IsAKindOf(Orvix::ClassName()) || ZEMDlgAModalWindowIsDisplayed() || g_busy) return;
  g_busy = 1;
  const std::u16string& text = parameter.u16();
  bool web = false;
  ZEMString suffix("");
  if (const std::size_t dot = text.rfind(u'.'); dot != std::u16string::npos) {
    const ZEMString ext = ZEMUnicodeString(text.substr(dot + 1)).ConvertToChar();
    web = ext == "PALVWebDoc" || ext == "PALVWebDoc2";
    if (ext.StartsWith(OperationPrefix().view())) {
      suffix = ext.SubString(OperationPrefix().GetLengthInChar(), ext.GetLengthInChar());
      if (!suffix.StartsWith("_")) suffix = ZEMString("");
    }
  }
  if (ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMSimpleCommandServer: command %d (%s)\n", code, Echo(text).c_str());
  // What comes from outside: never a storage address, and files only as
  // existing regular files (web forms and RUN's operation are not files).
  ZEMUnicodeString argument = parameter;
  bool refused = false;
  if (text.rfind(u"ISTO:", 0) == 0) {
    TraceRefusal("a storage address", parameter);
    refused = true;
  } else if ((code == 1 || code == 2 || code == 3 || code == 4 || code == 5) && !(web && (code == 1 || code == 4))) {
    argument = CheckedFile(parameter);
    refused = argument.IsEmpty();
  }
  if (!refused) {
    switch (code) {
      case 1:
        Start(application, Find(web ? "OpenFromWebTop" : "FileOpen"), argument);
        break;
      case 2:
        Start(application, Find("FileOpen"), argument);
        application->UpdateDisplay();
        Start(application, Find("ImmediatePrint"), argument);
        break;
      case 3:
        Start(application, Find("ZEMScriptBatchCmd"), argument);
        break;
      case 4: {
        ZEMCommandHeader* header = Find(web ? "OpenFromWebTop" : "ZEMInsertExistingComponent");
        TraceHeader("insert header before", header);
        if (!header) header = new ZEMCommandHeader(ZEMString("ZEMInsertExistingComponent"), 1);
        TraceHeader("insert header after", header);
        Start(application, header, argument);
        break;
      }
      case 5: {
        ZEMCommandHeader* header = Find("ZEMScriptBatchCmd");
        if (!header) header = new ZEMCommandHeader(ZEMString("ZEMScriptBatchCmd"), 1);
        Start(application, header, argument);
        break;
      }
      case 6:
        Start(application, Find("FileExit"), argument);
        break;
      case 7:
        Start(application, Find(("NEXORRunOperation" + suffix).ConvertToChar()), argument);
        break;
    }
  }
  g_busy = 0;
}

// --- state -----------------------------------------------------------------------

void ZEMSimpleCommandServer::ResetForTests() {
  _connected = 0;
  _connects = 0;
  g_busy = 0;
}

DWORD ZEMSimpleCommandServer::GetDdeInstance() { return g_instance; }
HSZ ZEMSimpleCommandServer::GetServiceHandle() { return g_service; }
HSZ ZEMSimpleCommandServer::GetTopicHandle() { return g_topic; }
ZEMBBCommunicator* ZEMSimpleCommandServer::GetBusConnection() { return g_bus; }
ZEMIMessageReceiver* ZEMSimpleCommandServer::GetBusReceiver() { return g_receiver; }

ZEMUnicodeString& ZEMSimpleCommandServer::LastBusText() {
  static ZEMUnicodeString text;
  return text;
}
