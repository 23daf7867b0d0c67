/*
 * Keeps the process's one bus connection, through which another application asks this one to open
 * or close documents. GetConnection builds it together with its receiver. Incoming messages reach
 * Execute, which answers or acts and then stores a copy of the record for GetLastMsg. SendMessageW
 * and SendAndWait send the other way, and an answer awaited by SendMessageW goes through Execute
 * too.
 */
#include "ZEMSrvPlugInCommunication.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ZEMApplicationFrame.h"
#include "ZEMBBCommunicator.h"
#include "ZEMEnvironment.h"
#include "ZEMIADocument.h"
#include "ZEMIADocuments.h"
#include "ZEMICommMsg.h"
#include "ZEMSrvPlugInMessage.h"
#include "ZEMSrvPlugInReceiver.h"
#include "ZEMSrvPlugInStream.h"

namespace {

constexpr const char* kApplication = "ZEMIAG7";
constexpr const char* kClass = "ZEMSrvPlugInStream";
constexpr const char* kDesktop = "MENTORIX_DESKTOP";

// Returned by reference, so that GetConnection can set the pointer and the destructor can clear
// it.
ZEMSrvPlugInCommunication*& Connection() {
  static ZEMSrvPlugInCommunication* connection = nullptr;
  return connection;
}

// Hands the received message an answer of type 5 with the arguments given.
void AnswerTo(ZEMICommMsg* message, std::initializer_list<const char*> arguments) {
  auto* record = new ZEMSrvPlugInMessage(5);
  for (const char* argument : arguments) record->AddArgument(ZEMString(argument));
  // The stream owns the record from here and deletes it in its destructor.
  auto* answer = new ZEMSrvPlugInStream(record, ZEMUnicodeString::FromUTF8(kDesktop));
  answer->SetMessageAttributes();
  message->SetAnswer(answer);
  answer->Release();
}

ZEMHandle<ZEMIADocuments> Documents() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? ZEMHandle<ZEMIADocuments>(frame) : ZEMHandle<ZEMIADocuments>();
}

// Callers count from 1. A failed Item gives an empty handle, which they must test.
ZEMHandle<ZEMIADocument> DocumentAt(ZEMIADocuments* documents, std::int32_t index) {
  VARIANT at;
  at.vt = VT_I4;
  at.lVal = index;
  ZEMIADocument* document = nullptr;
  if (FAILED(documents->Item(at, &document))) return ZEMHandle<ZEMIADocument>();
  return ZEMHandle<ZEMIADocument>::Take(document);
}

// Copies by the BSTR's stored length and frees it. A failed call reads as an empty name.
std::u16string NameOf(ZEMIADocument* document) {
  BSTR name = nullptr;
  if (FAILED(document->get_Name(&name)) || !name) return std::u16string();
  std::u16string text(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}

}  // namespace

ZEMSrvPlugInCommunication::ZEMSrvPlugInCommunication() = default;

ZEMSrvPlugInCommunication::~ZEMSrvPlugInCommunication() {
  Disconnect();
  SetLast(nullptr);
  // Other references may keep the receiver alive after this object, so its back pointer is cut
  // while the handle still reaches it.
  if (auto* receiver = dynamic_cast<ZEMSrvPlugInReceiver*>(_receiver.get())) receiver->Forget();
  _receiver = nullptr;
  _communicator = nullptr;
  if (Connection() == this) Connection() = nullptr;
}

// The first successful call creates the connection and later ones return the same pointer, which
// stays owned here. out may be null when just the set-up is wanted. A failure stores nothing, so
// the next call starts again.
HRESULT ZEMSrvPlugInCommunication::GetConnection(ZEMSrvPlugInCommunication** out) {
  if (out) *out = nullptr;
  if (!Connection()) {
    // Held by unique_ptr until the receiver is associated, so an early return runs the destructor
    // and disconnects a communicator already obtained.
    std::unique_ptr<ZEMSrvPlugInCommunication> made(new ZEMSrvPlugInCommunication);
    made->_receiver = ZEMHandle<ZEMIMessageReceiver>::Take(new ZEMSrvPlugInReceiver(made.get()));
    made->_communicator = ZEMHandle<ZEMBBCommunicator>::Take(ZEMBBCommunicatorFactory::Connect(ZEMGetDefaultBus()));
    if (!made->_receiver || !made->_communicator) return E_FAIL;
    made->_communicator->DeclareApplication(kApplication);
    made->_communicator->DeclareMessageClass(kClass);
    if (made->_communicator->AssociateReceiver(kApplication, kClass, made->_receiver.get()) != S_OK) return E_FAIL;
    Connection() = made.release();
  }
  if (out) *out = Connection();
  return S_OK;
}

