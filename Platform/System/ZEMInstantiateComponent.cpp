/*
 * Maps class names to creator functions in one process-wide table, which registration fills and
 * instantiation by name reads.
 */
#include "ZEMInstantiateComponent.h"

#include <map>
#include <string>

namespace {
// Built on first call, so registrations run by other static initialisers find a constructed map.
std::map<std::string, ZEMComponentCreator>& Creators() {
  static std::map<std::string, ZEMComponentCreator> creators;
  return creators;
}
}  // namespace

int ZEMRegisterComponentClass(const char* className, ZEMComponentCreator create) {
  if (!className || !*className || !create) return -1;
  return Creators().emplace(className, create).second ? 0 : -1;
}

HRESULT ZEMInstantiateComponent(const char* className, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!className) return E_FAIL;
  auto found = Creators().find(className);
  if (found == Creators().end()) return E_FAIL;
  ZEMBaseUnknown* component = found->second();
  if (!component) return E_FAIL;
  const HRESULT hr = component->QueryInterface(iid, out);
  // Drops the creator's reference; after a successful query the caller's own reference remains.
  component->Release();
  return hr < 0 ? E_NOINTERFACE : S_OK;
}
