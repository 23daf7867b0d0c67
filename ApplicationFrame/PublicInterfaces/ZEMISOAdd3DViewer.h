#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMViewer;

// An interactive set was attached to a viewer's 3D viewpoint; sent on the set, the set as sender.
class ExportedByZEMApplicationFrame ZEMISOAdd3DViewer : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMISOAdd3DViewer(ZEMViewer* viewer = nullptr) : _viewer(viewer) {}
  ZEMISOAdd3DViewer(const ZEMISOAdd3DViewer& other) : ZEMBaseUnknown(), ZEMNotification(), _viewer(other._viewer) {}
  ZEMISOAdd3DViewer& operator=(const ZEMISOAdd3DViewer& other) {
    _viewer = other._viewer;
    return *this;
  }
  ~ZEMISOAdd3DViewer() override;

  // Not referenced.
  ZEMViewer* _viewer;
};