// Runs one request: type 1 is answered with "1", type 3 opens the path in argument 1, type 4
// closes the document named by argument 1. Types 3 and 4 with a wrong count are answered with "0"
// and a text. Other types are just stored.
HRESULT ZEMSrvPlugInCommunication::Execute(ZEMICommMsg* message) {
  if (!message) return E_FAIL;
  ZEMISrvPlugInStream* stream = nullptr;
  const HRESULT found = message->QueryInterface(ZEMISrvPlugInStream::ClassId(), reinterpret_cast<void**>(&stream));
  if (FAILED(found) || !stream) return FAILED(found) ? found : E_FAIL;
  ZEMSrvPlugInMessage* carried = nullptr;
  const HRESULT got = stream->GetMessage(&carried);
  stream->Release();
  // A stream without a record ends here with GetMessage's own S_OK and leaves the last message as
  // it was.
  if (FAILED(got) || !carried) return got;
  // The connection keeps a copy: the stream and its record go with the
  // message.
  auto* record = new ZEMSrvPlugInMessage(*carried);
  const int type = record->GetCommandType();
  const int count = record->GetNbArguments();
  HRESULT result = S_OK;
  if (type == 1) {
    AnswerTo(message, {"1"});
  } else if ((type == 3 && count != 2) || (type == 4 && count != 1)) {
    AnswerTo(message, {"0", "invalid number of arguments"});
  } else if (type == 3) {
    if (ZEMHandle<ZEMIADocuments> documents = Documents()) {
      if (record->GetArgument(2) == "SINGLE") {
        std::int32_t c = 0;
        documents->get_Count(&c);
        // Always the first: each close moves the next one there. A
        // document its user keeps open stays, and the next is tried.
        std::int32_t at = 1;
        // The count is read once, which bounds the tries. With three documents of which the first
        // refuses, at goes to 2, the second closes, the third moves to 2 and closes as well.
        for (std::int32_t k = 0; k < c; ++k) {
          ZEMHandle<ZEMIADocument> document = DocumentAt(documents.get(), at);
          if (!document) continue;
          if (document->Close() != S_OK) ++at;
        }
      }
      const std::u16string path = ZEMUnicodeString::FromUTF8(record->GetArgument(1).view()).u16();
      BSTR text = SysAllocStringLen(path.data(), static_cast<unsigned int>(path.size()));
      ZEMIADocument* opened = nullptr;
      result = documents->Open(text, &opened);
      SysFreeString(text);
      if (opened) opened->Release();
    }
  } else if (type == 4) {
    if (ZEMHandle<ZEMIADocuments> documents = Documents()) {
      const std::u16string name = ZEMUnicodeString::FromUTF8(record->GetArgument(1).view()).u16();
      std::int32_t c = 0;
      documents->get_Count(&c);
      // i climbs while c falls, so i runs from 1 to the count. The search stops at the first
      // document of that name.
      for (std::int32_t i = 1; c >= 1; ++i, --c) {
        ZEMHandle<ZEMIADocument> document = DocumentAt(documents.get(), i);
        if (document && NameOf(document.get()) == name) {
          document->Close();
          break;
        }
      }
    }
  }
  // The copy now belongs to _last, and the record held before is deleted.
  SetLast(record);
  return result;
}

// Sends to the stream's own peer and hands the raw answer to the caller, where SendMessageW
// addresses the desktop and executes the answer.
HRESULT ZEMSrvPlugInCommunication::SendAndWait(ZEMSrvPlugInStream* stream, ZEMICommMsg** answer) {
  if (answer) *answer = nullptr;
  if (!stream || !_communicator || !answer) return E_FAIL;
  ZEMHandle<ZEMICommMsg> message(static_cast<ZEMBBMessage*>(stream));
  if (!message) return E_FAIL;
  // Added to the flags already set, and before the request leaves.
  message->SetFlags(message->GetFlags() | ZEMICommMsg::AnswerAwaited);
  const HRESULT sent = _communicator->SendRequest(message.get(), stream->GetPeer().ToUTF8().c_str());
  if (sent != S_OK) return sent;
  return _communicator->WaitForAnswer(message.get(), GetAnswerTimeout(), answer);
}

HRESULT ZEMSrvPlugInCommunication::SendMessageW(ZEMSrvPlugInStream* stream, int wait) {
  if (!stream || !_communicator) return E_FAIL;
  ZEMHandle<ZEMICommMsg> message(static_cast<ZEMBBMessage*>(stream));
  if (!message) return E_FAIL;
  if (wait) message->SetFlags(message->GetFlags() | ZEMICommMsg::AnswerAwaited);
  const HRESULT sent = _communicator->SendRequest(message.get(), kDesktop);
  if (!wait || sent != S_OK) return sent;
  ZEMICommMsg* answer = nullptr;
  const HRESULT waited = _communicator->WaitForAnswer(message.get(), GetAnswerTimeout(), &answer);
  // A success code without an answer becomes E_FAIL, so the caller cannot take it for a handled
  // one.
  if (FAILED(waited) || !answer) return FAILED(waited) ? waited : E_FAIL;
  const HRESULT handled = Execute(answer);
  answer->Release();
  return handled;
}

// Hands the record over: the caller must delete it, and the next call gives null until another
// message is stored.
ZEMSrvPlugInMessage* ZEMSrvPlugInCommunication::GetLastMsg() {
  ZEMSrvPlugInMessage* last = _last;
  _last = nullptr;
  return last;
}

void ZEMSrvPlugInCommunication::SetLast(ZEMSrvPlugInMessage* record) {
  delete _last;
  _last = record;
}

HRESULT ZEMSrvPlugInCommunication::Disconnect() {
  if (!_communicator) return E_FAIL;
  _communicator->Disconnect();
  return S_OK;
}

// The whole text must be a decimal number: 5000 is taken, while 5000ms, 0 or a value above
// 86400000 falls back to 30000. The upper bound also keeps the cast to int in range.
int ZEMSrvPlugInCommunication::GetAnswerTimeout() {
  if (const char* text = ZEMGetEnv("ZEMPlugInAnswerTimeout")) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && value > 0 && value <= 24L * 3600 * 1000) return static_cast<int>(value);
  }
  return 30000;
}

// The destructor clears the shared pointer, so the next GetConnection builds a new connection.
void ZEMSrvPlugInCommunication::ResetForTests() { delete Connection(); }
