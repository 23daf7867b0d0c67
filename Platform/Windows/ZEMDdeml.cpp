/*
 * Carries DDE execute conversations over local channels behind the DDEML function names. On the
 * server side DdeInitializeW creates an instance with its callback, and DdeNameService opens a
 * channel for a service name and watches its descriptor. When a peer connects, ServeService
 * accepts it and Converse reads one request frame, takes the callback through connect, execute and
 * disconnect, and writes one answer frame. ZEMDdeClientExecute is the other end of that exchange.
 * Instances are looked up by id again after callbacks, because a callback may uninitialise its own
 * instance.
 */
#include "ZEMDdeml.h"

#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>

#include "ZEMDescriptorWatch.h"
#include "ZEMLocalChannel.h"
#include "ZEMTrace.h"
#include "ZEMUnicodeString.h"

struct ZEMDdeStringItem {
  DWORD instance;
  std::u16string text;
  // Calls of DdeCreateStringHandleW not yet matched by DdeFreeStringHandle; the item goes when
  // this reaches 0.
  int uses;
};

struct ZEMDdeDataItem {
  std::vector<unsigned char> bytes;
};

namespace {

constexpr int kConversationTimeoutMs = 2000;

struct Service {
  HSZ handle = nullptr;
  std::string channel;
  int fd = -1;
  int watch = 0;
};

struct Instance {
  PFNCALLBACK callback = nullptr;
  std::map<std::u16string, std::unique_ptr<ZEMDdeStringItem>> strings;  // by folded text
  std::vector<Service> services;
  UINT lastError = DMLERR_NO_ERROR;
};

// Never destroyed: an instance uninitialised late in the process's end
// still finds it.
std::map<DWORD, Instance>& Instances() {
  static auto* const instances = new std::map<DWORD, Instance>;
  return *instances;
}
DWORD g_nextInstance = 1;
int g_failFrees = 0;
std::string g_lastRegistrationFailure;

const ZEMTrace& Trace() {
  static const ZEMTrace trace("DDEML");
  return trace;
}

std::u16string Folded(std::u16string text) {
  // Folds just the letters A to Z, so names differing in the case of other letters stay different.
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

Instance* Find(DWORD instance) {
  auto it = Instances().find(instance);
  return it == Instances().end() ? nullptr : &it->second;
}

// Server and client both derive the channel name here, so "Plot" and "PLOT" both meet on
// "dde-plot".
std::string ChannelOf(const std::u16string& service) {
  return "dde-" + ZEMUnicodeString(Folded(service)).ToUTF8();
}

// Writes the lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<unsigned char>(value >> (8 * k)));
}

bool GetU32(const std::vector<unsigned char>& in, std::size_t& at, std::uint32_t& value) {
  // The caller keeps at within the buffer; past the end, the unsigned subtraction would wrap and
  // the test would pass.
  if (in.size() - at < 4) return false;
  value = 0;
  for (int k = 0; k < 4; ++k) value |= static_cast<std::uint32_t>(in[at + k]) << (8 * k);
  at += 4;
  return true;
}

void PutText(std::vector<unsigned char>& out, const std::u16string& text) {
  // The length counts bytes, not characters: "ab" is written as 4, then 61 00 62 00.
  PutU32(out, static_cast<std::uint32_t>(text.size() * 2));
  for (char16_t c : text) {
    out.push_back(static_cast<unsigned char>(c & 0xff));
    out.push_back(static_cast<unsigned char>(c >> 8));
  }
}

bool GetText(const std::vector<unsigned char>& in, std::size_t& at, std::u16string& text) {
  std::uint32_t size = 0;
  // An odd length cannot hold whole 16-bit characters. The size is compared with the bytes left
  // rather than added to at, so a huge value cannot overflow the test.
  if (!GetU32(in, at, size) || size % 2 != 0 || size > in.size() - at) return false;
  text.clear();
  for (std::uint32_t k = 0; k < size; k += 2)
    text.push_back(static_cast<char16_t>(in[at + k] | (in[at + k + 1] << 8)));
  at += size;
  return true;
}

// One conversation: connect, confirm, execute, disconnect.
void Converse(DWORD id, int peer) {
  std::vector<unsigned char> frame;
  // On this and the next early returns no answer is written; ServeService closes the peer and the
  // client reports -1.
  if (!ZEMLocalChannel::ReadFrame(peer, frame, kConversationTimeoutMs)) return;
  std::size_t at = 0;
  std::u16string service, topic;
  if (!GetText(frame, at, service) || !GetText(frame, at, topic)) return;
  Instance* instance = Find(id);
  if (!instance || !instance->callback) return;
  // Copied out because the callback may uninitialise the instance, after which the pointer would
  // dangle.
  PFNCALLBACK callback = instance->callback;
  // The request's names as handles of this instance, for the comparison
  // the server makes.
  HSZ hszService = DdeCreateStringHandleW(id, service.c_str(), CP_WINUNICODE);
  HSZ hszTopic = DdeCreateStringHandleW(id, topic.c_str(), CP_WINUNICODE);
  const bool accepted = callback(XTYP_CONNECT, 0, nullptr, hszTopic, hszService, nullptr, 0, 0) != nullptr;
  std::uint32_t result = 0;
  if (accepted) {
    // The descriptor plus 1 serves as the conversation handle, so that descriptor 0 does not turn
    // into a null handle.
    HCONV conversation = reinterpret_cast<HCONV>(static_cast<std::uintptr_t>(peer + 1));
    callback(XTYP_CONNECT_CONFIRM, 0, conversation, hszTopic, hszService, nullptr, 0, 0);
    // What follows the two names in the frame is the execute data. The handle is freed right after
    // the callback, which must copy whatever it wants to keep.
    HDDEDATA data = DdeCreateDataHandle(id, frame.data() + at, static_cast<DWORD>(frame.size() - at), 0, nullptr,
                                        0, 0);
    // Just the low 32 bits of the callback's return value travel back to the client.
    result = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(
        callback(XTYP_EXECUTE, 0, conversation, hszTopic, nullptr, data, 0, 0)));
    DdeFreeDataHandle(data);
    callback(XTYP_DISCONNECT, 0, conversation, nullptr, nullptr, nullptr, 0, 0);
  }
  // If the callback uninitialised the instance, its strings went with it and the handles must not
  // be touched.
  if (Find(id)) {
    DdeFreeStringHandle(id, hszService);
    DdeFreeStringHandle(id, hszTopic);
  }
  // The answer is 5 bytes: 1 or 0 for accepted, then the result in four bytes. A refused
  // connection carries result 0.
  std::vector<unsigned char> answer{static_cast<unsigned char>(accepted ? 1 : 0)};
  PutU32(answer, result);
  ZEMLocalChannel::WriteFrame(peer, answer.data(), answer.size());
}

