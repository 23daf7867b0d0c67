/*
 * Carries messages between named applications, in one process or across local channels.
 * DeclareApplication opens a channel and watches it, AssociateReceiver says who handles a message
 * class, and SendRequest delivers either by a direct call or over a connection. An answer is kept
 * in _answers or awaited in _pending until WaitForAnswer collects it. The tables of applications
 * and message factories are shared by the whole process, so a factory must be registered for a
 * class before a message of it can be rebuilt on the receiving side.
 */
#include "ZEMBBCommunicator.h"

#include <unistd.h>

#include <vector>

#include "ZEMBBDataMessage.h"
#include "ZEMDescriptorWatch.h"
#include "ZEMICommMsg.h"
#include "ZEMICreateInstance.h"
#include "ZEMIMessageReceiver.h"
#include "ZEMIStreamMsg.h"
#include "ZEMLocalChannel.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMBBCommunicator, Component, ZEMBaseUnknown, MessageBus);

// One declared application of this process. Only the connection in owner may change its receivers,
// and each receiver in the map holds a reference that is released on replacement, removal or drop.
struct ZEMBBCommunicator::Application {
  ZEMBBCommunicator* owner = nullptr;
  int fd = -1;
  // 0 means that no watch is to be removed.
  int watch = 0;
  std::map<std::string, ZEMIMessageReceiver*> receivers;
};

namespace {

constexpr int kPeerTimeoutMs = 2000;  // a peer that connects must send its frame by then

bool g_refuse = false;

// Never destroyed: a connection released late in the process's end still
// finds them.
std::map<std::string, ZEMICreateInstance*>& Factories() {
  static auto* const factories = new std::map<std::string, ZEMICreateInstance*>;
  return *factories;
}

std::map<std::string, ZEMBBCommunicator::Application>& Applications() {
  static auto* const applications = new std::map<std::string, ZEMBBCommunicator::Application>;
  return *applications;
}

const ZEMTrace& Trace() {
  static const ZEMTrace trace("MessageBus");
  return trace;
}

// Listening, connecting and closing must all use this one name, or peers would not meet.
std::string ChannelOf(const std::string& application) { return "bus-" + application; }

// The block of a message (empty when it streams none).
std::vector<unsigned char> BlockOf(ZEMICommMsg* message) {
  std::vector<unsigned char> block;
  ZEMIStreamMsg* stream = nullptr;
  if (FAILED(message->QueryInterface(ZEMIStreamMsg::ClassId(), reinterpret_cast<void**>(&stream))) || !stream)
    return block;
  void* data = nullptr;
  unsigned int length = 0;
  if (SUCCEEDED(stream->StreamData(&data, &length)) && data && length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    block.assign(bytes, bytes + length);
  }
  // The bytes have been copied by now, so the message can take its own block back.
  stream->FreeStreamData(data, length);
  stream->Release();
  return block;
}

// A new message of the class, filled from block; null when the class has
// no factory or the message takes no block.
ZEMICommMsg* MakeMessage(const std::string& messageClass, std::vector<unsigned char>& block) {
  auto factory = Factories().find(messageClass);
  if (factory == Factories().end()) return nullptr;
  void* made = nullptr;
  if (FAILED(factory->second->CreateInstance(&made)) || !made) return nullptr;
  auto* unknown = static_cast<ZEMBaseUnknown*>(made);
  ZEMICommMsg* message = nullptr;
  ZEMIStreamMsg* stream = nullptr;
  unknown->QueryInterface(ZEMICommMsg::ClassId(), reinterpret_cast<void**>(&message));
  unknown->QueryInterface(ZEMIStreamMsg::ClassId(), reinterpret_cast<void**>(&stream));
  // The two queried interfaces keep the object alive from here; if neither was given, this lets it
  // go.
  unknown->Release();
  const bool filled = message && stream &&
                      SUCCEEDED(stream->UnstreamData(block.empty() ? nullptr : block.data(),
                                                     static_cast<unsigned int>(block.size())));
  if (stream) stream->Release();
  if (!filled) {
    if (message) message->Release();
    return nullptr;
  }
  message->SetMessageClass(messageClass.c_str());
  return message;
}

// The length goes ahead of the text because GetString needs it to know how much to read. Both must
// keep the same order.
void PutString(ZEMBBDataMessage& out, const ZEMString& text) {
  out.StreamInt(static_cast<std::int32_t>(text.size()));
  out.StreamString(text);
}

bool GetString(ZEMBBDataMessage& in, ZEMString& text) {
  std::int32_t length = 0;
  return SUCCEEDED(in.UnstreamInt(length)) && SUCCEEDED(in.UnstreamString(length, text));
}

// Joins the streamed header and the raw block into one frame. The block has no length of its own:
// the reader takes whatever follows the header.
std::vector<unsigned char> Frame(ZEMBBDataMessage& writer, const std::vector<unsigned char>& block) {
  void* data = nullptr;
  unsigned int length = 0;
  std::vector<unsigned char> frame;
  if (SUCCEEDED(writer.EndStream(&data, &length))) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    frame.assign(bytes, bytes + length);
  }
  ZEMBBDataMessage::FreeBlock(data);
  frame.insert(frame.end(), block.begin(), block.end());
  return frame;
}

