#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMNavigationExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMNavigInstance;

ZEMDeclareIID(ExportedByZEMNavigation, ZEMINavigModify);

// How a node of a navigation tree is brought up to date on the screen.
class ExportedByZEMNavigation ZEMINavigModify : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMINavigModify);

public:
  // The tree shows the node (at each display of the tree).
  virtual HRESULT UpdateElem(ZEMNavigInstance* instance) = 0;
  virtual HRESULT ModifyShortHelp(const ZEMUnicodeString& help) = 0;
  virtual HRESULT Select(int selected) = 0;
  virtual int IsSelected() = 0;
};
