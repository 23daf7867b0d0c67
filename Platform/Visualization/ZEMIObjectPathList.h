#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

class ZEMIObjectPath;

ZEMDeclareIID(ExportedByZEMVisualization, ZEMIObjectPathList);

// A list of object paths handed to and by automation clients.
class ExportedByZEMVisualization ZEMIObjectPathList : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIObjectPathList);

public:
  // E_POINTER for a null out.
  virtual HRESULT GetCount(int* count) = 0;
  // The item at a 0-based index with one reference for the caller;
  // E_INVALIDARG outside the list, E_POINTER for a null out.
  virtual HRESULT GetItem(int index, ZEMIObjectPath** item) = 0;
};
