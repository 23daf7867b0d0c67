/*
 * Reports a failed check on standard error, counts it and then calls the single observer, so an
 * observer that reads the count finds this failure included.
 */
#include "ZEMCheck.h"

#include <cstdio>

namespace {
ZEMCheckObserver& TheObserver() {
  static ZEMCheckObserver observer;
  return observer;
}
int failedChecks = 0;
}  // namespace

void ZEMReportCheck(const char* expression, const char* file, int line) {
  if (!expression) expression = "";
  if (!file) file = "";
  std::fprintf(stderr, "ExpressionCheck: %s File: %s Line: %d\n", expression, file, line);
  std::fflush(stderr);
  ++failedChecks;
  // A copy: the observer may replace itself.
  if (ZEMCheckObserver observer = TheObserver()) observer(expression, file, line);
}

ZEMCheckObserver ZEMSetCheckObserver(ZEMCheckObserver observer) {
  // A moved-from function has an unspecified state, so the slot must be assigned before it is used
  // again.
  ZEMCheckObserver previous = std::move(TheObserver());
  TheObserver() = std::move(observer);
  return previous;
}

int ZEMGetFailedCheckCount() { return failedChecks; }

void ZEMResetFailedCheckCount() { failedChecks = 0; }
