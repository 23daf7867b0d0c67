#pragma once
#include <functional>

#include "ZEMIAViewer.h"

class ZEMICamera;
class ZEMViewer;

// The automation viewer of a frame viewer: a ZEMIAViewer2D for a 2D
// viewer, a ZEMIAViewer3D for a 3D one, a plain ZEMIAViewer otherwise.
// Besides journalling as the platform's automation viewers do, a viewpoint
// put goes to the viewer, and NewCamera captures the viewer's view and
// hands it to the maker, which names it and puts it into a document (it
// answers the camera listed, no reference added, or null).
class ZEMAfrAViewer {
public:
  using Maker = std::function<ZEMICamera*(ZEMICamera* captured)>;
  // One reference for the caller; null for a null viewer.
  static ZEMIAViewer* Create(ZEMViewer* viewer, Maker maker);
};
