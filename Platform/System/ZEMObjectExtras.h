#pragma once
#include <memory>
#include <utility>
#include <vector>

class ZEMBaseUnknown;
class ZEMExtension;

// Side data of a component, made only when it gets extensions or weak
// references (internal to libZEMSystem).
struct ZEMObjectExtras {
  using CreateFunction = ZEMBaseUnknown* (*)(ZEMBaseUnknown*);
  // One extension per creation function, in creation order.
  std::vector<std::pair<CreateFunction, ZEMExtension*>> extensions;
  // Shared with the weak references; set to null when the object goes.
  std::shared_ptr<ZEMBaseUnknown*> weak;
};
