#pragma once
#include <map>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

class ZEMPathElement;
class ZEMSO;

// An index of paths: a tree whose branches are the objects of the paths
// from the top down, so that a path is found without comparing it with
// every indexed path. It takes no reference on the objects.
class ExportedByZEMVisualization ZEMSelectPathTree : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMSelectPathTree();
  ~ZEMSelectPathTree() override;

  // Indexes path (once more when it is already there). The set receives
  // nothing here; it is the form of the callers.
  void Add(ZEMPathElement* path, ZEMSO* set);
  // Forgets one occurrence of path; 1 when it was indexed, else 0.
  int Remove(ZEMPathElement* path);
  // 1 when an equal path is indexed, else 0.
  int Find(ZEMPathElement* path) const;
  void Empty();
  int GetSize() const { return _size; }

private:
  struct Node {
    std::map<ZEMBaseUnknown*, Node> children;
    int count = 0;  // paths ending here
  };
  static std::vector<ZEMBaseUnknown*> KeyOf(ZEMPathElement* path);
  Node _root;
  int _size = 0;
};
