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

// A sub-object's IUnknown: everything goes to its owner.
#define ZEMOleForwardUnknown(Class, name)                      \
  HRESULT Class::QueryInterface(const IID& iid, void** out) { \
    ZEMOleSubObjectEnter(name);                               \
    return m_lpObj->QueryInterface(iid, out);                 \
  }                                                           \
  ULONG Class::AddRef() {                                     \
    ZEMCheckReturn(m_lpObj, 0);                               \
    return m_lpObj->AddRef();                                 \
  }                                                           \
  ULONG Class::Release() {                                    \
    ZEMCheckReturn(m_lpObj, 0);                               \
    return m_lpObj->Release();                                \
  }
