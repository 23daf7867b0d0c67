#pragma once
#include "ZEMVisualizationExport.h"

// The background indicator of a core viewer: how a trap drawn in the
// viewer selects (the multi-selection behaviour) and how it is drawn (the
// trap style). Headless, it keeps the values last set and counts the sets.
class ExportedByZEMVisualization ZEMIndicator {
public:
  void SetMultiSelBehavior(int behaviour) {
    _behaviour = behaviour;
    ++_sets;
  }
  void SetTrapStyle(int style) {
    _style = style;
    ++_sets;
  }
  // 0 until set.
  int GetMultiSelBehavior() const { return _behaviour; }
  int GetTrapStyle() const { return _style; }
  int GetSetCount() const { return _sets; }

private:
  int _behaviour = 0;
  int _style = 0;
  int _sets = 0;
};
