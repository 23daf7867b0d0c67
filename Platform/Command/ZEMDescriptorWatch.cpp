/*
 * Keeps one process-wide list of watched descriptors and runs their callbacks when poll reports
 * them. Poll and WaitWith both go through Wait, which copies the list into a poll array, waits,
 * then looks each ready watch up again before calling it. Callbacks may therefore add or remove
 * watches while they run.
 */
#include "ZEMDescriptorWatch.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

#include "ZEMEventLoop.h"

namespace {

struct Watch {
  int id;
  int fd;
  std::function<void()> ready;
};

std::vector<Watch>& Watches() {
  static std::vector<Watch>* const watches = new std::vector<Watch>;  // lives as long as the loop
  return *watches;
}
int g_nextId = 1;

// As the loop runs its callbacks: a failure goes to its handler, when it
// has one.
void Call(const std::function<void()>& ready) {
  ZEMEventLoop::UnhandledErrorHandler handler = ZEMEventLoop::Get().GetUnhandledErrorHandler();
  if (!handler) {
    ready();
    return;
  }
  try {
    ready();
  } catch (const std::exception& failure) {
    handler(failure.what());
  } catch (...) {
    handler("unknown failure");
  }
}

// Callbacks of ready watches run in here, before the caller learns whether extraFd is ready.
int Wait(int timeoutMs, int extraFd, bool& extraReady) {
  extraReady = false;
  std::vector<pollfd> waiting;
  std::vector<int> ids;
  for (const Watch& w : Watches()) {
    waiting.push_back({w.fd, POLLIN, 0});
    ids.push_back(w.id);
  }
  // extraFd goes last: ids then lines up with the front of waiting, and back() below is its entry.
  if (extraFd >= 0) waiting.push_back({extraFd, POLLIN, 0});
  // With nothing to wait on, a negative timeout returns at once instead of blocking.
  if (waiting.empty()) {
    if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return 0;
  }
  const int ready = ::poll(waiting.data(), waiting.size(), timeoutMs);
  // A time-out and a failed or interrupted poll both count as no callback run.
  if (ready <= 0) return 0;
  int ran = 0;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // Hang-ups and errors also count as ready, so the callback gets to see that its channel ended.
    if (!(waiting[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    // A callback may remove this watch or others.
    auto it = std::find_if(Watches().begin(), Watches().end(), [&](const Watch& w) { return w.id == ids[k]; });
    if (it == Watches().end()) continue;
    // The copy keeps the function alive when the callback removes its own watch.
    const std::function<void()> ready = it->ready;
    Call(ready);
    ++ran;
  }
  extraReady = extraFd >= 0 && (waiting.back().revents & (POLLIN | POLLHUP | POLLERR));
  return ran;
}

}  // namespace

int ZEMDescriptorWatch::Add(int fd, std::function<void()> ready) {
  if (fd < 0 || !ready) return 0;
  // Identifiers keep rising, so a watch added again on the same descriptor is not mistaken for the
  // removed one.
  const int id = g_nextId++;
  Watches().push_back({id, fd, std::move(ready)});
  return id;
}

void ZEMDescriptorWatch::Remove(int id) {
  std::erase_if(Watches(), [&](const Watch& w) { return w.id == id; });
}

int ZEMDescriptorWatch::GetCount() { return static_cast<int>(Watches().size()); }

int ZEMDescriptorWatch::Poll(int timeoutMs) {
  if (Watches().empty() && timeoutMs == 0) return 0;
  bool unused = false;
  return Wait(timeoutMs, -1, unused);
}

bool ZEMDescriptorWatch::WaitWith(int extraFd, int timeoutMs) {
  bool extraReady = false;
  Wait(timeoutMs, extraFd, extraReady);
  return extraReady;
}
