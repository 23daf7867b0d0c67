#pragma once
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"
#include "ZEMViewpoint.h"
#include "ZEMVisualizationExport.h"

// What a pick found: the path of the objects under the pointer and the
// viewpoint it was found in (null once that viewpoint is gone).
class ExportedByZEMVisualization ZEMPickPath : public ZEMPathElement {
  ZEMDeclareClass;

public:
  explicit ZEMPickPath(ZEMViewpoint* viewpoint) : _viewpoint(viewpoint) {}
  ~ZEMPickPath() override;

  ZEMViewpoint* GetViewpoint() const { return _viewpoint.Get(); }

private:
  ZEMWeakRef<ZEMViewpoint> _viewpoint;
};
