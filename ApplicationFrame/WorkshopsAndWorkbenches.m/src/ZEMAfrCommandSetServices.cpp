/*
 * Finds add-in interface names through the workshop and workbench factories, turns a header list
 * into held handles, and makes an object from a type name to ask it for an interface. A lookup
 * that fails answers with an empty or null result, so callers test the result itself.
 */
#include "ZEMAfrCommandSetServices.h"

#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMObject.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The add-in interface a factory's component names (the caller's reference
// on component, given up here).
template <class Component>
std::string AddinInterfaceOf(Component* component) {
  if (!component) return {};
  const char* name = component->GetAddinInterfaceName();
  // Copied before Release, because the characters may belong to the component.
  std::string answer = name ? name : "";
  component->Release();
  return answer;
}
}  // namespace

std::string ZEMAfrWorkshopAddinInterface(const ZEMString& workshopName) {
  if (workshopName.IsEmpty()) return {};
  return AddinInterfaceOf(l_ZEMApplicationFrame::FindWorkshopFactory(workshopName));
}

std::string ZEMAfrWorkbenchAddinInterface(const ZEMString& workbenchName) {
  return AddinInterfaceOf(ZEMCmdWorkbenchLoader::FindWorkbenchFactory(workbenchName));
}

std::vector<ZEMHandle<ZEMCommandHeader>> ZEMAfrHeadersOf(ZEMCommandHeaderList* list) {
  std::vector<ZEMHandle<ZEMCommandHeader>> headers;
  if (!list) return headers;
  // Null entries are dropped, so callers can use each handle without a test; the indices may
  // therefore differ from those of the list.
  for (ZEMCommandHeader* header : list->GetHeaders())
    if (header) headers.emplace_back(header);
  return headers;
}

void* ZEMAfrQueryLateType(const std::string& type, const IID& iid) {
  if (type.empty()) return nullptr;
  auto* object = new ZEMObject(type.c_str());
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(iid, &out);
  object->Release();  // the interface, when found, keeps its object alive
  return SUCCEEDED(hr) ? out : nullptr;
}
