#pragma once
#include <unordered_set>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMVisualizationExport.h"

// A set of objects shown in viewers (highlighted, preselected ...). Each
// element holds a reference. A change is announced by SO_NOTIFICATION on
// the set's callback manager (no notification, the set as sender).
class ExportedByZEMVisualization ZEMXSO : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMXSO();
  ~ZEMXSO() override;

  static const char* SO_NOTIFICATION();

  // A duplicate is not added twice. With notify 1 the change is announced.
  void AddElement(ZEMBaseUnknown* object, int notify = 1);
  // Removes object when it is there; with notify 1 the change is announced.
  void RemoveElement(ZEMBaseUnknown* object, int notify = 1);
  void Empty(int notify = 1);
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // 1-based; null outside 1..GetSize().
  ZEMBaseUnknown* GetElement(int position) const;
  void Notify();

private:
  std::vector<ZEMHandle<ZEMBaseUnknown>> _elements;
  // The same objects, for the duplicate test of large sets.
  std::unordered_set<const ZEMBaseUnknown*> _members;
};
