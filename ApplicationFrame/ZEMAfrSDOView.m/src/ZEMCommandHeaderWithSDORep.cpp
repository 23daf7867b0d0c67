/*
 * Shows model elements in a toolbar, each as a dialog representation preceded by a separator. The
 * two lists run in parallel from position 1, and _byModel leads from a model's implementation to
 * its positions. Removing an entry leaves an empty slot so that the others keep their positions;
 * only empty slots at the end are cut off. Models create, update and invalidate their
 * representations through ZEMIAfrDialog, and Teardown releases everything once, whether logical
 * death or the destructor comes first.
 */
#include "ZEMCommandHeaderWithSDORep.h"

#include <algorithm>
#include <functional>

#include "ZEMAfrDialogRep.h"
#include "ZEMAfrSDOTrace.h"
#include "ZEMCmdAccess.h"
#include "ZEMDialog.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgSeparator.h"
#include "ZEMHandle.h"
#include "ZEMIAfrDialog.h"
#include "ZEMIAfrDialogForAgent.h"

// The meta-object names the command as base, as the frame always had it.
ZEMImplementClass(ZEMCommandHeaderWithSDORep, Component, ZEMCommand, "ApplicationFrame");

namespace {
constexpr const char* kClass = "ZEMCommandHeaderWithSDORep";

// The destruction is delayed, so a widget is not deleted under code that is still using it.
void Destroy(ZEMDialog* widget) {
  if (widget && !widget->IsDestroyed()) widget->RequestDelayedDestruction();
}
}  // namespace

ZEMCommandHeaderWithSDORep::ZEMCommandHeaderWithSDORep(ZEMCmdAccess* starter, ZEMDialog* parent, const IID& visuIID)
    : ZEMCmdRep(starter, parent), _visuIID(visuIID) {
  ZEMAfrSDOTrace::Created(kClass, this);
}

ZEMCommandHeaderWithSDORep::~ZEMCommandHeaderWithSDORep() {
  Teardown();
  ZEMAfrSDOTrace::Destroyed(kClass, this);
}

int ZEMCommandHeaderWithSDORep::LogicalDeath() {
  // Before the toolbar's widgets go with it.
  Teardown();
  return ZEMCmdRep::LogicalDeath();
}

void ZEMCommandHeaderWithSDORep::Teardown() {
  if (_tornDown) return;
  // Set before the entries are dropped: model code called from there may come back, and must find
  // AddRep and Teardown closed.
  _tornDown = true;
  for (int i = 1; i <= _dialogReps.Size(); ++i) Drop(i, true);
  _dialogReps.RemoveAll();
  _separators.clear();
  _byModel.clear();
}

ZEMDlgSeparator* ZEMCommandHeaderWithSDORep::GetSeparator(int i) const {
  if (i < 1 || i > GetSeparatorCount()) return nullptr;
  return _separators[static_cast<std::size_t>(i - 1)].Get();
}

// Gives the model's dialog interface with a reference the caller must release, or null when the
// model does not answer _visuIID.
ZEMIAfrDialog* ZEMCommandHeaderWithSDORep::Interface(ZEMBaseUnknown* model) const {
  if (!model) return nullptr;
  void* out = nullptr;
  if (FAILED(model->QueryInterface(_visuIID, &out)) || !out) return nullptr;
  // The void pointer has to be cast to the very type that was asked for; the conversion to the
  // base interface then adjusts it correctly.
  if (_visuIID == IID_ZEMIAfrDialog) return static_cast<ZEMIAfrDialog*>(out);
  if (_visuIID == IID_ZEMIAfrDialogForAgent) return static_cast<ZEMIAfrDialogForAgent*>(out);
  // Another interface of the same form: its operations are reached through
  // ZEMIAfrDialog, which the model answers beside it.
  model->Release();
  out = nullptr;
  if (FAILED(model->QueryInterface(IID_ZEMIAfrDialog, &out)) || !out) return nullptr;
  return static_cast<ZEMIAfrDialog*>(out);
}

ZEMAfrDialogRep* ZEMCommandHeaderWithSDORep::GetRep(ZEMBaseUnknown* model, ZEMDialog* parent) {
  ZEMIAfrDialog* dialog = Interface(model);
  if (!dialog) return nullptr;
  ZEMAfrDialogRep* rep = nullptr;
  const HRESULT hr = dialog->CreateRep(parent, &rep);
  dialog->Release();
  // A model may fail and still have filled in a representation; its reference must not leak.
  if (FAILED(hr)) {
    if (rep) rep->Release();
    return nullptr;
  }
  if (rep) ZEMAfrSDOTrace::Text("  Construction Rep effective.");
  return rep;
}

