#pragma once
#include "ZEMApplicationFrameExport.h"

// Whether ZEMTraceWithoutPtr was set when first asked; the answer holds for
// the process. Development traces that name an object print 0 for its
// address when it is true.
ExportedByZEMApplicationFrame bool ZEMAfrIsTraceWithoutPtr();
