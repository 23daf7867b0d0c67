#pragma once
#include <memory>
#include <utility>
#include <vector>

class ZEMBaseUnknown;
class ZEMExtension;

// Side data of a component, made only when it gets extensions or weak
// references (internal to libZEMSystem). One block holds them and what the
// weak references read, so that a weak reference costs no allocation of
// its own: the component holds the block through self, its weak references
// through weak, and the block goes with the last of them.
struct ZEMObjectExtras {
  using CreateFunction = ZEMBaseUnknown* (*)(ZEMBaseUnknown*);
  static ZEMObjectExtras* Make();
  // The component's end: its hold on the block goes.
  static void Drop(ZEMObjectExtras* extras);
  // One extension per creation function, in creation order.
  std::vector<std::pair<CreateFunction, ZEMExtension*>> extensions;
  // What the weak references read; null once the component goes.
  ZEMBaseUnknown* target = nullptr;
  // Shared with the weak references, an alias of the block.
  std::shared_ptr<ZEMBaseUnknown*> weak;
  std::shared_ptr<ZEMObjectExtras> self;
};
