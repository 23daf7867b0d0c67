#include "ZEMPalette.h"

#include <string>

#include "ZEMAfrRepCreation.h"
#include "ZEMCmdRep.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMPalette, Component, ZEMCommand, "ApplicationFrame");

namespace {
// "ZEMPalette0", "ZEMPalette1", ...
ZEMString NextPaletteName() {
  static int made = 0;
  return ZEMString("ZEMPalette" + std::to_string(made++));
}
}  // namespace

ZEMPalette::ZEMPalette() : ZEMCommand(NextPaletteName()) {}

ZEMPalette::ZEMPalette(int numPerRow, ZEMCmdContainer::ComponentPosition position)
    : ZEMCommand(NextPaletteName()),
      _columns(numPerRow == -1 ? 0 : numPerRow),
      _lastSavedHidden(numPerRow == -1 ? 1 : 0),
      _initialVisibility(numPerRow == -1 ? 1 : 0),
      _hidden(numPerRow == -1 ? 1 : 0),
      _position(position) {}

ZEMPalette::ZEMPalette(ZEMPalette& other)
    : ZEMBaseUnknown(),
      ZEMCommand(NextPaletteName()),
      _columns(other._columns),
      _lastSavedHidden(other._hidden),
      _initialVisibility(other._initialVisibility),
      _hidden(other._hidden),
      _position(other.GetPosition()) {}

ZEMPalette::~ZEMPalette() = default;

void ZEMPalette::SetModel(ZEMCmdContainer* model) {
  if (!model) return;
  if (model != _model.Get()) {
    // A palette moved to another model follows that one's deletion only.
    if (ZEMCmdContainer* old = _model.Get(); old && _deleteCookie) RemoveCallback(old, _deleteCookie);
    _deleteCookie = 0;
    _model = model;
    SetName(model->GetName());
  }
  if (!_deleteCookie)
    _deleteCookie = AddCallback(model, ZEMCmdAccess::DeleteEvent(), ZEMSubscriberMethodCast(&ZEMPalette::DeleteCB));
}

void ZEMPalette::DeleteCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCmdContainer* model = _model.Get();
  static const ZEMTrace trace("MaxiFrame");
  trace.Trace("ZEMPalette::DeleteButtons en sortie du Frame %s\n", model ? model->GetName().ConvertToChar() : "");
  // Once: a second delete event of the same model must not ask again.
  if (model && _deleteCookie) RemoveCallback(model, _deleteCookie);
  _deleteCookie = 0;
  _lastSavedHidden = _hidden;
  _model.Reset();
  RequestDelayedDestruction();
}

void ZEMPalette::CreateButtons(ZEMDialog*, ZEMCmdContainer*, ZEMDlgToolBar*, int) {
  if (!_model || !ZEMAfrIsRepCreationOn()) return;
  // The toolbar window and its buttons come with the palettes' widgets.
}

void ZEMPalette::DeleteButtons(int, int, int) {}

void ZEMPalette::Show(ZEMDialog* parent, ZEMCmdContainer* model) {
  _hidden = 0;
  CreateButtons(parent, model, nullptr, 0);
}

void ZEMPalette::Hide(int hidden) { _hidden = hidden; }

void ZEMPalette::CreateVisButtons() {}

void ZEMPalette::DeleteVisButtons() {}

// The toolbar window comes with the palettes' widgets; until then there is
// nothing to set.
void ZEMPalette::SetPaletteVisualIdentity() {}

void ZEMPalette::SetPosition(ZEMCmdContainer::ComponentPosition position) { _position = position; }

void ZEMPalette::SetDragDropMode(ZEMCmdRep* rep) {
  if (!rep || IsInDragDropMode(rep)) return;
  _dragDropReps.emplace_back(rep);
}

void ZEMPalette::UnsetDragDropMode(ZEMCmdRep* rep) {
  std::erase_if(_dragDropReps, [rep](const ZEMWeakRef<ZEMCmdRep>& held) { return !held.Get() || held.Get() == rep; });
}

int ZEMPalette::IsInDragDropMode(ZEMCmdRep* rep) const {
  if (!rep) return 0;
  for (const ZEMWeakRef<ZEMCmdRep>& held : _dragDropReps)
    if (held.Get() == rep) return 1;
  return 0;
}
