/*
 * A command set that offers nothing: the topic list comes back empty and the requested set comes
 * back null, both with S_OK.
 */
#include "ZEMECommandSet.h"

#include "ZEMStackableCommandSet.h"

ZEMImplementClass(ZEMECommandSet, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMECommandSet::~ZEMECommandSet() = default;

HRESULT ZEMECommandSet::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICommandSet>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMECommandSet::EnumTopics(ZEMListValZEMString& topics) {
  topics.RemoveAll();
  return S_OK;
}

// S_OK does not mean that a set was found, so callers must test the pointer.
HRESULT ZEMECommandSet::GetCommandSet(ZEMString const&, ZEMStackableCommandSet** set) {
  if (!set) return E_FAIL;
  *set = nullptr;
  return S_OK;
}