void WriteInt(int fd, std::int32_t value) {
  ZEMBBDataMessage writer;
  writer.StreamInt(value);
  const std::vector<unsigned char> frame = Frame(writer, {});
  ZEMLocalChannel::WriteFrame(fd, frame.data(), frame.size());
}

// One peer of an application: its request, the receipt, the handling and,
// when asked for, the answer.
void ServePeer(const std::string& application, int fd) {
  std::vector<unsigned char> frame;
  // The time limit keeps a silent peer from holding up the other ones, which are served one after
  // the other.
  if (!ZEMLocalChannel::ReadFrame(fd, frame, kPeerTimeoutMs)) return;
  ZEMBBDataMessage reader;
  reader.BeginUnstream(frame.data(), static_cast<unsigned int>(frame.size()));
  ZEMString messageClass, sender;
  std::int32_t flags = 0;
  // The order class, sender, flags must match what SendRequest writes. A header that cannot be
  // read is answered with E_INVALIDARG, an undeliverable message further down with E_FAIL.
  if (!GetString(reader, messageClass) || !GetString(reader, sender) || FAILED(reader.UnstreamInt(flags))) {
    WriteInt(fd, E_INVALIDARG);
    return;
  }
  // What the header left over is the message's block: if 20 bytes of a 60-byte frame remain
  // unread, the block is the last 20.
  std::vector<unsigned char> block(frame.end() - static_cast<std::ptrdiff_t>(reader.RemainingBytes()), frame.end());
  auto app = Applications().find(application);
  ZEMIMessageReceiver* receiver = nullptr;
  if (app != Applications().end()) {
    auto it = app->second.receivers.find(messageClass.str());
    if (it != app->second.receivers.end()) receiver = it->second;
  }
  ZEMICommMsg* message = receiver ? MakeMessage(messageClass.str(), block) : nullptr;
  // The receipt goes out before the handling, so the sender learns that the message was accepted
  // without waiting for the handler to finish.
  WriteInt(fd, message ? S_OK : E_FAIL);
  if (!message) return;
  message->SetAddressee(application.c_str());
  message->SetSender(sender.ConvertToChar());
  message->SetFlags(flags);
  // The handler may remove or replace its own receiver, which would drop the map's reference
  // during the call.
  receiver->AddRef();
  receiver->HandleMessage(message);
  receiver->Release();
  if (flags & ZEMICommMsg::AnswerAwaited) {
    // Stays empty when the handler set no answer. The empty frame is still sent, so the waiting
    // side fails at once instead of running into its timeout.
    std::vector<unsigned char> reply;
    if (ZEMICommMsg* answer = message->GetAnswer()) {
      if (ZEMIStreamMsg* stream = nullptr;
          SUCCEEDED(answer->QueryInterface(ZEMIStreamMsg::ClassId(), reinterpret_cast<void**>(&stream))) && stream) {
        // Done before BlockOf, as in SendRequest, so that the attributes are set when the answer
        // is streamed.
        stream->SetMessageAttributes();
        stream->Release();
      }
      ZEMBBDataMessage writer;
      PutString(writer, answer->GetMessageClass());
      reply = Frame(writer, BlockOf(answer));
      answer->Release();
    }
    ZEMLocalChannel::WriteFrame(fd, reply.data(), reply.size());
  }
  message->Release();
}

