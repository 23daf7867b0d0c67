#pragma once
#include <vector>

#include "ZEMVisualizationExport.h"

class ZEM3DViewpoint;

// A viewer's display of several viewpoints side by side: off when made;
// each entry names a viewpoint (not owned) and whether it may be
// translated or rotated.
class ExportedByZEMVisualization ZEMI3DMultiViewpointViewer {
public:
  struct Entry {
    ZEM3DViewpoint* viewpoint;
    int translationLock;
    int rotationLock;
  };

  int IsMultiViewpointOn() const { return _on; }
  void SetMultiViewpointOn(int on) { _on = on ? 1 : 0; }
  const std::vector<Entry>& GetViewpointEntries() const { return _entries; }
  void AddViewpointEntry(const Entry& entry) { _entries.push_back(entry); }

private:
  int _on = 0;
  std::vector<Entry> _entries;
};