void ZEMCommandHeaderWithSDORep::InvalidateDlgRep(const ZEMAfrDialogRep* rep) {
  auto* r = const_cast<ZEMAfrDialogRep*>(rep);
  if (!r) return;
  if (ZEMIAfrDialog* dialog = Interface(r->GetModelID())) {
    dialog->InvalidateRep(r);
    dialog->Release();
    ZEMAfrSDOTrace::Text("  Invalidation Rep effective.");
  }
}

void ZEMCommandHeaderWithSDORep::RequestDlgDestructionInRep(ZEMAfrDialogRep* rep) {
  if (!rep) return;
  // Read once: destruction is only requested in the loop, so the numbering is expected to hold
  // until the end.
  const int count = rep->GetDlgCount();
  ZEMAfrSDOTrace::Value(" Number of ZEMDialog objects to destroy :", count);
  for (int i = 1; i <= count; ++i) Destroy(rep->GetDialog(i));
}

void ZEMCommandHeaderWithSDORep::DropSeparator(int i) {
  if (i < 1 || i > GetSeparatorCount()) return;
  ZEMWeakRef<ZEMDlgSeparator>& separator = _separators[static_cast<std::size_t>(i - 1)];
  Destroy(separator.Get());
  // The slot is emptied but not erased, which would shift the separators away from their
  // representations.
  separator = ZEMWeakRef<ZEMDlgSeparator>();
}

void ZEMCommandHeaderWithSDORep::Index(int i) {
  if (ZEMAfrDialogRep* rep = _dialogReps[i]; rep && rep->GetModelID()) _byModel.emplace(rep->GetModelID()->GetImpl(0), i);
}

void ZEMCommandHeaderWithSDORep::Append(ZEMAfrDialogRep* rep, ZEMDlgSeparator* separator) {
  _separators.emplace_back(separator);
  _dialogReps.Append(rep);
  Index(_dialogReps.Size());
}

