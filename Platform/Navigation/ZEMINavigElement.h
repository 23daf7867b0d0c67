#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMNavigationExport.h"
#include "ZEMResult.h"

class ZEMNavigInstance;
class ZEMNavigTree;

ZEMDeclareIID(ExportedByZEMNavigation, ZEMINavigElement);

// A node of a navigation tree as the tree drives it.
class ExportedByZEMNavigation ZEMINavigElement : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMINavigElement);

public:
  // The user chose the node.
  virtual HRESULT ProcessAfterSelect() = 0;
  virtual HRESULT ProcessAfterExtSelect() = 0;
  virtual HRESULT ProcessAfterAction(int action) = 0;
  virtual HRESULT ProcessAfterExpand() = 0;
  virtual HRESULT ProcessAfterMethod() = 0;
  // The node above it, or null.
  virtual ZEMINavigElement* GetFatherContainer() = 0;
  virtual HRESULT Update() = 0;
  // The tree that shows the node, or null.
  virtual ZEMNavigTree* GetController() = 0;
  // The instance of the shown object, or null; no reference for the caller.
  virtual ZEMNavigInstance* GetAssociatedInstance() = 0;
  virtual HRESULT Remove() = 0;
  virtual HRESULT SetMarked(int marked) = 0;
  virtual int GetMarked() = 0;
};
