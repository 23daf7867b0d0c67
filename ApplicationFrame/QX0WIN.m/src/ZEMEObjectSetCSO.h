#pragma once
#include "ZEMExtension.h"
#include "ZEMIObjectSet.h"

class ZEMCSO;

// ZEMIObjectSet on the current selection, for automation clients; it is
// also the sender passed to the selection's event sinks.
class ZEMEObjectSetCSO : public ZEMExtension, public ZEMIObjectSet {
  ZEMDeclareClass;

public:
  explicit ZEMEObjectSetCSO(ZEMBaseUnknown* selection);
  ~ZEMEObjectSetCSO() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT Get(ZEMIObjectPathList** paths) override;
  HRESULT Add(ZEMIObjectPathList* paths) override;
  HRESULT Remove(ZEMIObjectPathList* paths) override;
  HRESULT Empty() override;

private:
  ZEMCSO* Selection() const;
  // Adds (1) or removes (0) every object of the list, then dispatches once
  // when at least one item answered.
  void Change(ZEMIObjectPathList* paths, int add);
};
