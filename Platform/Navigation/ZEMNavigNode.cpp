/*
 * Records the display state of one tree node and tells the tree when the chosen state changes;
 * display mode and expansion are stored without notice.
 */
#include "ZEMNavigNode.h"

#include "ZEMNavigTree.h"

ZEMImplementClass(ZEMNavigNode, Component, ZEMObject, "Navigation");

ZEMNavigNode::ZEMNavigNode(const std::string& objectType, ZEMNavigInstance* instance, ZEMNavigTree* tree,
                           ZEMNavigNode* father)
    : ZEMObject((objectType + "_node").c_str()), _instance(instance), _tree(tree), _father(father) {}

ZEMNavigNode::~ZEMNavigNode() = default;

HRESULT ZEMNavigNode::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIGraphNode>(this, iid, out)) return S_OK;
  return ZEMObject::QueryInterface(iid, out);
}

HRESULT ZEMNavigNode::SetDisplayMode(int mode) {
  _displayMode = mode;
  return S_OK;
}

HRESULT ZEMNavigNode::SetChosen(int chosen) {
  // An unchanged value stops here, which spares the tree a new search through its nodes.
  if (_chosen == chosen) return S_OK;
  _chosen = chosen;
  if (_tree) _tree->NodeChanged(this);
  return S_OK;
}

HRESULT ZEMNavigNode::SetExpansion(int expansion) {
  _expansion = expansion;
  return S_OK;
}