// Returns the element's positions without duplicates, highest first: an element shown at 2 and 5
// gives 5, 2. Index hits are confirmed with IsEqual, and the whole list is scanned only when the
// index yields nothing.
std::vector<int> ZEMCommandHeaderWithSDORep::PositionsOf(ZEMBaseUnknown* element) {
  std::vector<int> positions;
  if (!element) return positions;
  const auto range = _byModel.equal_range(element->GetImpl(0));
  for (auto it = range.first; it != range.second; ++it)
    if (ZEMAfrDialogRep* rep = _dialogReps[it->second]; rep && element->IsEqual(rep->GetModelID()))
      positions.push_back(it->second);
  if (positions.empty()) {
    // A model whose identity changed after it was indexed.
    for (int i = 1; i <= _dialogReps.Size(); ++i)
      if (ZEMAfrDialogRep* rep = _dialogReps[i]; rep && element->IsEqual(rep->GetModelID())) positions.push_back(i);
  }
  std::sort(positions.begin(), positions.end(), std::greater<int>());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

// Takes entry i out but leaves its slot. Callers that pass false keep the separator for a
// representation that will take the same slot.
void ZEMCommandHeaderWithSDORep::Drop(int i, bool dropSeparator) {
  ZEMAfrDialogRep* rep = _dialogReps[i];
  if (rep) {
    if (ZEMBaseUnknown* model = rep->GetModelID()) {
      const auto range = _byModel.equal_range(model->GetImpl(0));
      for (auto it = range.first; it != range.second; ++it)
        if (it->second == i) {
          // Erasing invalidates the iterator, so the loop must stop here.
          _byModel.erase(it);
          break;
        }
    }
    // Emptied before the model is called, so that a nested call no longer finds this entry.
    _dialogReps[i] = nullptr;
    InvalidateDlgRep(rep);
    // The representation is what lists the dialogs, so they are dealt with before its release.
    RequestDlgDestructionInRep(rep);
    rep->Release();
  }
  if (dropSeparator) DropSeparator(i);
}

void ZEMCommandHeaderWithSDORep::AddRep(const ZEMListPtrZEMBaseUnknown& elements) {
  ZEMAfrSDOTrace::Method(kClass, this, "AddRep");
  ZEMDialog* parent = GetParent();
  if (!parent || _tornDown) return;
  // A copy: a model's CreateRep may change the caller's list.
  const ZEMListPtrZEMBaseUnknown list(elements);
  for (ZEMBaseUnknown* element : list) {
    // Created before the representation so that it precedes the element's widgets in the parent;
    // an element that yields no representation has it destroyed again.
    auto* separator = new ZEMDlgSeparator(parent, ZEMString("SDORepSeparator"), 0);
    ZEMAfrDialogRep* rep = GetRep(element, parent);
    if (rep) {
      Append(rep, separator);
    } else {
      Destroy(separator);
    }
  }
}

void ZEMCommandHeaderWithSDORep::RemoveRep(const ZEMListPtrZEMBaseUnknown& elements) {
  ZEMAfrSDOTrace::Method(kClass, this, "RemoveRep");
  const ZEMListPtrZEMBaseUnknown list(elements);
  for (ZEMBaseUnknown* element : list) {
    if (!element) continue;
    // Last first, every one of the element's.
    for (int i : PositionsOf(element)) {
      Drop(i, true);
      ZEMAfrSDOTrace::Text("  element removed from List");
    }
  }
  // With entries A, B, C, removing B leaves A, empty, C; removing C afterwards cuts the list back
  // to A alone.
  TrimTail();
}

void ZEMCommandHeaderWithSDORep::TrimTail() {
  // Entries of elements gone at the end hold no position another entry
  // needs: without this the lists would grow with every element ever shown.
  while (!_dialogReps.IsEmpty() && !_dialogReps[_dialogReps.Size()]) {
    DropSeparator(_dialogReps.Size());
    _dialogReps.RemovePosition(_dialogReps.Size());
    // Keeps the separators as long as the representations, or the next Append would pair them at
    // different positions.
    if (static_cast<int>(_separators.size()) > _dialogReps.Size()) _separators.resize(static_cast<std::size_t>(_dialogReps.Size()));
  }
}

void ZEMCommandHeaderWithSDORep::UpdateRep(const ZEMListPtrZEMBaseUnknown& elements) {
  ZEMAfrSDOTrace::Method(kClass, this, "UpdateRep");
  if (elements.IsEmpty() || _dialogReps.IsEmpty()) return;
  const ZEMListPtrZEMBaseUnknown list(elements);
  for (ZEMBaseUnknown* element : list) {
    ZEMIAfrDialog* dialog = Interface(element);
    if (!dialog) continue;
    const std::vector<int> positions = PositionsOf(element);
    // The list is in descending order, so its last item is the lowest position; 0 means the
    // element is not shown.
    const int at = positions.empty() ? 0 : positions.back();
    ZEMAfrDialogRep* rep = at ? _dialogReps[at] : nullptr;
    if (rep && dialog->UpdateRep(rep, 0) == 0) {
      ZEMAfrSDOTrace::Text("  Update effectif.");
    } else if (rep && at == _dialogReps.Size()) {
      ZEMAfrSDOTrace::Text("  Echec d'update. Regeneration de Rep.");
      Drop(at, false);
      ZEMAfrDialogRep* fresh = nullptr;
      ZEMDialog* parent = GetParent();
      if (parent && SUCCEEDED(dialog->CreateRep(parent, &fresh)) && fresh) {
        _dialogReps[at] = fresh;
        // Drop removed the position from the index, so it is entered again for the new
        // representation.
        Index(at);
      } else {
        if (fresh) fresh->Release();
        // Without a new representation the kept separator would stand alone, and the slot is now
        // an empty one at the end.
        DropSeparator(at);
        TrimTail();
      }
    } else if (rep) {
      ZEMAfrSDOTrace::Text(
          "  **ATTENTION** Echec d'update. Regeneration de Rep impossible car la rep n'est pas la derniere rep de "
          "la toolbar.");
    }
    dialog->Release();
  }
}

bool ZEMCommandHeaderWithSDORep::HasVisibleDialog() {
  for (ZEMAfrDialogRep* rep : _dialogReps) {
    // Slots of removed elements are empty.
    if (!rep) continue;
    const int count = rep->GetDlgCount();
    for (int i = 1; i <= count; ++i)
      if (ZEMDialog* d = rep->GetDialog(i); d && !d->IsDestroyed() && d->GetVisibility() == ZEMDlgShow) return true;
  }
  return false;
}