int ServeApplication(const std::string& application) {
  int served = 0;
  for (;;) {
    // Looked up again on every turn, because a handler may have disconnected the application and
    // so erased the entry.
    auto app = Applications().find(application);
    if (app == Applications().end()) return served;
    std::string why;
    const int fd = ZEMLocalChannel::AcceptPeer(app->second.fd, why);
    if (fd < 0) {
      // No descriptor and no reason means that nobody is waiting any more; a reason means that one
      // accept failed, which is traced before trying again.
      if (why.empty()) return served;
      if (Trace().IsActive()) Trace().Trace("%s: %s\n", application.c_str(), why.c_str());
      continue;
    }
    ServePeer(application, fd);
    ::close(fd);
    ++served;
  }
}

void DropApplication(std::map<std::string, ZEMBBCommunicator::Application>::iterator it) {
  // Copied out and erased before anything is released, so that code run by a receiver's release no
  // longer finds the application.
  ZEMBBCommunicator::Application app = it->second;
  const std::string name = it->first;
  Applications().erase(it);
  if (app.watch) ZEMDescriptorWatch::Remove(app.watch);
  ZEMLocalChannel::StopListening(app.fd, ChannelOf(name));
  for (auto& [messageClass, receiver] : app.receivers) receiver->Release();
}

}  // namespace

ZEMBBCommunicator::ZEMBBCommunicator(const ZEMString& bus) : _bus(bus) {}

ZEMBBCommunicator::~ZEMBBCommunicator() { Disconnect(); }

HRESULT ZEMBBCommunicator::DeclareApplication(const char* application) {
  if (!_connected || !application || !*application) return E_FAIL;
  auto it = Applications().find(application);
  // Names are unique in the process: declaring one again succeeds for its owner and fails for
  // another connection.
  if (it != Applications().end()) return it->second.owner == this ? S_OK : E_FAIL;
  std::string why;
  const int fd = ZEMLocalChannel::Listen(ChannelOf(application), why);
  if (fd < 0) {
    if (Trace().IsActive()) Trace().Trace("%s not declared: %s\n", application, why.c_str());
    return E_FAIL;
  }
  Application& app = Applications()[application];
  app.owner = this;
  app.fd = fd;
  const std::string name = application;
  // The callback holds the name and not a reference to app, so a late call for a dropped
  // application finds nothing and returns.
  app.watch = ZEMDescriptorWatch::Add(fd, [name] { ServeApplication(name); });
  _applications.insert(name);
  return S_OK;
}

HRESULT ZEMBBCommunicator::DeclareMessageClass(const char* messageClass) {
  if (!_connected || !messageClass || !*messageClass) return E_FAIL;
  _classes.insert(messageClass);
  return S_OK;
}

HRESULT ZEMBBCommunicator::AssociateReceiver(const char* application, const char* messageClass,
                                             ZEMIMessageReceiver* receiver) {
  if (!_connected || !application || !messageClass || !receiver) return E_FAIL;
  auto it = Applications().find(application);
  if (it == Applications().end() || it->second.owner != this) return E_FAIL;
  ZEMIMessageReceiver*& slot = it->second.receivers[messageClass];
  // Taken before the old one is released, so that associating the same receiver again cannot
  // destroy it in between.
  receiver->AddRef();
  if (slot) slot->Release();
  slot = receiver;
  return S_OK;
}

HRESULT ZEMBBCommunicator::RemoveReceiver(const char* application, const char* messageClass) {
  if (!application || !messageClass) return E_FAIL;
  auto it = Applications().find(application);
  if (it == Applications().end() || it->second.owner != this) return E_FAIL;
  auto receiver = it->second.receivers.find(messageClass);
  if (receiver == it->second.receivers.end()) return E_FAIL;
  // The entry goes before the release, so the map never holds a pointer to a receiver that may be
  // gone.
  ZEMIMessageReceiver* gone = receiver->second;
  it->second.receivers.erase(receiver);
  gone->Release();
  return S_OK;
}

