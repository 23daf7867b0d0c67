#pragma once
#include "ZEMExtension.h"
#include "ZEMINavigElement.h"
#include "ZEMINavigModify.h"
#include "ZEMNavigationExport.h"

class ZEMNavigNode;

// Base of the extensions that give the node objects of a navigation tree
// (ZEMNavigNode, late type "<type>_node") their behaviour. It answers the
// two node interfaces with the navigation library's defaults; a module
// overrides what it needs (typically ProcessAfterSelect and UpdateElem).
class ExportedByZEMNavigation ZEMNodeExtension : public ZEMExtension, public ZEMINavigElement, public ZEMINavigModify {
  ZEMDeclareClass;

public:
  ZEMNodeExtension();
  ~ZEMNodeExtension() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // The node object it extends, or null.
  ZEMNavigNode* GetNode() const;

  // --- ZEMINavigElement: nothing happens, unless said -----------------------
  HRESULT ProcessAfterSelect() override;
  HRESULT ProcessAfterExtSelect() override;
  HRESULT ProcessAfterAction(int action) override;
  HRESULT ProcessAfterExpand() override;
  HRESULT ProcessAfterMethod() override;
  // The father node's element.
  ZEMINavigElement* GetFatherContainer() override;
  HRESULT Update() override;
  // The node's tree.
  ZEMNavigTree* GetController() override;
  // The node's instance.
  ZEMNavigInstance* GetAssociatedInstance() override;
  HRESULT Remove() override;
  HRESULT SetMarked(int marked) override;
  int GetMarked() override { return _marked; }

  // --- ZEMINavigModify ----------------------------------------------------
  HRESULT UpdateElem(ZEMNavigInstance* instance) override;
  HRESULT ModifyShortHelp(const ZEMUnicodeString& help) override;
  // The node's chosen state.
  HRESULT Select(int selected) override;
  int IsSelected() override;

private:
  int _marked = 0;
};
