#pragma once
#include <string>

#include "ZEMHandle.h"
#include "ZEMIGraphNode.h"
#include "ZEMNavigInstance.h"
#include "ZEMNavigationExport.h"
#include "ZEMObject.h"

class ZEMNavigTree;

// The node object a navigation tree makes for each object it shows: of late
// type "<type of the object>_node", so that the object's module gives its
// nodes their behaviour (ZEMINavigElement, ZEMINavigModify) by extensions of
// that late type (ZEMNodeExtension). It is its own graphic node.
class ExportedByZEMNavigation ZEMNavigNode : public ZEMObject, public ZEMIGraphNode {
  ZEMDeclareClass;

public:
  ZEMNavigNode(const std::string& objectType, ZEMNavigInstance* instance, ZEMNavigTree* tree, ZEMNavigNode* father);
  ~ZEMNavigNode() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMNavigInstance* GetInstance() const { return _instance.get(); }
  // Not owned: the tree owns its nodes, which go before it.
  ZEMNavigTree* GetTree() const { return _tree; }
  ZEMNavigNode* GetFather() const { return _father; }

  // --- ZEMIGraphNode --------------------------------------------------------
  HRESULT SetDisplayMode(int mode) override;
  int GetDisplayMode() override { return _displayMode; }
  HRESULT SetChosen(int chosen) override;
  int GetChosen() override { return _chosen; }
  HRESULT SetExpansion(int expansion) override;
  int GetExpansion() override { return _expansion; }

private:
  ZEMHandle<ZEMNavigInstance> _instance;
  ZEMNavigTree* _tree;
  ZEMNavigNode* _father;
  int _displayMode = 0;
  int _chosen = 0;
  int _expansion = 1;
};
