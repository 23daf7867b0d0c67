/*
 * Keeps timers in a process-wide map from handle to two start moments, one on the event loop's
 * clock and one of processor time. Reading subtracts them from now and leaves the timer running
 * until it is released.
 */
#include "ZEMTimes.h"

#include <cstdint>
#include <ctime>
#include <unordered_map>

#include "ZEMEventLoop.h"

namespace {

struct Timer {
  unsigned int mask;
  std::int64_t start;
  std::clock_t processorStart;
};

std::unordered_map<unsigned int, Timer>& Timers() {
  static std::unordered_map<unsigned int, Timer> timers;
  return timers;
}

}  // namespace

unsigned int ZEMResetTimes(unsigned int mask) {
  static unsigned int last = 0;
  // Once the counter wraps round, 0 and handles still in use are skipped.
  do ++last;
  while (last == 0 || Timers().count(last));
  Timers()[last] = Timer{mask, ZEMEventLoop::Get().Now(), std::clock()};
  return last;
}

HRESULT ZEMGetTimes(unsigned int handle, double* processorMs, double* elapsedMs) {
  auto it = Timers().find(handle);
  double processor = 0, elapsed = 0;
  if (it != Timers().end()) {
    // The processor time costs a system call: only when asked for.
    if (processorMs)
      processor = static_cast<double>(std::clock() - it->second.processorStart) * 1000.0 / CLOCKS_PER_SEC;
    elapsed = static_cast<double>(ZEMEventLoop::Get().Now() - it->second.start);
  }
  // Written on failure too, as 0; either pointer may be null.
  if (processorMs) *processorMs = processor;
  if (elapsedMs) *elapsedMs = elapsed;
  return it == Timers().end() ? E_FAIL : S_OK;
}

void ZEMReleaseTimes(unsigned int handle) { Timers().erase(handle); }

int ZEMGetTimesCount() { return static_cast<int>(Timers().size()); }
