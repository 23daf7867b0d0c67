#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMNotification.h"

// What changed in a set of dialog objects since its last dispatch: the
// elements added and those removed, each list holding one reference on its
// elements. An element added and removed before a dispatch is in both.
class ExportedByZEMApplicationFrame ZEMSDONotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMSDONotification();
  ~ZEMSDONotification() override;

  // Empties both lists, releasing their references.
  void Init();
  // Each takes one reference on element.
  void AddToAdded(ZEMBaseUnknown* element);
  void AddToRemoved(ZEMBaseUnknown* element);
  // Takes over the caller's reference.
  void AdoptRemoved(ZEMBaseUnknown* element) { _removed.Append(element); }

  ZEMListPtrZEMBaseUnknown& GetAddedList() { return _added; }
  ZEMListPtrZEMBaseUnknown& GetRemovedList() { return _removed; }
  bool IsEmpty() const { return _added.IsEmpty() && _removed.IsEmpty(); }

private:
  ZEMListPtrZEMBaseUnknown _added;
  ZEMListPtrZEMBaseUnknown _removed;
};