HRESULT ZEMBBCommunicator::SendRequest(ZEMICommMsg* message, const char* application) {
  if (!_connected || !message || !application || !*application) return E_FAIL;
  // The message fills in its attributes before it is streamed; if that fails, nothing is sent and
  // its error is returned.
  if (ZEMIStreamMsg* stream = nullptr;
      SUCCEEDED(message->QueryInterface(ZEMIStreamMsg::ClassId(), reinterpret_cast<void**>(&stream))) && stream) {
    const HRESULT attributes = stream->SetMessageAttributes();
    stream->Release();
    if (FAILED(attributes)) return attributes;
  }
  // The sender is the application at the front of _applications, or an empty name when this
  // connection declared none.
  const ZEMString sender(_applications.empty() ? std::string() : *_applications.begin());
  message->SetSender(sender.ConvertToChar());
  const ZEMString messageClass = message->GetMessageClass();
  const int flags = message->GetFlags();
  std::vector<unsigned char> block = BlockOf(message);

  auto app = Applications().find(application);
  // An application of this process is served directly, and its handler has finished when
  // SendRequest returns. A missing receiver is a failure here, with no attempt over the channel.
  if (app != Applications().end()) {
    auto receiver = app->second.receivers.find(messageClass.str());
    if (receiver == app->second.receivers.end()) return E_FAIL;
    // The handler gets a copy rebuilt from the block, as a remote one would, so its changes do not
    // reach the sender's message.
    ZEMICommMsg* copy = MakeMessage(messageClass.str(), block);
    if (!copy) return E_FAIL;
    copy->SetAddressee(application);
    copy->SetSender(sender.ConvertToChar());
    copy->SetFlags(flags);
    ZEMIMessageReceiver* handler = receiver->second;
    handler->AddRef();
    handler->HandleMessage(copy);
    handler->Release();
    if (flags & ZEMICommMsg::AnswerAwaited) {
      // The message is the key under which the answer is found, so it is kept alive until
      // WaitForAnswer or Disconnect releases it. A null answer is stored too and makes the wait
      // fail at once.
      message->AddRef();
      auto [slot, fresh] = _answers.emplace(message, copy->GetAnswer());
      if (!fresh) {
        message->Release();
        if (slot->second) slot->second->Release();
        slot->second = copy->GetAnswer();
      }
    }
    copy->Release();
    return S_OK;
  }

  const int fd = ZEMLocalChannel::Connect(ChannelOf(application));
  if (fd < 0) return E_FAIL;
  ZEMBBDataMessage writer;
  PutString(writer, messageClass);
  PutString(writer, sender);
  writer.StreamInt(flags);
  const std::vector<unsigned char> frame = Frame(writer, block);
  std::vector<unsigned char> receipt;
  // Stays E_FAIL when the frame cannot be written or no receipt arrives.
  std::int32_t status = E_FAIL;
  if (ZEMLocalChannel::WriteFrame(fd, frame.data(), frame.size()) &&
      ZEMLocalChannel::ReadFrame(fd, receipt, 10000, 4)) {
    ZEMBBDataMessage reader;
    reader.BeginUnstream(receipt.data(), static_cast<unsigned int>(receipt.size()));
    if (FAILED(reader.UnstreamInt(status))) status = E_FAIL;
  }
  // The connection stays open only when an accepted request awaits an answer, since the answer
  // comes back over it.
  if (FAILED(status) || !(flags & ZEMICommMsg::AnswerAwaited)) {
    ::close(fd);
    return FAILED(status) ? status : S_OK;
  }
  message->AddRef();
  // Sending the same message again replaces the earlier wait: the old descriptor is closed, and
  // the extra reference is given back because the entry already holds one.
  if (auto [slot, fresh] = _pending.emplace(message, fd); !fresh) {
    message->Release();
    ::close(slot->second);
    slot->second = fd;
  }
  return S_OK;
}

