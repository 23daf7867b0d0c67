/*
 * Holds the graphic attributes of a representation and, once MakeBag has run, an ordered list of
 * children with a set beside it that answers membership quickly. AddChildRep and RemoveChildRep
 * must change both together, and do nothing before MakeBag.
 */
#include "ZEMRep.h"

#include <algorithm>
#include <string>
#include <unordered_set>

ZEMImplementClass(ZEMRep, Component, ZEMBaseUnknown, Visualization);

// The children in order, and the same for the duplicate test of big bags.
struct ZEMRep::Bag {
  std::vector<ZEMRep*> list;
  std::unordered_set<const ZEMRep*> members;
};

ZEMRep::ZEMRep() = default;

ZEMRep::~ZEMRep() {
  if (!_bag) return;
  for (ZEMRep* child : _bag->list) child->Release();
  delete _bag;
}

const std::vector<ZEMRep*>* ZEMRep::GetChildren() const { return _bag ? &_bag->list : nullptr; }

void ZEMRep::MakeBag() {
  if (!_bag) _bag = new Bag;
}

void ZEMRep::AddChildRep(ZEMRep* child) {
  // The insertion is itself the duplicate test, so a repeated child gains no second reference.
  if (!child || !_bag || !_bag->members.insert(child).second) return;
  child->AddRef();
  _bag->list.push_back(child);
}

void ZEMRep::RemoveChildRep(ZEMRep* child) {
  if (!child || !_bag || !_bag->members.erase(child)) return;
  _bag->list.erase(std::find(_bag->list.begin(), _bag->list.end(), child));
  // Released last, since this may destroy the child.
  child->Release();
}

void ZEMRep::Dump(std::string& line) const {
  line += IsA();
  line += "(p=" + std::to_string(_attributes.GetPriority()) + ",x=" +
          ((_attributes.GetFlags() & ZEMGraphicAttributeSet::LowlightException) ? "1" : "0") + ")";
  // A bag without children still prints "[]", unlike a representation that is no bag.
  if (!_bag) return;
  line += "[";
  for (std::size_t i = 0; i < _bag->list.size(); ++i) {
    if (i) line += " ";
    _bag->list[i]->Dump(line);
  }
  line += "]";
}
