#pragma once
// What the command-set commands and the free functions of the command model
// share: the add-in interfaces of a workshop and a workbench, and a stable
// walk over the headers of a list.
#include <string>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMHandle.h"
#include "ZEMString.h"

class ZEMCommandHeaderList;

// The interface that the add-ins of the named workshop (workbench)
// implement, from the component its factory makes; empty when any step
// fails.
std::string ZEMAfrWorkshopAddinInterface(const ZEMString& workshopName);
std::string ZEMAfrWorkbenchAddinInterface(const ZEMString& workbenchName);

// The headers of list in index order, each held for the walk.
std::vector<ZEMHandle<ZEMCommandHeader>> ZEMAfrHeadersOf(ZEMCommandHeaderList* list);

// The interface I of an object of late type type (the caller's reference),
// or null.
void* ZEMAfrQueryLateType(const std::string& type, const IID& iid);
template <class I>
I* ZEMAfrQueryLateType(const std::string& type) {
  return static_cast<I*>(ZEMAfrQueryLateType(type, I::ClassId()));
}
