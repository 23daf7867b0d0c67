/*
 * Carries length-prefixed frames between processes of one user over Unix-domain sockets. A channel
 * name becomes a path in the private folder, which the listening and the connecting side compute
 * alike. Listen probes an existing socket with Connect before replacing it, and AcceptPeer and
 * Connect each check the other side's user before they give out a descriptor. WriteFrame and
 * ReadFrame then work on that descriptor, looping over partial transfers until the frame is whole
 * or the call fails.
 */
#include "ZEMLocalChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstring>

#include "ZEMPrivateFolder.h"

namespace {

// Null selects the socket's own credentials.
ZEMLocalChannel::PeerUserSource g_peerSource = nullptr;

bool UsableName(const std::string& name) {
  // Refusing a leading dot excludes "." and "..", and the character test below excludes slashes,
  // so a name cannot lead out of the channel folder.
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

bool Address(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // A path as long as the array is refused as well, because the copy below includes the
  // terminating zero.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

uid_t CredentialsUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return static_cast<uid_t>(-1);
  return credentials.uid;
}

// Waits until fd is readable (or writable); false when the time runs out.
bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd waiting{fd, events, 0};
  for (;;) {
    const int ready = ::poll(&waiting, 1, timeoutMs);
    // A hang-up or socket error also counts as ready; the recv or send that follows reports it.
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

// Reads exactly length bytes before the deadline (steady clock, ms; -1 none).
bool ReadExactly(int fd, unsigned char* into, std::size_t length, std::int64_t deadline) {
  using namespace std::chrono;
  while (length > 0) {
    int wait = -1;
    if (deadline >= 0) {
      const std::int64_t now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
      if (now >= deadline) return false;
      wait = static_cast<int>(deadline - now);
    }
    if (!WaitFor(fd, POLLIN, wait)) return false;
    const ssize_t got = ::recv(fd, into, length, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the peer closed the connection. With bytes still due that is a failure, even
    // halfway through a frame.
    if (got <= 0) return false;
    into += got;
    length -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

namespace ZEMLocalChannel {

std::string PathOf(const std::string& name) {
  if (!UsableName(name)) return "";
  const std::string folder = ZEMPrivateSubFolder(ZEMPrivateUserFolder(), "channels");
  if (folder.empty()) return "";
  return folder + "/" + name;
}

int Listen(const std::string& name, std::string& why) {
  const std::string path = PathOf(name);
  sockaddr_un address{};
  if (!Address(path, address)) {
    why = path.empty() ? "no private folder for the channel" : "channel path too long: " + path;
    return -1;
  }
  struct stat info {};
  // lstat looks at the entry itself, so a symbolic link is refused as not being a socket and is
  // not followed.
  if (::lstat(path.c_str(), &info) == 0) {
    if (!S_ISSOCK(info.st_mode)) {
      why = path + " is not a socket";
      return -1;
    }
    // The file outlives its process, so only a connection attempt tells a live listener from a
    // leftover.
    const int probe = Connect(name);
    if (probe >= 0) {
      ::close(probe);
      why = "another process holds " + path;
      return -1;
    }
    ::unlink(path.c_str());  // left by a process that is gone
  }
  const int fd = NewSocket();
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
    why = path + ": " + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  ::chmod(path.c_str(), 0600);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

void StopListening(int fd, const std::string& name) {
  if (fd < 0) return;
  ::close(fd);
  const std::string path = PathOf(name);
  if (!path.empty()) ::unlink(path.c_str());
}

int AcceptPeer(int listening, std::string& why) {
  if (listening < 0) return -1;
  // Listen made the socket non-blocking, so this answers at once when nobody waits. In that case
  // why is left as it was; it is filled only for a refused peer.
  const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return -1;
  const uid_t peer = PeerUser(fd);
  if (peer != ::geteuid()) {
    why = "peer of user " + std::to_string(static_cast<long>(peer)) + " refused";
    ::close(fd);
    return -1;
  }
  return fd;
}

int Connect(const std::string& name) {
  sockaddr_un address{};
  if (!Address(PathOf(name), address)) return -1;
  const int fd = NewSocket();
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  // The server answers only processes of its user; so does the client.
  if (CredentialsUser(fd) != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteFrame(int fd, const void* data, std::size_t length) {
  if (fd < 0 || length > kMaxFrame) return false;
  unsigned char head[4];
  // Low byte first: a length of 300 is sent as 2C 01 00 00.
  for (int k = 0; k < 4; ++k) head[k] = static_cast<unsigned char>(length >> (8 * k));
  auto send = [fd](const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
      // MSG_NOSIGNAL turns a vanished peer into an error result; without it the process would
      // receive SIGPIPE.
      const ssize_t put = ::send(fd, bytes, size, MSG_NOSIGNAL);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // Reached when the send cannot proceed at once. The five seconds apply to each wait, not
        // to the frame, so a slow reader that keeps taking bytes is not cut off.
        if (!WaitFor(fd, POLLOUT, 5000)) return false;
        continue;
      }
      if (put <= 0) return false;
      bytes += put;
      size -= static_cast<std::size_t>(put);
    }
    return true;
  };
  return send(head, 4) && send(static_cast<const unsigned char*>(data), length);
}

bool ReadFrame(int fd, std::vector<unsigned char>& frame, int timeoutMs, std::size_t maxLength) {
  frame.clear();
  using namespace std::chrono;
  // One deadline covers head and body together, so a sender that trickles bytes cannot stretch the
  // time limit.
  const std::int64_t deadline =
      timeoutMs < 0 ? -1
                    : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + timeoutMs;
  unsigned char head[4];
  if (!ReadExactly(fd, head, 4, deadline)) return false;
  std::size_t length = 0;
  for (int k = 0; k < 4; ++k) length |= static_cast<std::size_t>(head[k]) << (8 * k);
  // Checked before the resize, so the received length cannot cause a large allocation.
  if (length > maxLength || length > kMaxFrame) return false;
  frame.resize(length);
  // A length of zero reads nothing and succeeds with an empty frame.
  if (!ReadExactly(fd, frame.data(), length, deadline)) {
    frame.clear();
    return false;
  }
  return true;
}

void SetPeerUserSource(PeerUserSource source) { g_peerSource = source; }

// A replaced source affects AcceptPeer; Connect asks for the socket credentials directly.
uid_t PeerUser(int fd) { return g_peerSource ? g_peerSource(fd) : CredentialsUser(fd); }

}  // namespace ZEMLocalChannel
