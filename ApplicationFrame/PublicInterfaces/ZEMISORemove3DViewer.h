#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMViewer;

// An interactive set was detached from a viewer's 3D viewpoint; sent on the set, the set as sender.
class ExportedByZEMApplicationFrame ZEMISORemove3DViewer : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMISORemove3DViewer(ZEMViewer* viewer = nullptr) : _viewer(viewer) {}
  ZEMISORemove3DViewer(const ZEMISORemove3DViewer& other) : ZEMBaseUnknown(), ZEMNotification(), _viewer(other._viewer) {}
  ZEMISORemove3DViewer& operator=(const ZEMISORemove3DViewer& other) {
    _viewer = other._viewer;
    return *this;
  }
  ~ZEMISORemove3DViewer() override;

  // Not referenced.
  ZEMViewer* _viewer;
};
