#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMNavigationExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMNavigation, ZEMIGraphNode);

// The graphic node that shows one node of a navigation tree. The values are
// the navigation library's: a chosen state of 1 shows the node chosen; the
// display mode and the expansion are only recorded.
class ExportedByZEMNavigation ZEMIGraphNode : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIGraphNode);

public:
  virtual HRESULT SetDisplayMode(int mode) = 0;
  virtual int GetDisplayMode() = 0;
  virtual HRESULT SetChosen(int chosen) = 0;
  virtual int GetChosen() = 0;
  virtual HRESULT SetExpansion(int expansion) = 0;
  virtual int GetExpansion() = 0;
};
