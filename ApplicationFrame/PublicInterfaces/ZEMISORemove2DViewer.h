#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMViewer;

// An interactive set was detached from a viewer's 2D viewpoint; sent on the set, the set as sender.
class ExportedByZEMApplicationFrame ZEMISORemove2DViewer : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMISORemove2DViewer(ZEMViewer* viewer = nullptr) : _viewer(viewer) {}
  ZEMISORemove2DViewer(const ZEMISORemove2DViewer& other) : ZEMBaseUnknown(), ZEMNotification(), _viewer(other._viewer) {}
  ZEMISORemove2DViewer& operator=(const ZEMISORemove2DViewer& other) {
    _viewer = other._viewer;
    return *this;
  }
  ~ZEMISORemove2DViewer() override;

  // Not referenced.
  ZEMViewer* _viewer;
};
