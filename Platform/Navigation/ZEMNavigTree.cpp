/*
 * Flattens a hierarchy of objects into a depth-first list of nodes and shows it as indented lines,
 * line i for node i. AddRoot only builds nodes; Display then lets the nodes update themselves,
 * rewrites the lines and selects the first chosen node. The selection follows the nodes' chosen
 * states, and _following holds that step back while node code runs, so that it is done once
 * afterwards.
 */
#include "ZEMNavigTree.h"

#include <memory>
#include <string>

#include "ZEMINavigElement.h"
#include "ZEMINavigModify.h"
#include "ZEMINavigateObject.h"
#include "ZEMKeepAlive.h"
#include "ZEMNavigInstance.h"
#include "ZEMNavigNode.h"

ZEMImplementClass(ZEMNavigTree, Component, ZEMDlgSelectorList, "Navigation");

namespace {
// Deep enough for any real tree; a cycle of children stops there.
constexpr int kMaxDepth = 64;

template <class I>
ZEMHandle<I> Ask(ZEMBaseUnknown* object) {
  void* out = nullptr;
  if (!object || object->QueryInterface(I::ClassId(), &out) != S_OK || !out) return ZEMHandle<I>();
  return ZEMHandle<I>::Take(static_cast<I*>(out));
}
}  // namespace

ZEMNavigTree::ZEMNavigTree(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgSelectorList(parent, name, style) {}

ZEMNavigTree::~ZEMNavigTree() { Empty(); }

void ZEMNavigTree::AddRoot(ZEMBaseUnknown* object) { Add(object, nullptr, 0); }

void ZEMNavigTree::Add(ZEMBaseUnknown* object, ZEMNavigNode* father, int depth) {
  // Roots have depth 0, so depths 0 to 64 are kept and a call with 65 adds nothing.
  if (!object || depth > kMaxDepth) return;
  auto instance = ZEMHandle<ZEMNavigInstance>::Take(new ZEMNavigInstance(object));
  auto node = ZEMHandle<ZEMNavigNode>::Take(new ZEMNavigNode(object->IsA(), instance.get(), this, father));
  ZEMNavigNode* made = node.get();
  // Stored before its children, which gives the depth-first order; made stays valid after the move
  // because the entry holds the node.
  _nodes.push_back(Entry{std::move(node), depth});
  ZEMHandle<ZEMINavigateObject> navigate = Ask<ZEMINavigateObject>(object);
  std::unique_ptr<ZEMListValT<ZEMBaseUnknown*>> children(navigate ? navigate->GetChildren() : nullptr);
  for (int i = 1; children && i <= children->Size(); ++i) {
    ZEMBaseUnknown* child = (*children)[i];
    Add(child, made, depth + 1);
    // Gives back the list's reference, also when Add stopped at the depth limit.
    if (child) child->Release();
  }
}

void ZEMNavigTree::Empty() {
  _nodes.clear();
  ClearLine();
}

ZEMNavigNode* ZEMNavigTree::GetNode(int line) const {
  return line >= 0 && line < GetNodeCount() ? _nodes[static_cast<std::size_t>(line)].node.get() : nullptr;
}

void ZEMNavigTree::Display() {
  ZEMKeepAlive hold(this);
  _following = true;
  for (std::size_t i = 0; i < _nodes.size(); ++i) {
    // A handle of its own keeps the node alive should UpdateElem change _nodes.
    ZEMHandle<ZEMNavigNode> node = _nodes[i].node;
    if (ZEMHandle<ZEMINavigModify> modify = Ask<ZEMINavigModify>(node.get())) modify->UpdateElem(node->GetInstance());
  }
  _following = false;
  ShowLines();
  FollowChosen();
}

void ZEMNavigTree::ShowLines() {
  ClearLine();
  for (const Entry& entry : _nodes) {
    ZEMNavigInstance* instance = entry.node->GetInstance();
    ZEMHandle<ZEMINavigateObject> navigate = Ask<ZEMINavigateObject>(instance ? instance->GetReference() : nullptr);
    std::unique_ptr<ZEMListValZEMUnicodeString> texts(navigate ? navigate->GetIdentificators() : nullptr);
    ZEMUnicodeString text = texts && texts->Size() >= 1 ? (*texts)[1] : ZEMUnicodeString();
    // Two spaces a level: depth 3 gives six. An object without texts still gets a line, which
    // keeps lines and nodes in step.
    SetLine(ZEMUnicodeString::FromUTF8(std::string(static_cast<std::size_t>(entry.depth) * 2, ' ')) + text);
  }
}

void ZEMNavigTree::FollowChosen() {
  int chosen = -1;
  for (std::size_t i = 0; i < _nodes.size() && chosen < 0; ++i)
    if (_nodes[i].node->GetChosen() == 1) chosen = static_cast<int>(i);
  if (GetSelect() != chosen) SetSelect(chosen, 0);
}

void ZEMNavigTree::NodeChanged(ZEMNavigNode*) {
  // The counts differ between AddRoot and the next Display, when a node's index is not yet a line.
  if (!_following && GetLineCount() == GetNodeCount()) FollowChosen();
}

int ZEMNavigTree::UserSelect(int line) {
  ZEMKeepAlive hold(this);
  const int reacted = ZEMDlgSelectorList::UserSelect(line);
  ZEMHandle<ZEMNavigNode> node(GetNode(line));
  if (!reacted || !node || IsDestroyed()) return reacted;
  _following = true;
  if (ZEMHandle<ZEMINavigElement> element = Ask<ZEMINavigElement>(node.get())) element->ProcessAfterSelect();
  _following = false;
  // The nodes have the last word: if the reaction left another one chosen, the selection moves
  // there.
  if (!IsDestroyed()) FollowChosen();
  return reacted;
}
