#pragma once
#include <functional>

#include "ZEMSystemExport.h"

// The one way the process ends. ZEMExit calls the installed handler (the
// host turns it into the process's exit code; tests record it); without a
// handler it calls std::exit. When a handler returns, ZEMExit returns too,
// so callers must return after calling it.
using ZEMExitHandler = std::function<void(int code)>;

ExportedByZEMSystem void ZEMExit(int code);
// Installs handler (an empty function restores std::exit); answers the
// previous one.
ExportedByZEMSystem ZEMExitHandler ZEMSetExitHandler(ZEMExitHandler handler);
