#pragma once
#include "ZEMCheck.h"
#include "ZEMTrace.h"

// The channel "OLEFRM" of the OLE server and the command servers.
const ZEMTrace& ZEMOleTrace();

// One line naming the method and the object.
#define ZEMOleTraceCall(name, object)                                                 \
  do {                                                                                \
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("%s %p\n", name, (const void*)(object)); \
  } while (0)

// The start of a sub-object's method: its trace line, its call counter,
// and E_FAIL when it lost its owner.
#define ZEMOleSubObjectEnter(name) \
  ZEMOleTraceCall(name, m_lpObj);  \
  ++_count;                        \
  ZEMCheckReturn(m_lpObj, E_FAIL)
