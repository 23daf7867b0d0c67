#pragma once
#include <vector>

#include "ZEMDlgSelectorList.h"
#include "ZEMHandle.h"
#include "ZEMNavigationExport.h"

class ZEMNavigNode;

// A navigation tree: shows objects (ZEMINavigateObject) as the lines of a
// list, each child two blanks further in than its father. For each object
// it makes a node object of late type "<object's class>_node"
// (ZEMNavigNode) and drives it through the node's ZEMINavigElement and
// ZEMINavigModify: every display (Display) updates each node (UpdateElem
// with its instance), then selects the line of the first node whose graphic
// node is chosen; the user's pick of a line tells that node
// (ProcessAfterSelect), then the selection follows the chosen states again.
class ExportedByZEMNavigation ZEMNavigTree : public ZEMDlgSelectorList {
  ZEMDeclareClass;

public:
  ZEMNavigTree(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMNavigTree() override;

  // Adds object, with the objects below it, after the roots already there.
  void AddRoot(ZEMBaseUnknown* object);
  // Every node goes.
  void Empty();
  // Updates every node and shows the lines.
  void Display();

  int GetNodeCount() const { return static_cast<int>(_nodes.size()); }
  // 0-based, as the lines; null outside.
  ZEMNavigNode* GetNode(int line) const;

  // A node's chosen state changed (ZEMNavigNode::SetChosen).
  void NodeChanged(ZEMNavigNode* node);

protected:
  int UserSelect(int line) override;

private:
  void Add(ZEMBaseUnknown* object, ZEMNavigNode* father, int depth);
  void ShowLines();
  void FollowChosen();

  struct Entry {
    ZEMHandle<ZEMNavigNode> node;
    int depth;
  };
  std::vector<Entry> _nodes;
  bool _following = false;
};
