#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMTrace.h"

struct ZEMAfrTraceChannelRow {
  const char* channel;
  const char* comment;
  ZEMTrace::Stream stream;
  int mode;
};

// The channels the library declares at load, in declaration order.
extern const ZEMAfrTraceChannelRow ZEMAfrTraceChannelTable[];
extern const int ZEMAfrTraceChannelCount;

// The programming surface's channels: entry points and controllers, and the
// command argument adapter.
const ZEMTrace& ZEMAfrExportTrace();
const ZEMTrace& ZEMAfrParserTrace();
// One line on "AfrExport" for a controller's call: "Class::Method address"
// for an operation, "Class method address" for "constructeur" and
// "destructeur".
void ZEMAfrTraceControllerCall(const char* className, const char* method, const void* object);
