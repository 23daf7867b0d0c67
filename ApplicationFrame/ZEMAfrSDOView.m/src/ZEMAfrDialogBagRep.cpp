/*
 * Groups several dialog representations under one model and one parent dialog, and answers for
 * them as if they were one. It holds a counted reference on the model's implementation and on each
 * child, given back on destruction or replacement. Children sit in an array that grows on demand
 * and are numbered from 1 for callers.
 */
#include "ZEMAfrDialogBagRep.h"

#include <algorithm>

#include "ZEMAfrSDOTrace.h"
#include "ZEMCheck.h"
#include "ZEMDialog.h"

ZEMImplementClass(ZEMAfrDialogBagRep, Component, ZEMAfrDialogRep, "ApplicationFrame");

ZEMAfrDialogBagRep::ZEMAfrDialogBagRep(ZEMBaseUnknown* model, ZEMDialog* parent, int capacity) : _parent(parent) {
  ZEMAfrSDOTrace::Created("ZEMAfrDialogBagRep", this);
  ZEMBaseUnknown* iModelID = model;
  // Without a model _children stays null, which AddChildRep and DestroyAllChildReps test for.
  if (ZEMCheckFailed(iModelID)) return;
  _model = model->GetImpl(0);
  if (!_model) _model = model;
  _model->AddRef();
  _capacity = std::max(capacity, 1);
  _children = std::make_unique<ZEMAfrDialogRep*[]>(static_cast<std::size_t>(_capacity));
}

ZEMAfrDialogBagRep::~ZEMAfrDialogBagRep() {
  if (_model) _model->Release();
  _model = nullptr;
  DestroyAllChildReps();
  ZEMAfrSDOTrace::Destroyed("ZEMAfrDialogBagRep", this);
}

HRESULT ZEMAfrDialogBagRep::AddChildRep(ZEMAfrDialogRep* child) {
  // Only children built for the same parent dialog are taken; a refused one gets 1 and no
  // reference.
  if (!child || !_children || child->GetParent() != _parent.Get()) return 1;
  if (_childCount == _capacity) {
    // Grows by half plus one: 4 becomes 7, and the plus one lets a capacity of 1 become 2 instead
    // of staying at 1.
    const int grown = _capacity + _capacity / 2 + 1;
    auto larger = std::make_unique<ZEMAfrDialogRep*[]>(static_cast<std::size_t>(grown));
    std::copy(_children.get(), _children.get() + _childCount, larger.get());
    _children = std::move(larger);
    _capacity = grown;
  }
  child->AddRef();
  _children[static_cast<std::size_t>(_childCount++)] = child;
  return 0;
}

// Releases the children but keeps the array and its capacity, so that new children can be added
// afterwards.
void ZEMAfrDialogBagRep::DestroyAllChildReps() {
  for (int i = 0; _children && i < _childCount; ++i) {
    ZEMAfrDialogRep*& child = _children[static_cast<std::size_t>(i)];
    if (child) child->Release();
    child = nullptr;
  }
  _childCount = 0;
}

ZEMAfrDialogRep* ZEMAfrDialogBagRep::GetChildRep(int i) const {
  if (i < 1 || i > _childCount) return nullptr;
  return _children[static_cast<std::size_t>(i - 1)];
}

int ZEMAfrDialogBagRep::GetDlgCount() {
  int total = 0;
  for (int i = 1; i <= _childCount; ++i)
    if (ZEMAfrDialogRep* child = GetChildRep(i)) total += child->GetDlgCount();
  return total;
}

ZEMDialog* ZEMAfrDialogBagRep::GetDialog(int i) {
  if (i < 1 || _childCount == 0) return nullptr;
  int sum = 0;
  for (int c = 1; c <= _childCount; ++c) {
    ZEMAfrDialogRep* child = GetChildRep(c);
    if (!child) continue;
    sum += child->GetDlgCount();
    if (sum >= i) return child->GetDialog(sum - i + 1);
  }
  return nullptr;
}

void ZEMAfrDialogBagRep::SetModelID(ZEMBaseUnknown* m) {
  if (!m) return;
  ZEMBaseUnknown* held = m->GetImpl(0);
  if (!held) held = m;
  // Reference the new model before releasing the old: when both are the same object, the other
  // order could destroy it in between.
  held->AddRef();
  if (_model) _model->Release();
  _model = held;
}