HRESULT ZEMBBCommunicator::WaitForAnswer(ZEMICommMsg* message, int timeoutMs, ZEMICommMsg** answer) {
  if (!answer) return E_POINTER;
  *answer = nullptr;
  // Answers from this process are already here, so timeoutMs plays no part for them.
  if (auto it = _answers.find(message); it != _answers.end()) {
    ZEMICommMsg* found = it->second;
    _answers.erase(it);
    message->Release();
    *answer = found;  // the map's reference goes to the caller
    return found ? S_OK : E_FAIL;
  }
  auto pending = _pending.find(message);
  if (pending == _pending.end()) return E_FAIL;
  const int fd = pending->second;
  // The entry is used up whatever the outcome: after a timeout the descriptor is closed, and a
  // second wait for the same message returns E_FAIL.
  _pending.erase(pending);
  message->Release();
  std::vector<unsigned char> frame;
  const bool got = ZEMLocalChannel::ReadFrame(fd, frame, timeoutMs);
  ::close(fd);
  if (!got || frame.empty()) return E_FAIL;
  ZEMBBDataMessage reader;
  reader.BeginUnstream(frame.data(), static_cast<unsigned int>(frame.size()));
  ZEMString messageClass;
  if (!GetString(reader, messageClass)) return E_FAIL;
  std::vector<unsigned char> block(frame.end() - static_cast<std::ptrdiff_t>(reader.RemainingBytes()), frame.end());
  *answer = MakeMessage(messageClass.str(), block);
  return *answer ? S_OK : E_FAIL;
}

HRESULT ZEMBBCommunicator::Disconnect() {
  for (auto it = Applications().begin(); it != Applications().end();) {
    // Taken before the drop, which erases the entry and so invalidates it.
    auto next = std::next(it);
    if (it->second.owner == this) DropApplication(it);
    it = next;
  }
  _applications.clear();
  // Answers never collected and requests still open give back the references that SendRequest
  // took.
  for (auto& [message, answer] : _answers) {
    if (answer) answer->Release();
    message->Release();
  }
  _answers.clear();
  for (auto& [message, fd] : _pending) {
    ::close(fd);
    message->Release();
  }
  _pending.clear();
  // The cleanup runs on every call, also from the destructor, but only the first call on an open
  // connection returns S_OK.
  const bool was = _connected;
  _connected = false;
  return was ? S_OK : E_FAIL;
}

int ZEMBBCommunicator::ServeWaiting() {
  // The names are copied first, because a handler may declare or drop applications while they are
  // being served. This covers every application of the process, not just those of this connection.
  std::vector<std::string> names;
  for (const auto& [name, app] : Applications()) names.push_back(name);
  int served = 0;
  for (const std::string& name : names) served += ServeApplication(name);
  return served;
}

ZEMString ZEMGetDefaultBus() { return ZEMString("ZEMDefaultBus"); }

ZEMBBCommunicator* ZEMGetBackboneConnection(const ZEMString& bus, int) { return ZEMBBCommunicatorFactory::Connect(bus); }

ZEMBBCommunicator* ZEMBBCommunicatorFactory::Connect(const ZEMString& bus) {
  // An empty bus name is refused just as when connections are switched off.
  if (g_refuse || bus.IsEmpty()) return nullptr;
  return new ZEMBBCommunicator(bus);
}

void ZEMBBCommunicatorFactory::RefuseConnections(bool refuse) { g_refuse = refuse; }

HRESULT ZEMBBRegisterMessageFactory(const char* messageClass, ZEMICreateInstance* factory) {
  if (!messageClass) return E_FAIL;
  ZEMICreateInstance*& slot = Factories()[messageClass];
  // Taken before the old factory is released, so registering the same one twice keeps it alive.
  if (factory) factory->AddRef();
  if (slot) slot->Release();
  slot = factory;
  // A null factory unregisters the class; the lookup above made an entry even for an unknown
  // class, and it must not stay behind as null because MakeMessage calls what it finds.
  if (!factory) Factories().erase(messageClass);
  return S_OK;
}
