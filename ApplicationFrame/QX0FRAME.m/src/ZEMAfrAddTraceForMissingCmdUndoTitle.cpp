/*
 * Collects the names and the smallest priority of reported commands, then prints the names and
 * ends the process if there was a report. Priorities 3 and 1 give exit code 21.
 */
#include "ZEMAfrAddTraceForMissingCmdUndoTitle.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ZEMExit.h"
#include "ZEMList.h"

namespace {
struct Audit {
  ZEMListValZEMString names;
  // A report of any priority fails the run, so "reported" is its own flag
  // rather than a stored code of 0.
  bool reported = false;
  std::int64_t smallestPriority = 0;
};

Audit& TheAudit() {
  static Audit audit;
  return audit;
}
}  // namespace

void ZEMAfrAddTraceForMissingCmdUndoTitle(ZEMString name, int priority) {
  Audit& audit = TheAudit();
  audit.names.Append(name);
  // The first report sets the value outright; otherwise the initial 0 would win over positive
  // priorities.
  if (!audit.reported || priority < audit.smallestPriority) audit.smallestPriority = priority;
  audit.reported = true;
}

void ZEMAfrAssertAndDumpMissingCmdUndoTitles() {
  Audit& audit = TheAudit();
  for (const ZEMString& name : audit.names) {
    std::fputs(name.ConvertToChar(), stdout);
    std::fputc('\n', stdout);
  }
  if (!audit.reported) return;
  std::fputs(
      "Error VDT exit with code 21, 22 or 23: Missing undo title for state command, correct errors listed above to "
      "make this VDT OK.\n",
      stdout);
  std::fflush(stdout);
  // The sum is 64-bit, so a large int priority cannot overflow, and the lower bound 1 keeps a
  // priority of -20 from exiting with 0.
  ZEMExit(static_cast<int>(std::clamp<std::int64_t>(20 + audit.smallestPriority, 1, 255)));
}
