#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMIObjectPathList;
class ZEMIObjectSet;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMISelectionEvents);

// The events of the current selection for the sinks connected to its
// connection point. The lists are valid during the call; a sink that keeps
// one adds a reference.
class ExportedByZEMApplicationFrame ZEMISelectionEvents : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMISelectionEvents);

public:
  virtual HRESULT ElementsAdded(ZEMIObjectSet* sender, ZEMIObjectPathList* added) = 0;
  virtual HRESULT ElementsRemoved(ZEMIObjectSet* sender, ZEMIObjectPathList* removed) = 0;
};
