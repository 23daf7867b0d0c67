#pragma once
#include "ZEMNotification.h"
#include "ZEMPickPath.h"
#include "ZEMVisualizationExport.h"

// A user event in a viewer, at a point of its graphic area, with what lies
// under the pointer there (null when nothing was picked). The event holds
// a reference to the pick path.
class ExportedByZEMVisualization ZEMViewerEvent : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMViewerEvent(ZEMPickPath* pickPathUnder);
  ~ZEMViewerEvent() override;

  ZEMPickPath* GetPickPathUnder() const { return _pick; }

private:
  ZEMPickPath* _pick;
};
