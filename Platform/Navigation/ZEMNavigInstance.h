#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMNavigationExport.h"

// An object as one node of a navigation tree shows it: the node's hold on
// the object.
class ExportedByZEMNavigation ZEMNavigInstance : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // Holds a reference on object.
  explicit ZEMNavigInstance(ZEMBaseUnknown* object);
  ~ZEMNavigInstance() override;

  // The object shown; no reference for the caller.
  ZEMBaseUnknown* GetReference() const { return _object.get(); }

private:
  ZEMBaseUnknown_var _object;
};
