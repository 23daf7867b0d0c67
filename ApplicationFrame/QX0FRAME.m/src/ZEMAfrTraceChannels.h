#pragma once
#include "ZEMTrace.h"

// The library declares its channels at load (ZEMAfrTraceChannels.cpp). The
// programming surface's channels: entry points and controllers, and the
// command argument adapter.
const ZEMTrace& ZEMAfrExportTrace();
const ZEMTrace& ZEMAfrParserTrace();
// One line on "AfrExport" for a controller's call: "Class::Method address"
// for an operation, "Class method address" for "constructeur" and
// "destructeur".
void ZEMAfrTraceControllerCall(const char* className, const char* method, const void* object);
