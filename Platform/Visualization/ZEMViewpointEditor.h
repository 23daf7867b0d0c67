#pragma once
#include "ZEMVisualizationExport.h"

// What moves a viewer's viewpoint for the user. Its locks say which
// transformations it refuses: 0x01 zoom, 0x04 rotation, 0x10 translation
// (none when made).
class ExportedByZEMVisualization ZEMViewpointEditor {
public:
  int GetTransformationsEventsLocks() const { return _locks; }
  void SetTransformationsEventsLocks(int locks) { _locks = locks; }

private:
  int _locks = 0;
};
