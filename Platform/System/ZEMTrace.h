#pragma once
#include <atomic>
#include <string>

#include "ZEMSystemExport.h"

// A named trace channel. It prints only when its channel is named in the
// environment variable ZEM_TRACE (comma-separated names, or "all"), which is
// read once per process (ResetActivation re-reads it, for tests). Texts are
// written as formatted, without prefix, and flushed.
//
// A library declares each of its channels once (DeclareChannel: comment,
// destination, mode, size); every trace object of a declared channel, in any
// file, writes to the declared destination. Undeclared channels keep the
// destination their object was made with.
class ExportedByZEMSystem ZEMTrace {
public:
  enum Stream { Stdout = 1, Stderr = 2 };

  ZEMTrace(const char* channel, const char* title = nullptr, Stream stream = Stderr, int bufferSize = 0);

  const char* GetChannel() const { return _channel.c_str(); }
  const char* GetTitle() const { return _title.c_str(); }
  // The declared destination of the channel, else the object's own.
  Stream GetStream() const;
  // Asked at every step of busy code: answered at once while no channel is
  // named.
  bool IsActive() const { return _anyChannel.load(std::memory_order_relaxed) != 0 && IsActiveNamed(); }

  void Trace(const char* format, ...) const __attribute__((format(printf, 2, 3)));

  // 1 when channel is named in ZEM_TRACE (or it says "all").
  static bool IsChannelActive(const char* channel);
  // Forgets what ZEM_TRACE said; the next question reads it again.
  static void ResetActivation();

  struct Declaration {
    std::string channel;
    std::string comment;
    Stream stream = Stderr;
    int mode = 0;
    int size = 1024;
  };
  // Declares a channel; the first declaration of a name stays (answers 0,
  // -1 for a later one or an empty name).
  static int DeclareChannel(const char* channel, const char* comment, Stream stream, int mode, int size = 1024);
  // The declaration of a channel, or null.
  static const Declaration* GetDeclaration(const char* channel);

private:
  bool IsActiveNamed() const;
  // 0 once ZEM_TRACE was read and names no channel; -1 before it is read.
  static std::atomic<int> _anyChannel;

  std::string _channel;
  std::string _title;
  Stream _stream;
};
