#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMVisualization, ZEMIObjectPath);

// One object path, as automation clients see it.
class ExportedByZEMVisualization ZEMIObjectPath : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIObjectPath);

public:
  // The path, with one reference for the caller; E_POINTER for a null out.
  virtual HRESULT GetPathElement(ZEMPathElement** path) = 0;
};
