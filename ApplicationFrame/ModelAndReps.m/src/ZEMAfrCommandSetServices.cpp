/*
 * Helpers that find add-in interface names, collect command headers and query an object made from
 * a type name. The factories and objects obtained on the way are released here, so callers receive
 * plain strings, handles or one interface pointer.
 */
#include "ZEMAfrCommandSetServices.h"

#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMObject.h"
#include "l_ZEMApplicationFrame.h"

std::string ZEMAfrWorkshopAddinInterface(const ZEMString& workshopName) {
  if (workshopName.IsEmpty()) return {};
  ZEMIWorkshop* workshop = l_ZEMApplicationFrame::FindWorkshopFactory(workshopName);
  if (!workshop) return {};
  const char* name = workshop->GetAddinInterfaceName();
  // Copied before Release, since the text may go with the workshop.
  std::string answer = name ? name : "";
  workshop->Release();
  return answer;
}

std::string ZEMAfrWorkbenchAddinInterface(const ZEMString& workbenchName) {
  ZEMIWorkbench* workbench = ZEMCmdWorkbenchLoader::FindWorkbenchFactory(workbenchName);
  if (!workbench) return {};
  const char* name = workbench->GetAddinInterfaceName();
  std::string answer = name ? name : "";
  workbench->Release();
  return answer;
}

std::vector<ZEMHandle<ZEMCommandHeader>> ZEMAfrHeadersOf(ZEMCommandHeaderList* list) {
  std::vector<ZEMHandle<ZEMCommandHeader>> headers;
  if (!list) return headers;
  for (ZEMCommandHeader* header : list->GetHeaders())
    if (header) headers.emplace_back(header);
  return headers;
}

// Null when the type is empty or lacks the interface. Otherwise the caller must release the
// pointer returned.
void* ZEMAfrQueryLateType(const std::string& type, const IID& iid) {
  if (type.empty()) return nullptr;
  auto* object = new ZEMObject(type.c_str());
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(iid, &out);
  object->Release();  // the interface, when found, keeps its object alive
  return SUCCEEDED(hr) ? out : nullptr;
}
