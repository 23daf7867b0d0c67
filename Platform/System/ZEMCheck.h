#pragma once
#include <functional>

#include "ZEMSystemExport.h"

// Internal checks. A failed check writes one line on standard error:
//   ExpressionCheck: <expression> File: <file> Line: <line>
// then calls the installed observer and counts the failure; the caller
// returns its neutral result at once (ZEMCheckReturn...).
using ZEMCheckObserver = std::function<void(const char* expression, const char* file, int line)>;

ExportedByZEMSystem void ZEMReportCheck(const char* expression, const char* file, int line);
// Installs observer (an empty function removes it); answers the previous one.
ExportedByZEMSystem ZEMCheckObserver ZEMSetCheckObserver(ZEMCheckObserver observer);
ExportedByZEMSystem int ZEMGetFailedCheckCount();
ExportedByZEMSystem void ZEMResetFailedCheckCount();

#define ZEMCheckReturn(expr, value)                     \
  do {                                                  \
    if (!(expr)) {                                      \
      ZEMReportCheck(#expr, __FILE__, __LINE__);        \
      return value;                                     \
    }                                                   \
  } while (0)

#define ZEMCheckReturnVoid(expr)                        \
  do {                                                  \
    if (!(expr)) {                                      \
      ZEMReportCheck(#expr, __FILE__, __LINE__);        \
      return;                                           \
    }                                                   \
  } while (0)

// An expression: true when the check FAILED (and was reported).
#define ZEMCheckFailed(expr) (!(expr) ? (ZEMReportCheck(#expr, __FILE__, __LINE__), true) : false)
