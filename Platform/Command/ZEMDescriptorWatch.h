#pragma once
#include <functional>

#include "ZEMCommandExport.h"

// Descriptors the event loop watches (the local channels other processes
// reach): each turn of the loop first calls the callbacks of those that have
// something to read, on the loop's thread; the host's Run waits on them
// when nothing else is due.
class ExportedByZEMCommand ZEMDescriptorWatch {
public:
  // Answers an identifier (> 0), 0 for a bad descriptor or no callback.
  static int Add(int fd, std::function<void()> ready);
  static void Remove(int id);
  static int GetCount();
  // Waits up to timeoutMs (negative: without end) for a watched descriptor
  // to be readable and runs the ready ones' callbacks; answers how many ran.
  static int Poll(int timeoutMs);
  // The same, also waiting for extraFd; answers whether extraFd is
  // readable. For the front ends, which wait for their own input too.
  static bool WaitWith(int extraFd, int timeoutMs);
};
