/*
 * Holds one process-wide flag, shared by every caller in the process.
 */
#include "ZEMIExecLogEnv.h"

namespace {
bool logActive = false;
}  // namespace

bool ZEMIExecLogEnv::IsLogActive() { return logActive; }

void ZEMIExecLogEnv::SetLogActive(bool active) { logActive = active; }
