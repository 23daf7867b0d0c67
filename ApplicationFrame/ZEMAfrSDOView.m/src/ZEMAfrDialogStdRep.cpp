/*
 * Represents one model by a list of dialogs in a parent. The model is held by a counted reference,
 * the dialogs by weak ones: this object never keeps a dialog alive and does not destroy any when
 * it goes.
 */
#include "ZEMAfrDialogStdRep.h"

#include <algorithm>

#include "ZEMAfrSDOTrace.h"
#include "ZEMDialog.h"

ZEMImplementClass(ZEMAfrDialogStdRep, Component, ZEMAfrDialogRep, "ApplicationFrame");

namespace {
// Returns the model's implementation, or the model itself when it has none, with a reference the
// caller must release.
ZEMBaseUnknown* HeldModel(ZEMBaseUnknown* model) {
  if (!model) return nullptr;
  ZEMBaseUnknown* impl = model->GetImpl(0);
  if (!impl) impl = model;
  impl->AddRef();
  return impl;
}
}  // namespace

ZEMAfrDialogStdRep::ZEMAfrDialogStdRep(ZEMBaseUnknown* model, ZEMDialog* parent, int capacity)
    : _model(HeldModel(model)), _parent(parent), _capacity(std::max(capacity, 1)) {
  _dialogs = std::make_unique<ZEMWeakRef<ZEMDialog>[]>(static_cast<std::size_t>(_capacity));
  ZEMAfrSDOTrace::Created("ZEMAfrDialogStdRep", this);
}

ZEMAfrDialogStdRep::~ZEMAfrDialogStdRep() {
  if (_model) _model->Release();
  _model = nullptr;
  ZEMAfrSDOTrace::Destroyed("ZEMAfrDialogStdRep", this);
}

void ZEMAfrDialogStdRep::AddDialog(ZEMDialog* d) {
  if (_count == _capacity) {
    const int grown = _capacity + _capacity / 2 + 1;
    auto larger = std::make_unique<ZEMWeakRef<ZEMDialog>[]>(static_cast<std::size_t>(grown));
    std::copy(_dialogs.get(), _dialogs.get() + _count, larger.get());
    _dialogs = std::move(larger);
    _capacity = grown;
  }
  _dialogs[static_cast<std::size_t>(_count++)] = ZEMWeakRef<ZEMDialog>(d);
}

// The count includes dialogs that have since been destroyed, so a number within range can still
// give null.
ZEMDialog* ZEMAfrDialogStdRep::GetDialog(int i) {
  if (i < 1 || i > _count) return nullptr;
  return _dialogs[static_cast<std::size_t>(i - 1)].Get();
}

void ZEMAfrDialogStdRep::SetModelID(ZEMBaseUnknown* m) {
  if (!m) return;
  // The new reference is taken before the old one is dropped, so setting the same model again
  // keeps it alive.
  ZEMBaseUnknown* held = HeldModel(m);
  if (_model) _model->Release();
  _model = held;
}