int ServeService(DWORD id, int listening) {
  int served = 0;
  for (;;) {
    std::string why;
    const int peer = ZEMLocalChannel::AcceptPeer(listening, why);
    // A negative descriptor with a reason means one peer was rejected; without a reason there is
    // nobody left to accept.
    if (peer < 0) {
      if (!why.empty() && Trace().IsActive()) Trace().Trace("DDE: %s\n", why.c_str());
      if (!why.empty()) continue;  // a stranger was turned away; others may wait
      return served;
    }
    Converse(id, peer);
    ::close(peer);
    // Counts accepted peers, including those whose request was refused or could not be read.
    ++served;
    if (!Find(id)) return served;  // uninitialised meanwhile
  }
}

void StopService(Service& service) {
  if (service.watch) ZEMDescriptorWatch::Remove(service.watch);
  ZEMLocalChannel::StopListening(service.fd, service.channel);
  service.fd = -1;
  service.watch = 0;
}

}  // namespace

UINT DdeInitializeW(DWORD* instance, PFNCALLBACK callback, DWORD, DWORD) {
  if (!instance || !callback) return DMLERR_INVALIDPARAMETER;
  // Ids start at 1 and count up, so the id of an uninitialised instance is not handed to the next
  // one.
  const DWORD id = g_nextInstance++;
  Instances()[id].callback = callback;
  *instance = id;
  return DMLERR_NO_ERROR;
}

BOOL DdeUninitialize(DWORD id) {
  Instance* instance = Find(id);
  if (!instance) return FALSE;
  // Services are stopped before the erase, while their watch numbers and descriptors are still at
  // hand.
  for (Service& service : instance->services) StopService(service);
  Instances().erase(id);
  return TRUE;
}

HSZ DdeCreateStringHandleW(DWORD id, const char16_t* text, int) {
  Instance* instance = Find(id);
  if (!instance || !text) return nullptr;
  std::u16string value(text);
  // Names that differ just in the case of A to Z share one item, which keeps the spelling of the
  // first call. The map owns it through a pointer, so the handle stays valid as other names come
  // and go.
  auto& slot = instance->strings[Folded(value)];
  if (!slot) slot = std::make_unique<ZEMDdeStringItem>(ZEMDdeStringItem{id, value, 0});
  ++slot->uses;
  return slot.get();
}

