#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMViewer;

// An interactive set was attached to a viewer's 2D viewpoint; sent on the set, the set as sender.
class ExportedByZEMApplicationFrame ZEMISOAdd2DViewer : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMISOAdd2DViewer(ZEMViewer* viewer = nullptr) : _viewer(viewer) {}
  ZEMISOAdd2DViewer(const ZEMISOAdd2DViewer& other) : ZEMBaseUnknown(), ZEMNotification(), _viewer(other._viewer) {}
  ZEMISOAdd2DViewer& operator=(const ZEMISOAdd2DViewer& other) {
    _viewer = other._viewer;
    return *this;
  }
  ~ZEMISOAdd2DViewer() override;

  // Not referenced.
  ZEMViewer* _viewer;
};
