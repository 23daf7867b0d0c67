#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ZEMSystemExport.h"

// The local channels other processes of the same user reach (the command
// server's execute channel, the message bus): one Unix-domain socket per
// name in the private folder "<private user folder>/channels" (0700).
//
// A frame on a connection is a 4-byte little-endian length and that many
// bytes; a length beyond the reader's bound ends the connection before
// anything is allocated. A peer is taken only when the socket's credentials
// (SO_PEERCRED) show this process's user, before a byte of it is read.
namespace ZEMLocalChannel {

// Frames larger than this are refused by every reader.
inline constexpr std::size_t kMaxFrame = 1u << 20;

// The socket path of a channel name (letters, digits, '_', '-', '.'), empty
// when the folder cannot be made safely or the name is not usable.
ExportedByZEMSystem std::string PathOf(const std::string& name);

// Listens on the channel name. A socket left by a process that is gone is
// replaced; one that a live process answers on is not: -1 and why.
ExportedByZEMSystem int Listen(const std::string& name, std::string& why);
// Closes a listening socket and removes its file.
ExportedByZEMSystem void StopListening(int fd, const std::string& name);
// The next waiting peer of a listening socket: its descriptor, or -1 when
// none waits or when it is not of this user (closed at once, unread).
ExportedByZEMSystem int AcceptPeer(int listening, std::string& why);
// Connects to the channel name; -1 when nobody listens there.
ExportedByZEMSystem int Connect(const std::string& name);

// Whole frames; false on any failure (the peer gone, too long, no frame
// within timeoutMs; a negative timeout waits without end).
ExportedByZEMSystem bool WriteFrame(int fd, const void* data, std::size_t length);
ExportedByZEMSystem bool ReadFrame(int fd, std::vector<unsigned char>& frame, int timeoutMs,
                                   std::size_t maxLength = kMaxFrame);

// The seam of the servers' peer check (AcceptPeer): the user id of the
// peer of a connected socket (-1 when unknown). Tests put another in to
// play a stranger.
using PeerUserSource = uid_t (*)(int fd);
ExportedByZEMSystem void SetPeerUserSource(PeerUserSource source);  // null: SO_PEERCRED
ExportedByZEMSystem uid_t PeerUser(int fd);

}  // namespace ZEMLocalChannel