BOOL DdeFreeStringHandle(DWORD id, HSZ handle) {
  // Frees made to fail by ZEMDdeFailNextFrees leave the use count as it was.
  if (g_failFrees > 0) {
    --g_failFrees;
    return FALSE;
  }
  Instance* instance = Find(id);
  if (!instance || !handle || handle->instance != id) return FALSE;
  auto it = instance->strings.find(Folded(handle->text));
  if (it == instance->strings.end() || it->second.get() != handle) return FALSE;
  // A name created twice needs two frees before its handle becomes invalid.
  if (--handle->uses <= 0) instance->strings.erase(it);
  return TRUE;
}

HDDEDATA DdeNameService(DWORD id, HSZ service, HSZ, UINT command) {
  Instance* instance = Find(id);
  if (!instance || !service) return nullptr;
  if (command & DNS_UNREGISTER) {
    // Services are matched by handle, not by text. The answer is 1 even when none matched.
    std::erase_if(instance->services, [&](Service& s) {
      if (s.handle != service) return false;
      StopService(s);
      return true;
    });
    return reinterpret_cast<HDDEDATA>(1);
  }
  Service entry;
  entry.handle = service;
  entry.channel = ChannelOf(service->text);
  std::string why;
  entry.fd = ZEMLocalChannel::Listen(entry.channel, why);
  if (entry.fd < 0) {
    g_lastRegistrationFailure = why;
    instance->lastError = DMLERR_DLL_USAGE;
    return nullptr;
  }
  const int listening = entry.fd;
  // The callback captures the id and descriptor by value, since the instance and its list of
  // services may change or go before a peer connects.
  entry.watch = ZEMDescriptorWatch::Add(listening, [id, listening] { ServeService(id, listening); });
  instance->services.push_back(entry);
  return reinterpret_cast<HDDEDATA>(1);
}

UINT DdeGetLastError(DWORD id) {
  Instance* instance = Find(id);
  // Reading the error does not clear it.
  return instance ? instance->lastError : DMLERR_INVALIDPARAMETER;
}

DWORD DdeGetData(HDDEDATA data, void* buffer, DWORD size, DWORD offset) {
  if (!data) return 0;
  const DWORD total = static_cast<DWORD>(data->bytes.size());
  // A null buffer asks for the full size, and offset plays no part in that.
  if (!buffer) return total;
  if (offset >= total) return 0;
  // With 10 bytes held, offset 6 and size 8, just the last 4 bytes are copied and 4 is returned.
  const DWORD count = std::min<DWORD>(size, total - offset);
  if (count) std::memcpy(buffer, data->bytes.data() + offset, count);
  return count;
}

HDDEDATA DdeCreateDataHandle(DWORD, const void* bytes, DWORD size, DWORD offset, HSZ, UINT, UINT) {
  // Without bytes to copy the caller still gets a handle, to an empty item, so null is not the
  // sign of empty data.
  auto* item = new ZEMDdeDataItem;
  if (bytes && size > offset) {
    const auto* from = static_cast<const unsigned char*>(bytes) + offset;
    item->bytes.assign(from, from + (size - offset));
  }
  return item;
}

BOOL DdeFreeDataHandle(HDDEDATA data) {
  delete data;
  return TRUE;
}

std::string ZEMDdeLastRegistrationFailure() { return g_lastRegistrationFailure; }

void ZEMDdeFailNextFrees(int n) { g_failFrees = n; }

int ZEMDdeServeWaiting() {
  int served = 0;
  // The descriptors are listed first because serving runs callbacks, which may add or remove
  // instances and would upset a walk over the map.
  std::vector<std::pair<DWORD, int>> listening;
  for (auto& [id, instance] : Instances())
    for (const Service& service : instance.services) listening.emplace_back(id, service.fd);
  for (auto [id, fd] : listening)
    if (Find(id)) served += ServeService(id, fd);
  return served;
}

// Gives 1 when the server accepted, 0 when it refused, and -1 when no channel, no answer in time
// or an answer of the wrong length came; result stays 0 on -1.
int ZEMDdeClientExecute(const std::u16string& service, const std::u16string& topic,
                        const std::vector<unsigned char>& data, std::uint32_t& result, int timeoutMs) {
  result = 0;
  const int fd = ZEMLocalChannel::Connect(ChannelOf(service));
  if (fd < 0) return -1;
  std::vector<unsigned char> frame;
  PutText(frame, service);
  PutText(frame, topic);
  frame.insert(frame.end(), data.begin(), data.end());
  std::vector<unsigned char> answer;
  const bool sent = ZEMLocalChannel::WriteFrame(fd, frame.data(), frame.size()) &&
                    ZEMLocalChannel::ReadFrame(fd, answer, timeoutMs, 16);
  ::close(fd);
  if (!sent || answer.size() != 5) return -1;
  // Skips the accepted byte; the result starts at index 1.
  std::size_t at = 1;
  GetU32(answer, at, result);
  return answer[0] ? 1 : 0;
}
