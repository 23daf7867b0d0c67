#pragma once
#include "ZEMCommandExport.h"
#include "ZEMResult.h"

// The elapsed-time service: a timer is a handle on a start moment of the
// event loop's clock (ZEMEventLoop::Now), so that timers follow the manual
// clock in tests and the real monotonic clock in the host.

// A new timer started now; mask selects what it measures and is only kept.
// Answers its handle (never 0).
ExportedByZEMCommand unsigned int ZEMResetTimes(unsigned int mask);
// The two times of a timer, in milliseconds since it was started: first the
// processor time the process used meanwhile, second the elapsed time on the
// loop's clock. E_FAIL (both 0) for a handle that is not a live timer.
ExportedByZEMCommand HRESULT ZEMGetTimes(unsigned int handle, double* processorMs, double* elapsedMs);
// The timer goes; a handle that is not a live timer is ignored.
ExportedByZEMCommand void ZEMReleaseTimes(unsigned int handle);
// Live timers, for tests that look for leaks.
ExportedByZEMCommand int ZEMGetTimesCount();
