#pragma once
#include "ZEMModelNotification.h"
#include "ZEMVisualizationExport.h"

#include "ZEMIID.h"

// An object changed, as seen through one of its interfaces; withChildren
// tells whether its parts changed too.
class ExportedByZEMVisualization ZEMModify : public ZEMModelNotification {
  ZEMDeclareClass;

public:
  ZEMModify(ZEMBaseUnknown* object, const IID& iid, int withChildren)
      : ZEMModelNotification(object), _iid(iid), _withChildren(withChildren) {}
  ~ZEMModify() override;

  const IID& GetInterfaceId() const { return _iid; }
  int GetWithChildren() const { return _withChildren; }

private:
  IID _iid;
  int _withChildren;
};
