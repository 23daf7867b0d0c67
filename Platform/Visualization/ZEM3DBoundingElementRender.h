#pragma once
#include "ZEM3DBoundingSphere.h"
#include "ZEMCullingRender.h"
#include "ZEMVisualizationExport.h"

class ZEMGraphicWindow;

// A render on a drawing support that gathers the sphere of what it draws:
// the extents given for the representations (ZEMSetObjectBounds).
class ExportedByZEMVisualization ZEM3DBoundingElementRender : public ZEMCullingRender {
public:
  explicit ZEM3DBoundingElementRender(ZEMGraphicWindow* support) : _support(support) {}
  const ZEM3DBoundingSphere& GetBoundingSphere() const { return _sphere; }
  ZEMGraphicWindow* GetSupport() const { return _support; }

protected:
  void DrawRep(ZEMViewpoint& viewpoint, void* rep) override;

private:
  ZEMGraphicWindow* _support;
  ZEM3DBoundingSphere _sphere;
};
