#pragma once
#include "ZEMModify.h"
#include "ZEMVisualizationExport.h"

// The representation of one object is to leave the representation of
// the object sending the event (the container).
class ExportedByZEMVisualization ZEMModifyRemoveRep : public ZEMModify {
  ZEMDeclareClass;

public:
  ZEMModifyRemoveRep(ZEMBaseUnknown* container, ZEMBaseUnknown* toRemove)
      : ZEMModify(container, IID_ZEMBaseUnknown, 1), _toRemove(toRemove) {}
  ~ZEMModifyRemoveRep() override;

  // Adds a reference for the caller.
  ZEMBaseUnknown* GetDataToRemove() const {
    if (_toRemove) _toRemove->AddRef();
    return _toRemove;
  }

private:
  ZEMBaseUnknown* _toRemove;
};
