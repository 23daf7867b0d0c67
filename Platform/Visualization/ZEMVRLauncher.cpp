/*
 * Keeps a process-wide count of live launchers, raised and lowered by their constructor and
 * destructor, beside a separate switch for active virtual reality.
 */
#include "ZEMVRLauncher.h"

namespace {
int& Active() {
  static int active = 0;
  return active;
}
int& Running() {
  static int running = 0;
  return running;
}
}  // namespace

ZEMVRLauncher::ZEMVRLauncher() { ++Running(); }

ZEMVRLauncher::~ZEMVRLauncher() { --Running(); }

ZEMVRLauncher* ZEMVRLauncher::Start() { return new ZEMVRLauncher(); }

int ZEMVRLauncher::GetRunningCount() { return Running(); }

int ZEMVRLauncher::IsVirtualRealityActive() const { return Active(); }

// Any nonzero value is stored as 1.
void ZEMVRLauncher::SetVirtualRealityActive(int active) { Active() = active ? 1 : 0; }
