#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include <unordered_set>

#include "ZEMList.h"

class ZEMSDONotification;

// The set of dialog objects of an editor: the model objects whose dialog
// objects (combos, fields) the headers over the set show in their toolbars.
// Elements are kept as their implementation objects, one reference each, in
// order of addition, and compared by identity. Changes gather in one pending
// ZEMSDONotification, sent by DispatchChange to the callbacks subscribed
// here under ZEMSDONotification::ClassName() (the set as sender). An element
// removed lives until its removal was dispatched.
class ExportedByZEMApplicationFrame ZEMSDO : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  ZEMSDO();
  // Empties the set (a last change when it held elements).
  ~ZEMSDO() override;

  virtual void AddElement(ZEMBaseUnknown* element, int dispatch = 1);
  virtual void RemoveElement(ZEMBaseUnknown* element, int dispatch = 1);
  virtual void Empty();
  void DispatchChange();

  int GetSize() const { return _elements.Size(); }
  // 1 when element (as its implementation object) is in the set.
  int Contains(ZEMBaseUnknown* element) const;
  // Not referenced for the caller; null outside 1..GetSize().
  ZEMBaseUnknown* GetElement(int i) const;
  void InitElementList() { _cursor = 0; }
  // Null after the last one until InitElementList.
  ZEMBaseUnknown* GetNextElement();

private:
  static ZEMBaseUnknown* Identity(ZEMBaseUnknown* element);
  void EmptyAndDispatch();

  int _cursor = 0;
  ZEMListPtrZEMBaseUnknown _elements;
  // The same elements, for lookups that do not walk the list.
  std::unordered_set<const ZEMBaseUnknown*> _members;
  ZEMSDONotification* _pending;
  // Set while a dispatch runs: a change made from a callback is sent after it.
  bool _dispatching = false;
};
