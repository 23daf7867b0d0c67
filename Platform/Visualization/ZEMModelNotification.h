#pragma once
#include "ZEMNotification.h"
#include "ZEMVisualizationExport.h"

// A model event about one object (no reference held: the sender keeps the
// object alive while it dispatches).
class ExportedByZEMVisualization ZEMModelNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMModelNotification(ZEMBaseUnknown* object = nullptr) : _object(object) {}
  ~ZEMModelNotification() override;

  ZEMBaseUnknown* GetObject() const { return _object; }

private:
  ZEMBaseUnknown* _object;
};
