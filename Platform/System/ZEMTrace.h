#pragma once
#include <string>

#include "ZEMSystemExport.h"

// A named trace channel. It prints only when its channel is named in the
// environment variable ZEM_TRACE (comma-separated names, or "all"), which is
// read once per process (ResetActivation re-reads it, for tests). Texts are
// written as formatted, without prefix, and flushed.
class ExportedByZEMSystem ZEMTrace {
public:
  enum Stream { Stdout = 1, Stderr = 2 };

  ZEMTrace(const char* channel, const char* title = nullptr, Stream stream = Stderr, int bufferSize = 0);

  const char* GetChannel() const { return _channel.c_str(); }
  const char* GetTitle() const { return _title.c_str(); }
  Stream GetStream() const { return _stream; }
  bool IsActive() const;

  void Trace(const char* format, ...) const __attribute__((format(printf, 2, 3)));

  // 1 when channel is named in ZEM_TRACE (or it says "all").
  static bool IsChannelActive(const char* channel);
  // Forgets what ZEM_TRACE said; the next question reads it again.
  static void ResetActivation();

private:
  std::string _channel;
  std::string _title;
  Stream _stream;
};
