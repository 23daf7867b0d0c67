#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

ZEMDeclareIID(ExportedByZEMVisualization, ZEMIBRepAccess);

// Marks an object that gives access to a sub-element of a shape's boundary
// (a face, an edge ...), the trailing element of a path picked on a shape.
class ExportedByZEMVisualization ZEMIBRepAccess : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIBRepAccess);
};
