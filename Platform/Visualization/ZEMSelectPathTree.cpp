/*
 * Stores each path as a walk down from the root, one branch per object, with a count on the node
 * where it ends. Add, Remove and Find build their keys the same way, so equal paths reach the same
 * node.
 */
#include "ZEMSelectPathTree.h"

#include "ZEMPathElement.h"

ZEMImplementClass(ZEMSelectPathTree, Component, ZEMBaseUnknown, "Visualization");

ZEMSelectPathTree::ZEMSelectPathTree() = default;
ZEMSelectPathTree::~ZEMSelectPathTree() = default;

std::vector<ZEMBaseUnknown*> ZEMSelectPathTree::KeyOf(ZEMPathElement* path) {
  std::vector<ZEMBaseUnknown*> key;
  for (int i = 0; path && i < path->GetSize(); ++i) key.push_back((*path)[i]->GetImpl(0));
  return key;
}

void ZEMSelectPathTree::Add(ZEMPathElement* path, ZEMSO*) {
  if (!path) return;
  Node* node = &_root;
  for (ZEMBaseUnknown* object : KeyOf(path)) node = &node->children[object];
  ++node->count;
  ++_size;
}

int ZEMSelectPathTree::Remove(ZEMPathElement* path) {
  if (!path) return 0;
  const std::vector<ZEMBaseUnknown*> key = KeyOf(path);
  // trail[i] is the node reached through key[i - 1]; the pointers stay valid because map nodes do
  // not move.
  std::vector<Node*> trail{&_root};
  for (ZEMBaseUnknown* object : key) {
    auto it = trail.back()->children.find(object);
    if (it == trail.back()->children.end()) return 0;
    trail.push_back(&it->second);
  }
  if (trail.back()->count == 0) return 0;
  --trail.back()->count;
  --_size;
  // Prune the branches that no longer lead to a path.
  for (std::size_t i = key.size(); i > 0; --i) {
    Node* node = trail[i];
    // With A-B and A-B-C indexed, removing A-B-C erases C and stops at B, whose count is still 1.
    if (node->count || !node->children.empty()) break;
    trail[i - 1]->children.erase(key[i - 1]);
  }
  return 1;
}

int ZEMSelectPathTree::Find(ZEMPathElement* path) const {
  if (!path) return 0;
  const Node* node = &_root;
  for (ZEMBaseUnknown* object : KeyOf(path)) {
    auto it = node->children.find(object);
    if (it == node->children.end()) return 0;
    node = &it->second;
  }
  return node->count > 0 ? 1 : 0;
}

void ZEMSelectPathTree::Empty() {
  _root.children.clear();
  _root.count = 0;
  _size = 0;
}
