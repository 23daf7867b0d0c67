/*
 * Drives the toolbar of one command container: its window and buttons, its remembered hidden state
 * and dock side, a second toolbar inside the viewer, and the drag and drop that customises it.
 * SetModel comes first, since most of the work needs a model; CreateButtons then builds or shows
 * the window and DeleteButtons hides it or takes it down. _built says that button representations
 * exist and _windowMade that a window was made here, and together they choose the path of the next
 * call. The drag callbacks of all palettes meet in one shared drag state, filled when a drag
 * starts, used by the drop and cleared at the end.
 */
#include "ZEMPalette.h"

#include <cstdio>
#include <string>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMApplication.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDragDropNotification.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgWindow.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMFrmIBox.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMAfrTraces.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMCmdRep.h"
#include "ZEMDialog.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgToolBarProtected.h"
#include "ZEMFrameCtxMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "ZEMVisToolbar.h"

ZEMImplementClass(ZEMPalette, Component, ZEMCommand, "ApplicationFrame");

int ZEMPalette::_shownFromList = 0;

namespace {
constexpr const char* kGeneral = "FrameGeneral";
constexpr const char* kVisibility = "ToolBarVisibility";
// Written while the customise dialog is open; read back as shown.
constexpr int kCustomizing = -3;

// "ZEMPalette0", "ZEMPalette1", ...
ZEMString NextPaletteName() {
  // Shared by the three constructors, so palettes start with distinct names; SetModel later
  // replaces the name by the model's.
  static int made = 0;
  return ZEMString("ZEMPalette" + std::to_string(made++));
}

// RefreshPosition holds the reverse of this table, so the two must change together. Whatever is
// not one of the four sides becomes 0x200000.
unsigned long DockBit(ZEMCmdContainer::ComponentPosition position) {
  switch (position) {
    case ZEMCmdContainer::Top: return 0x20000;
    case ZEMCmdContainer::Bottom: return 0x40000;
    case ZEMCmdContainer::Left: return 0x80000;
    case ZEMCmdContainer::Right: return 0x100000;
    default: return 0x200000;
  }
}

bool FrameDestroying() {
  return ZEMAfrFrameServices::Get().IsDestroying();
}

bool IsContextOptions(const ZEMCmdContainer* model) {
  return model && model->IsAKindOf("ZEMContextOptionPalette");
}

ZEMDlgLabel* Label(ZEMDialog* parent, const char* name, const char* icon) {
  auto* label = new ZEMDlgLabel(parent, ZEMString(name), 0);
  label->SetIconName(ZEMString(icon));
  return label;
}

// The stored hidden states, a copy of the nested repository of
// "FrameGeneral"; false when the settings cannot be opened.
bool ReadStates(ZEMSettingRepository& states) {
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository(kGeneral);
  if (!general) return false;
  // With nothing stored yet, states stays as passed in and the result is still true; the key
  // lookup in ReadPreferences then finds nothing.
  if (general->IsPresent(kVisibility, "ZEMSettingRepository")) general->ReadSetting(kVisibility, states);
  return true;
}

// Reads, changes and writes back: the states of all containers are stored as one nested value, so
// writing a repository with only the new entry would drop the others.
void WriteState(const ZEMString& name, int value) {
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository(kGeneral);
  if (!general) return;
  ZEMSettingRepository states;
  if (general->IsPresent(kVisibility, "ZEMSettingRepository")) general->ReadSetting(kVisibility, states);
  states.WriteSetting(name.ConvertToChar(), value);
  general->WriteSetting(kVisibility, states);
}
}  // namespace

ZEMPalette::ZEMPalette() : ZEMCommand(NextPaletteName()) {}

// A numPerRow of -1 marks a palette that starts hidden: the columns become 0 and the three flags
// 1. With 4, the columns are 4 and the flags 0.
ZEMPalette::ZEMPalette(int numPerRow, ZEMCmdContainer::ComponentPosition position)
    : ZEMCommand(NextPaletteName()),
      _columns(numPerRow == -1 ? 0 : numPerRow),
      _lastSavedHidden(numPerRow == -1 ? 1 : 0),
      _initialVisibility(numPerRow == -1 ? 1 : 0),
      _hidden(numPerRow == -1 ? 1 : 0),
      _position(position) {}

// Takes over settings only; the copy needs its own SetModel and window. The source is not const
// because GetPosition first refreshes its position. _lastSavedHidden takes the source's current
// _hidden, so the copy starts with no unsaved change.
ZEMPalette::ZEMPalette(ZEMPalette& other)
    : ZEMBaseUnknown(),
      ZEMCommand(NextPaletteName()),
      _columns(other._columns),
      _lastSavedHidden(other._hidden),
      _initialVisibility(other._initialVisibility),
      _hidden(other._hidden),
      _position(other.GetPosition()) {}

ZEMPalette::~ZEMPalette() {
  // The member is reset before the toolbar is cleaned and deleted, so that nothing called back
  // meanwhile reaches a dying toolbar through it.
  if (ZEMVisToolbar* toolbar = _visToolbar.Get()) {
    _visToolbar.Reset();
    toolbar->Clean();
    ZEMCommandDeletion(toolbar);
  }
}

// ---------------------------------------------------------------- model

void ZEMPalette::SetModel(ZEMCmdContainer* model) {
  // Null is ignored, so this cannot be used to detach a palette; DeleteCB is what empties _model.
  if (!model) return;
  if (model != _model.Get()) {
    // A palette moved to another model follows that one's deletion only.
    if (ZEMCmdContainer* old = _model.Get(); old && _deleteCookie) RemoveCallback(old, _deleteCookie);
    // Zero makes the test below subscribe to the new model; with the old cookie kept, the deletion
    // of the new model would go unnoticed.
    _deleteCookie = 0;
    _model = model;
    SetName(model->GetName());
    ReadPreferences();
  }
  if (!_deleteCookie)
    _deleteCookie = AddCallback(model, ZEMCmdAccess::DeleteEvent(), ZEMSubscriberMethodCast(&ZEMPalette::DeleteCB));
}

// Runs when the model announces its deletion. SavePreferences needs the model's name as key, so it
// must come before _model is reset. The palette's own end is only requested, because this callback
// is still running on it.
void ZEMPalette::DeleteCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCmdContainer* model = _model.Get();
  ZEMAfrMaxiFrameTrace().Trace("ZEMPalette::DeleteButtons en sortie du Frame %s\n",
                               model ? model->GetName().ConvertToChar() : "");
  // Once: a second delete event of the same model must not ask again.
  if (model && _deleteCookie) RemoveCallback(model, _deleteCookie);
  _deleteCookie = 0;
  // The container is going: its own representation goes with it, even when no
  // window owned it. No handle on the model here, it is being destroyed.
  if (ZEMCmdRep* rep = _containerRep.Get()) {
    _containerRep.Reset();
    rep->SetDialog(nullptr);
    ZEMCommandDeletion(rep);
  }
  SavePreferences(0);
  _model.Reset();
  RequestDelayedDestruction();
}

// ---------------------------------------------------------------- settings

void ZEMPalette::ReadPreferences() {
  // Replaces _hidden by the state stored for the model, if any. The customising marker shows the
  // toolbar but leaves _lastSavedHidden at the earlier value: with _hidden 1 at entry the two end
  // as 0 and 1, so the next SavePreferences outside customise mode writes 0 over the marker.
  ZEMCmdContainer* model = _model.Get();
  if (!model) return;
  ZEMSettingRepository states;
  if (!ReadStates(states)) return;
  // Set before the lookup, so that a container without a stored value counts as saved and is not
  // written until its state changes.
  _lastSavedHidden = _hidden;
  const char* key = model->GetName().ConvertToChar();
  int value = 0;
  if (!states.IsPresent(key, "int") || FAILED(states.ReadSetting(key, value))) return;
  if (value == kCustomizing) {
    _hidden = 0;
  } else if (value == 0 || value == 1) {
    _hidden = value;
    _lastSavedHidden = value;
  } else {
    // Not a state this code writes: the state given at construction stays.
    return;
  }
  ZEMAfrMoreFrameTrace().Trace("%s's hidden state read: %d\n", key, value);
}

// In customise mode the marker is written whatever force and _hidden say. Otherwise an unchanged
// state costs no rewrite of the settings unless force asks for it.
void ZEMPalette::SavePreferences(int force) {
  ZEMCmdContainer* model = _model.Get();
  if (!model) return;
  if (ZEMCustomizeMode) {
    WriteState(model->GetName(), kCustomizing);
  } else if (force || _hidden != _lastSavedHidden) {
    WriteState(model->GetName(), _hidden);
    ZEMAfrMoreFrameTrace().Trace("%s's hidden state saved: %d\n", model->GetName().ConvertToChar(), _hidden);
  }
  _lastSavedHidden = _hidden;
}

// Uses no member: the hidden states of all containers sit in the one repository, so a single call
// saves those written by every palette. E_FAIL means the repository could not be opened.
HRESULT ZEMPalette::SaveHiddenStates() {
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository(kGeneral);
  return general ? general->SaveRepository() : E_FAIL;
}

// ---------------------------------------------------------------- window

std::uint32_t ZEMPalette::GetToolbarStyle() const {
  // Explicit style flags win over the dock side. Without flags, position Left gives 0x80000 and
  // the result 0x80080000; a context option palette makes that 0x82080000.
  std::uint32_t style = _styleFlags ? static_cast<std::uint32_t>(_styleFlags) : static_cast<std::uint32_t>(DockBit(_position));
  style |= 0x80000000u;
  if (IsContextOptions(_model.Get())) style |= 0x2000000u;
  return style;
}

// Ties a window, handed in or made by CreateButtons, to this palette. Earlier callbacks are
// removed first, so that binding the same window again does not add to them. Being the father is
// what brings the window's unhandled notifications to the palette.
void ZEMPalette::Bind(ZEMDlgToolBar* toolbar) {
  _toolbar = toolbar;
  if (ZEMCmdContainer* model = _model.Get()) toolbar->SetTitle(model->GetTitle());
  if (auto* frameToolbar = dynamic_cast<ZEMFrmToolBar*>(toolbar)) frameToolbar->SetPalette(this);
  toolbar->SetFather(this);
  RemoveAnalyseNotificationCB(toolbar);
  AddAnalyseNotificationCB(toolbar, toolbar->GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMPalette::HideCB));
  AddAnalyseNotificationCB(toolbar, toolbar->GetWindDockNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMPalette::PositionCB));
}

// Needs Bind to have run, because the dialog of the new representation is the toolbar in _toolbar.
// CleanDialogSettings finds the window again by this link, and DeleteCB uses _containerRep to
// delete the representation along with the model.
void ZEMPalette::MakeContainerRep(ZEMDialog* parent, ZEMCmdContainer* model) {
  auto* rep = new ZEMCmdContainerRep(model, parent);
  model->SetRep(rep);
  rep->SetDialog(_toolbar.Get());
  _containerRep = rep;
}

// Removes the children's representations, then the container's own, and leaves the window alone.
// The dialog is detached before the deletion because the callers decide afterwards whether that
// window is hidden, kept or destroyed.
void ZEMPalette::RemoveReps(ZEMCmdContainer* model) {
  ZEMHandle<ZEMCmdContainer> hold(model);
  for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext()) child->DestroyToolbarRep();
  if (ZEMCmdRep* rep = model->GetRep()) {
    model->SetRep(nullptr);
    rep->SetDialog(nullptr);
    ZEMCommandDeletion(rep);
  }
}

// Takes one of three paths: a toolbar given by the caller is filled; representations already built
// are refreshed and their window shown; otherwise a window is made, or a kept one reused, and
// filled. The buttons come from _model, not from the container passed in. Nothing happens while
// the creation of representations is switched off.
void ZEMPalette::CreateButtons(ZEMDialog* parent, ZEMCmdContainer*, ZEMDlgToolBar* toolbar, int) {
  ZEMCmdContainer* model = _model.Get();
  if (!model || !ZEMAfrIsRepCreationOn()) return;
  ZEMHandle<ZEMCmdContainer> hold(model);
  // Kept aside so that the hide at the end goes by the state the call started with, whatever the
  // steps between do to _hidden.
  const int hiddenAtEntry = _hidden;
  // Goes by the style flags and not by _position: a toolbar merely docked at the bottom gets none
  // of the extra labels.
  const bool bottom = _styleFlags != 0;
  if (toolbar) {
    Bind(toolbar);
    for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext()) child->CreateToolbarRep(toolbar);
    MakeContainerRep(parent, model);
    _built = 1;
  } else if (_built && _toolbar) {
    // A representation that returns false from UpdateContext ends the refresh of the children
    // after it, but the window is still shown.
    for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext())
      if (ZEMCmdRep* rep = child->GetRep(); rep && !rep->UpdateContext()) break;
    // Buttons kept from before the dialog opened take drops as well.
    if (ZEMCustomizeMode) SetDragDropMode();
    if (!FrameDestroying()) _toolbar->SetVisibility(ZEMDlgShow);
  } else {
    // DeleteButtons can remove the representations and keep the window hidden with _windowMade
    // set. That window is reused here and only its buttons are made again.
    ZEMDlgToolBar* window = _windowMade ? _toolbar.Get() : nullptr;
    if (!window) {
      auto* made = new ZEMFrmToolBar(parent, model->GetCustomerName(), GetToolbarStyle());
      _windowMade = 1;
      if (bottom) Label(made, "AfrLogoBWLLABEL", "LogoBWL");
      if (model->GetCustomerName() != "WebBrowser") new ZEMFrameCtxMenu(made);
      Bind(made);
      window = made;
    } else {
      window->SetVisibility(ZEMDlgShow);
    }
    for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext()) {
      child->CreateToolbarRep(window);
      if (bottom) Label(window, "AfrPLMsmallspace", "smallspace");
    }
    if (bottom) {
      Label(window, "AfrPLMbigspace", "bigspace");
      Label(window, "AfrG7PLM", "G7PLM");
    }
    MakeContainerRep(parent, model);
    if (!FrameDestroying()) window->SetVisibility(ZEMDlgShow);
    // Asked again because creation may have been switched off while the children were handled;
    // _built then stays 0 and the next call fills the window anew.
    _built = ZEMAfrIsRepCreationOn() ? 1 : 0;
  }
  // A palette hidden at entry is still built in full and hidden last, so that Show later only has
  // to make its window visible.
  if (hiddenAtEntry && _toolbar) _toolbar->SetVisibility(ZEMDlgHide);
}

// The cases are tested in order and each returns: representations only, destruction with the
// window, removal because a button cannot change context, a kept window without buttons at frame
// shutdown. What remains is plain hiding, with the representations kept for the next context.
void ZEMPalette::DeleteButtons(int destroyWindow, int repsOnly, int) {
  ZEMCmdContainer* model = _model.Get();
  if (!model) return;
  // Both are held until the return, so that nothing released below can end the palette or its
  // model during the call.
  ZEMHandle<ZEMPalette> holdThis(this);
  ZEMHandle<ZEMCmdContainer> hold(model);
  // Another non-zero value still takes the destroying branch but leaves _windowMade set.
  // CreateButtons copes with that, because it makes a new window whenever _toolbar is empty.
  if (destroyWindow == 1) _windowMade = 0;
  ZEMDlgToolBar* window = _toolbar.Get();
  if (repsOnly && window) {
    RemoveReps(model);
    return;
  }
  if (destroyWindow && _built) {
    RemoveReps(model);
    // Destruction is only requested, while the reference is dropped at once, so a CreateButtons
    // that follows makes a new window instead of showing this one.
    if (window) window->RequestDelayedDestruction();
    _built = 0;
    _toolbar.Reset();
    return;
  }
  if (!window) return;
  bool refused = false;
  // One representation whose context cannot change is enough to give up all of them; the next
  // CreateButtons makes them again.
  for (ZEMCmdAccess* child = model->GetChild(); child && !refused; child = child->GetNext())
    if (ZEMCmdRep* rep = child->GetRep(); rep && !rep->ContextCanChange()) refused = true;
  if (refused) {
    RemoveReps(model);
    _built = 0;
    if (FrameDestroying()) {
      window->RequestDelayedDestruction();
      _toolbar.Reset();
      _windowMade = 0;
    } else {
      window->SetVisibility(ZEMDlgHide);
      // _built 0 with _windowMade 1 is the pair that makes CreateButtons reuse this hidden window.
      _windowMade = 1;
    }
    return;
  }
  if (FrameDestroying() && _windowMade && !_built) {
    window->RequestDelayedDestruction();
    _toolbar.Reset();
    return;
  }
  // The refreshing path of CreateButtons puts drag and drop back if customise mode is still on
  // then.
  if (ZEMCustomizeMode) UnsetDragDropMode();
  // The representations stay and _built stays 1, so the next CreateButtons only has to call
  // UpdateContext on them.
  for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext())
    if (ZEMCmdRep* rep = child->GetRep()) rep->ForgetContext();
  if (!FrameDestroying()) window->SetVisibility(ZEMDlgHide);
}

void ZEMPalette::Show(ZEMDialog* parent, ZEMCmdContainer* model) {
  // Cleared before CreateButtons, which reads it at entry and would otherwise hide the new window
  // again.
  _hidden = 0;
  ZEMDlgToolBar* window = _toolbar.Get();
  if (!window) CreateButtons(parent, model, nullptr, 0);
  else if (_shownFromList) ZEMDlgToolBarProtected::ForceVisibility(window);
  else window->SetVisibility(ZEMDlgShow);
}

// The state to remember is separate from the act of hiding: Hide(0) hides the window but leaves
// _hidden at 0, so the palette is still saved as shown.
void ZEMPalette::Hide(int hidden) {
  if (ZEMDlgToolBar* window = _toolbar.Get()) window->SetVisibility(ZEMDlgHide);
  _hidden = hidden;
}

// Answers the close notification registered by Bind. A context option palette returns early, so
// closing it is not remembered as hidden; for others the model is told as well.
void ZEMPalette::HideCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMAfrFrameTrace().Trace("HideCB\n");
  ZEMCmdContainer* model = _model.Get();
  if (IsContextOptions(model)) return;
  _hidden = 1;
  if (model) model->Hide(1);
}

void ZEMPalette::PositionCB(ZEMCommand*, ZEMNotification*, void*) {
  RefreshPosition();
  ZEMAfrFrameTrace().Trace("PositionCB: %d\n", static_cast<int>(_position));
}

// Works only while the model is in its immersive state. The first call makes a toolbar docked
// where _position says, free and horizontal when undocked; later calls show the same one again.
// The children are asked for a representation each time, so one added since the last call is asked
// too.
void ZEMPalette::CreateVisButtons() {
  ZEMCmdContainer* model = _model.Get();
  if (!model || !model->GetImmersiveState()) return;
  ZEMHandle<ZEMCmdContainer> hold(model);
  ZEMVisToolbar* toolbar = _visToolbar.Get();
  if (!toolbar) {
    ZEMVisToolbarDockState dock = ZEMVisFreeHorizontal;
    switch (_position) {
      case ZEMCmdContainer::Top: dock = ZEMVisDockedTop; break;
      case ZEMCmdContainer::Bottom: dock = ZEMVisDockedBottom; break;
      case ZEMCmdContainer::Left: dock = ZEMVisDockedLeft; break;
      case ZEMCmdContainer::Right: dock = ZEMVisDockedRight; break;
      default: break;
    }
    toolbar = new ZEMVisToolbar(dock, model->GetName(), model->GetScale());
    _visToolbar = toolbar;
  } else {
    toolbar->SetVisibility(ZEMVisShown);
  }
  for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext()) child->CreateToolbarVisRep(toolbar);
}

// While the model is still immersive the toolbar is only hidden, ready for CreateVisButtons to
// show again. Once the model has left that state, the toolbar and the children's representations
// in it are removed.
void ZEMPalette::DeleteVisButtons() {
  ZEMCmdContainer* model = _model.Get();
  ZEMVisToolbar* toolbar = _visToolbar.Get();
  if (!model || !toolbar) return;
  if (model->GetImmersiveState()) {
    toolbar->SetVisibility(ZEMVisHidden);
    return;
  }
  ZEMHandle<ZEMCmdContainer> hold(model);
  // The normal toolbar comes back where the in-viewer one was left.
  RefreshPosition();
  // The refresh above must run while _visToolbar is still set; after the reset it would read the
  // normal window's old side instead. SetPosition then passes the side on to that window.
  SetPosition(_position);
  _visToolbar.Reset();
  toolbar->Clean();
  ZEMCommandDeletion(toolbar);
  for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext()) child->DestroyToolbarVisRep();
}

void ZEMPalette::SetPaletteVisualIdentity() {
  if (ZEMDlgToolBar* window = _toolbar.Get()) window->SetDockMode(0);
}

void ZEMPalette::CleanDialogSettings() {
  ZEMCmdContainer* model = _model.Get();
  if (!_built || !model) return;
  // The window is reached through the dialog that MakeContainerRep gave the representation; a
  // dialog of another class is left alone.
  ZEMCmdRep* rep = model->GetRep();
  if (auto* toolbar = rep ? dynamic_cast<ZEMDlgToolBar*>(rep->GetDialog()) : nullptr) toolbar->CleanSettings();
}

// ---------------------------------------------------------------- position and size

ZEMCmdContainer::ComponentPosition ZEMPalette::GetPosition() {
  // The user may have moved the toolbar since the last call, so the answer is refreshed first.
  // Without any toolbar the last known position is returned.
  RefreshPosition();
  return _position;
}

void ZEMPalette::SetPosition(ZEMCmdContainer::ComponentPosition position) {
  // Stored even without a window: GetToolbarStyle uses it when the window is made later, unless
  // explicit style flags are set.
  _position = position;
  if (ZEMDlgToolBar* window = _toolbar.Get()) window->SetDockState(DockBit(position));
}

void ZEMPalette::RefreshPosition() {
  // The in-viewer toolbar takes precedence as long as it exists, even hidden. With no toolbar of
  // either kind _position is left alone, so the one given at construction survives until a window
  // exists.
  if (ZEMVisToolbar* toolbar = _visToolbar.Get()) {
    switch (toolbar->GetDockState()) {
      case ZEMVisDockedLeft: _position = ZEMCmdContainer::Left; break;
      case ZEMVisDockedRight: _position = ZEMCmdContainer::Right; break;
      case ZEMVisDockedBottom: _position = ZEMCmdContainer::Bottom; break;
      case ZEMVisDockedTop: _position = ZEMCmdContainer::Top; break;
      default: _position = ZEMCmdContainer::Undocked; break;
    }
    return;
  }
  ZEMDlgToolBar* window = _toolbar.Get();
  if (!window) return;
  // The reverse of DockBit: 0x80000 gives Left, and a state that is none of the four sides counts
  // as Undocked.
  switch (window->GetDockState()) {
    case 0x20000: _position = ZEMCmdContainer::Top; break;
    case 0x40000: _position = ZEMCmdContainer::Bottom; break;
    case 0x80000: _position = ZEMCmdContainer::Left; break;
    case 0x100000: _position = ZEMCmdContainer::Right; break;
    default: _position = ZEMCmdContainer::Undocked; break;
  }
}

int ZEMPalette::GetNumPerRow() const {
  ZEMDlgToolBar* window = _toolbar.Get();
  return window ? window->GetNumIconPerRow() : 0;
}

void ZEMPalette::SetNumPerRow(int count) {
  // Without a window the count is dropped; it is not kept in _columns, which the getter above does
  // not read either.
  if (ZEMDlgToolBar* window = _toolbar.Get()) window->SetNumIconPerRow(count);
}

int ZEMPalette::IsReallyDisplayed() const {
  // An existing window answers for itself, whatever _hidden says. Without one, the remembered
  // state is all there is to go by.
  if (ZEMDlgToolBar* window = _toolbar.Get()) return ZEMDlgToolBarProtected::IsActuallyVisible(window);
  return _hidden ? 0 : 1;
}

// ---------------------------------------------------------------- drag and drop

namespace {
// The drag in progress, shared by all palettes: one drag at a time.
struct DragState {
  // DropCB sets it to 1 when a button lands on the toolbar it was dragged from. The end of the
  // drag reads it to know that the drop has already dealt with SaveClone.
  int oneDndToolbar = 0;
  ZEMWeakRef<ZEMCmdContainer> source;
  // Set by drag type 7, which also fills containerToBuild; DropCB needs both to insert the clone.
  int structureBuilding = 0;
  // The clone of a dragged icon box waiting for the drop; owned.
  ZEMCmdAccess* containerToBuild = nullptr;
  // The container whose batch a drop opened, until the drag's end closes it.
  ZEMWeakRef<ZEMCmdContainer> batch;
};
DragState& Drag() {
  static DragState state;
  return state;
}

void EndBatch() {
  // The reference is reset before the transaction ends, so a call that comes back here meanwhile
  // finds no batch and cannot end it twice.
  if (ZEMCmdContainer* open = Drag().batch.Get()) {
    Drag().batch.Reset();
    open->EndTransaction();
  }
}

ZEMString StripHeaderPrefix(const ZEMString& text) {
  const std::string& raw = text.str();
  // Cuts through the first colon, and only if that piece equals the prefix exactly. Were the
  // prefix "X:", then "X:Open" would give "Open" and "Y:Open" would come back unchanged.
  const std::size_t colon = raw.find(':');
  if (colon != std::string::npos && raw.compare(0, colon + 1, ZEMCmdStarter::HeaderPrefix) == 0)
    return ZEMString(raw.substr(colon + 1));
  return text;
}

// The text dragged in the command binding format, empty when none.
ZEMString DraggedText() {
  ZEMUnicodeString text;
  if (FAILED(ZEMInteractiveApplication::GetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()), text)))
    return ZEMString("");
  return text.ConvertToChar();
}

bool IsFrameIconBox(const ZEMDialog* widget) { return dynamic_cast<const ZEMFrmIBox*>(widget) != nullptr; }

// The open customise dialog's list of commands, or one of its widgets (the
// new icon box marker).
bool IsCustomizeWidget(ZEMDialog* widget) { return ZEMAfrFrameServices::Get().IsCustomizeWidget(widget); }

const ZEMTrace& CustoTrace() { return ZEMAfrCustoFrameTrace(); }

void TraceText(const char* label, const ZEMString& text) {
  CustoTrace().Trace("IText %s\n", text.ConvertToChar());
  CustoTrace().Trace("%s%s\n", label, text.ConvertToChar());
}
}  // namespace

int ZEMPalette::GetOneDndToolbar() { return Drag().oneDndToolbar; }

void ZEMPalette::SetOneDndToolbar(int one) { Drag().oneDndToolbar = one ? 1 : 0; }

// Called at the start of a drag as well as at its end, so that leftovers of a drag that never
// ended are cleared. A clone that no drop has taken still belongs to the shared state and is
// released here; its pointer is emptied first.
void ZEMPalette::ResetDrag() {
  DragState& state = Drag();
  EndBatch();
  state.oneDndToolbar = 0;
  state.source.Reset();
  state.structureBuilding = 0;
  if (ZEMCmdAccess* clone = state.containerToBuild) {
    state.containerToBuild = nullptr;
    clone->Release();
  }
}

void ZEMPalette::SetDragDropMode(ZEMCmdRep* rep) {
  // A representation already listed is skipped, so that its four callbacks are not registered
  // twice.
  if (!rep || IsInDragDropMode(rep)) return;
  _dragDropReps.emplace_back(rep);
  ZEMDialog* widget = rep->GetDialog();
  if (!widget) return;
  // Enabled even if its command is unavailable, so that such a button can be customised too;
  // UnsetDragDropMode disables it again by asking the header.
  widget->SetSensitivity(ZEMDlgEnable);
  // Travels with the callbacks as their data; DropCB compares it with the model's children to find
  // the button under the pointer.
  void* access = rep->GetAccess();
  AddAnalyseNotificationCB(widget, widget->GetDragOverNotification()->IsA(), ZEMCommandMethodCast(&ZEMPalette::DragOverCB),
                           access);
  AddAnalyseNotificationCB(widget, widget->GetDragEnterNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMPalette::DragEnterCB), access);
  AddAnalyseNotificationCB(widget, widget->GetDragLeaveNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMPalette::DragLeaveCB), access);
  AddAnalyseNotificationCB(widget, widget->GetDropNotification()->IsA(), ZEMCommandMethodCast(&ZEMPalette::DropCB),
                           access);
}

void ZEMPalette::UnsetDragDropMode(ZEMCmdRep* rep) {
  // Entries whose representation has been deleted are dropped in the same pass, which keeps the
  // list from filling up with dead references.
  std::erase_if(_dragDropReps, [rep](const ZEMWeakRef<ZEMCmdRep>& held) { return !held.Get() || held.Get() == rep; });
  ZEMDialog* widget = rep ? rep->GetDialog() : nullptr;
  if (!widget) return;
  for (ZEMNotification* kind : {widget->GetDragOverNotification(), widget->GetDragEnterNotification(),
                                widget->GetDragLeaveNotification(), widget->GetDropNotification()})
    RemoveAnalyseNotificationCB(widget, kind->IsA());
  if (auto* starterRep = dynamic_cast<ZEMCmdStarterRep*>(rep))
    if (ZEMCommandHeader* header = starterRep->GetHeader(); header && !header->IsAvailable())
      widget->SetSensitivity(ZEMDlgDisable);
}

namespace {
// The representations of model's children, in order: an icon box's own
// children first, then the child itself.
template <class Visit>
void ForEachButtonRep(ZEMCmdContainer* model, Visit visit) {
  ZEMHandle<ZEMCmdContainer> hold(model);
  for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext()) {
    // Goes one level down only: the children of a box that itself sits in a box are not visited.
    if (auto* box = dynamic_cast<ZEMCmdContainer*>(child))
      for (ZEMCmdAccess* inner = box->GetChild(); inner; inner = inner->GetNext())
        if (ZEMCmdRep* rep = inner->GetRep()) visit(rep);
    if (ZEMCmdRep* rep = child->GetRep()) visit(rep);
  }
}
}  // namespace

void ZEMPalette::SetDragDropMode() {
  if (ZEMCmdContainer* model = _model.Get()) ForEachButtonRep(model, [this](ZEMCmdRep* rep) { SetDragDropMode(rep); });
}

void ZEMPalette::UnsetDragDropMode() {
  ZEMCmdContainer* model = _model.Get();
  ZEMAfrMoreFrameTrace().Trace("ZEMPalette::UnsetDragDropMode %p %s\n", static_cast<void*>(this),
                               model ? model->GetName().ConvertToChar() : " - !!!!!! _model=NULL => appel a Unset inactif");
  if (model) ForEachButtonRep(model, [this](ZEMCmdRep* rep) { UnsetDragDropMode(rep); });
}

int ZEMPalette::IsInDragDropMode(ZEMCmdRep* rep) const {
  if (!rep) return 0;
  for (const ZEMWeakRef<ZEMCmdRep>& held : _dragDropReps)
    if (held.Get() == rep) return 1;
  return 0;
}

// The common gate of the four drag callbacks. A true result also means that the notification is a
// ZEMDlgDragDropNotification, which is what allows DragOverCB and DropCB their static_cast. The
// dragged text is fetched last, once the widgets and the model have passed.
bool ZEMPalette::Accepts(ZEMCommand* sender, ZEMNotification* notification, const char* className) const {
  ZEMCmdContainer* model = _model.Get();
  auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(notification);
  if (!drag || !notification->IsAKindOf(className) || !model || model->IsNoCusto()) return false;
  auto* widget = dynamic_cast<ZEMDialog*>(sender);
  if (!ZEMDragCheckButton::IsDragButton(widget) && !IsFrameIconBox(widget)) return false;
  // Only this process's own drag sources: a text from elsewhere binds
  // nothing.
  ZEMDialog* source = drag->GetSource();
  if (!source || !ZEMInteractiveApplication::IsDragFromThisProcess()) return false;
  if (!ZEMDragCheckButton::IsDragButton(source) && !IsFrameIconBox(source) && !IsCustomizeWidget(source))
    return false;
  const ZEMString text = DraggedText();
  return text == "AddIconBox" || text.StartsWith(ZEMCmdStarter::HeaderPrefix);
}

// Returns 1 to refuse a drop: the toolbar's first starter has its header in ZEMFrmHeaderList and
// the dragged command does not. Both in the list, or a first starter outside it, gives 0, and so
// does whatever cannot be decided, such as no text or a first button bound to "NoCmd".
int ZEMPalette::DropLocalCmdOnGlobalTb(ZEMNotification*) const {
  const ZEMString text = DraggedText();
  if (text.IsEmpty()) return 0;
  TraceText("  DragOver String ", text);
  const ZEMString id = StripHeaderPrefix(text);
  if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(id, 1)) {
    const ZEMUnicodeString category = header->GetCategory2();
    const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMDnDCustomize");
    ZEMUnicodeString macros = ZEMUnicodeString::FromUTF8("Macros"), catalogs = ZEMUnicodeString::FromUTF8("Catalogs");
    if (catalog) {
      catalog->GetMessage("Macros.Category.Title", macros);
      catalog->GetMessage("Catalog.Category.Title", catalogs);
    }
    // Commands of these categories may go on any toolbar, so they skip the comparison below. The
    // titles come from the message catalog when there is one and are the English words otherwise.
    if (category == ZEMUnicodeString::FromUTF8("User") || category == macros || category == catalogs) return 0;
  }
  ZEMCmdContainer* model = _model.Get();
  auto* first = model ? dynamic_cast<ZEMCmdStarter*>(model->GetChild()) : nullptr;
  if (!first || !ZEMFrmHeaderList) return 0;
  ZEMCommandHeader* firstHeader = first->GetHeader(0);
  if (!firstHeader || firstHeader->GetID() == "NoCmd") return 0;
  const unsigned char noLoad = 0;
  const bool firstIsGlobal = ZEMFrmHeaderList->GetHeader(firstHeader->GetID(), noLoad) != nullptr;
  const bool draggedIsGlobal = ZEMFrmHeaderList->GetHeader(id, noLoad) != nullptr;
  return firstIsGlobal && !draggedIsGlobal ? 1 : 0;
}

void ZEMPalette::SetEffect(ZEMNotification* notification) const {
  auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(notification);
  // Without permission to copy no effect is set, even if a move is allowed. With both allowed the
  // result is a move, or a copy when bit 0x8 of the key state is set; with copy alone it is a
  // copy. The effect matters at the end of the drag, where only a move removes the original
  // button.
  if (!drag || DropLocalCmdOnGlobalTb(notification) || !(drag->GetAllowedEffects() & ZEMDlgDropCopy)) return;
  const int effect =
      (drag->GetKeyState() & 0x8) || !(drag->GetAllowedEffects() & ZEMDlgDropMove) ? ZEMDlgDropCopy : ZEMDlgDropMove;
  if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    application->SetDropEffect(effect);
  ZEMAfrFrameTrace().Trace("   CurrentEffect %d\n", effect);
}

void ZEMPalette::DragEnterCB(ZEMCommand* sender, ZEMNotification* notification, void*) {
  CustoTrace().Trace("ZEMPalette::DragEnterCB\n");
  if (Accepts(sender, notification, "ZEMDlgDragEnterNotification")) SetEffect(notification);
}

void ZEMPalette::DragOverCB(ZEMCommand* sender, ZEMNotification* notification, void*) {
  CustoTrace().Trace("ZEMPalette::DragOverCB\n");
  if (!Accepts(sender, notification, "ZEMDlgDragOverNotification")) return;
  auto* drag = static_cast<ZEMDlgDragDropNotification*>(notification);
  CustoTrace().Trace("x=%d y=%d\n", drag->GetX(), drag->GetY());
  SetEffect(notification);
}

void ZEMPalette::DragLeaveCB(ZEMCommand* sender, ZEMNotification* notification, void*) {
  CustoTrace().Trace("ZEMPalette::DragLeaveCB\n");
  if (!Accepts(sender, notification, "ZEMDlgDragLeaveNotification")) return;
  // Withdraws the effect chosen by SetEffect, so that it does not outlast the button it was chosen
  // for.
  if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    application->SetDropEffect(0);
}

ZEMString ZEMPalette::FreeName() const {
  ZEMCmdContainer* model = _model.Get();
  // Past 999 the numbers go on: a name taken would replace its button.
  for (int number = 1;; ++number) {
    char name[32];
    // Pads to at least three digits: 1 gives CustoButton001 and 1000 gives CustoButton1000. The
    // longest int still fits the 32 characters. Without a model the first name is returned at
    // once.
    std::snprintf(name, sizeof name, "CustoButton%.3d", number);
    if (!model || !model->GetChild(ZEMString(name))) return ZEMString(name);
  }
}

// Turns a drop into a child of the model: find the target and the side, make the child, insert it.
// For a move the original button is still there afterwards; AnalyseNotification removes it when
// the drag ends.
void ZEMPalette::DropCB(ZEMCommand* sender, ZEMNotification* notification, void* data) {
  CustoTrace().Trace("ZEMPalette::DropCB\n");
  ZEMCmdContainer* model = _model.Get();
  if (!sender || !notification || !model || DropLocalCmdOnGlobalTb(notification) ||
      !Accepts(sender, notification, "ZEMDlgDropNotification"))
    return;
  ZEMHandle<ZEMCmdContainer> hold(model);
  ZEMHandle<ZEMPalette> holdThis(this);
  DragState& state = Drag();
  // The access under the pointer, when it is still one of the model's.
  ZEMCmdAccess* target = nullptr;
  // The data pointer may be stale, so it is only compared and not followed. A button inside an
  // icon box is not among the direct children, so target stays null and the new child is added
  // without an anchor.
  for (ZEMCmdAccess* child = model->GetChild(); child; child = child->GetNext())
    if (child == data) target = child;
  auto* first = dynamic_cast<ZEMCmdStarter*>(model->GetChild());
  // A first starter bound to "NoCmd" stands in for an empty toolbar; the drop takes its place
  // instead of joining it.
  ZEMCmdStarter* placeholder = first && first->GetCommand() == "NoCmd" ? first : nullptr;
  const ZEMString dropped = DraggedText();
  TraceText("  DragEnter String ", dropped);
  SetEffect(notification);
  auto* drag = static_cast<ZEMDlgDragDropNotification*>(notification);
  const int x = drag->GetX(), y = drag->GetY();
  CustoTrace().Trace("x=%d y=%d\n", x, y);

  // Before or after the target, by the drop point and the icon size.
  ZEMString iconSize("normal");
  if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository(kGeneral))
    general->ReadSetting("IconSize", iconSize);
  // The last coordinate that still counts as before the target: with normal icons 13 falls before
  // and 14 after, with small ones the change comes after 11.
  const int half = iconSize == "small" ? 11 : 13;
  bool before = true;
  // A horizontal toolbar is split on x, a vertical one on y. An undocked one goes by its shape:
  // 200 by 40 uses x, 40 by 200 uses y, and a square or missing window means before.
  switch (GetPosition()) {
    case ZEMCmdContainer::Top:
    case ZEMCmdContainer::Bottom: before = x <= half; break;
    case ZEMCmdContainer::Left:
    case ZEMCmdContainer::Right: before = y <= half; break;
    case ZEMCmdContainer::Undocked:
      if (ZEMDlgToolBar* window = _toolbar.Get()) {
        int wx = 0, wy = 0, width = 0, height = 0;
        window->GetRectangle(wx, wy, width, height);
        before = width > height ? x <= half : height > width ? y <= half : true;
      }
      break;
  }
  // A drop from another toolbar, or from the dialog's list, opens no batch:
  // no end of drag of this toolbar would close it.
  state.oneDndToolbar = state.source.Get() == model && ZEMDragCheckButton::IsDragButton(drag->GetSource()) ? 1 : 0;
  CustoTrace().Trace("ZEMPalette::DropCB OneToolbar : %d\n", state.oneDndToolbar);
  const ZEMString text = StripHeaderPrefix(dropped);
  const ZEMString name = FreeName();

  ZEMCmdAccess* made = nullptr;
  if (text == "AddIconBox") {
    auto* box = new ZEMCmdContainer(name, ZEMCmdAccess::User);
    auto* firstButton = new ZEMCmdStarter(ZEMString("IBoxFirstButton"), ZEMCmdAccess::User);
    // The new box gets a button bound to no command, so that it does not start out empty.
    firstButton->SetCommand(ZEMString("NoCmd"), 0);
    box->AddChild(firstButton);
    made = box;
  } else if (state.structureBuilding && state.containerToBuild) {
    made = state.containerToBuild;
    // The clone now belongs to this drop; with the pointer left in place ResetDrag would release
    // it as well.
    state.containerToBuild = nullptr;
    made->SetName(name, 0);
    made->SetParent(model);
  } else if (!placeholder) {
    // When there is a placeholder no starter is made here; made stays null and the placeholder
    // itself receives the command further down.
    auto* starter = new ZEMCmdStarter(name, ZEMCmdAccess::User);
    starter->SetParent(model);
    starter->SetCommand(text, 0);
    made = starter;
  }
  if (made && ZEMAfrFrameServices::Get().GetCurrentWorkshop())
    made->MakeLocal();
  // The insertion here and the removal of the original at the end of the drag fall into one
  // transaction, which ResetDrag closes. EndBatch first closes one that an earlier drop may have
  // left open.
  if (state.oneDndToolbar) {
    EndBatch();
    model->BeginTransaction();
    state.batch = model;
  }
  // Must come before the children change. The end of the drag skips its own call when the drop was
  // on the source toolbar.
  if (ZEMCurrentCustomizeDialog) model->SaveClone();
  CustoTrace().Trace("ZEMPalette::DropCB NoCmdIsHere : %d\n", placeholder ? 1 : 0);
  if (placeholder) {
    if (made) {
      model->BeginTransaction();
      model->RemoveChild(placeholder->GetName());
      // A child the model refused still belongs to this method, so it is released here.
      if (FAILED(model->AddChild(made))) made->Release();
      model->EndTransaction();
    } else {
      placeholder->SetCommand(text, 0);
    }
    return;
  }
  if (!made) return;
  HRESULT added = E_FAIL;
  // The name given to AddChild is that of the child to insert before. With children A and B,
  // dropping after A therefore anchors on B, while B has no successor and takes the new child
  // through SetNext.
  if (!target) {
    added = model->AddChild(made);
  } else if (before) {
    added = model->AddChild(made, &target->GetName());
  } else if (ZEMCmdAccess* next = target->GetNext()) {
    const ZEMString anchor = next->GetName();
    added = model->AddChild(made, &anchor);
  } else {
    added = target->SetNext(made);
  }
  if (FAILED(added)) made->Release();
}

// Handles the drag messages that button representations send, by their type. Other drag
// notifications are offered to the frame services as external text, and what those do not take
// goes on to the father.
int ZEMPalette::AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) {
  auto* dnd = dynamic_cast<ZEMFrameDnDNotification*>(notification);
  if (!dnd) {
    // A drag over a button of the main document window: its external text.
    auto* widget = dynamic_cast<ZEMDialog*>(sender);
    if (!widget || !dynamic_cast<ZEMDlgDragDropNotification*>(notification)) return ZEMNotifTransmitToFather;
    // Entering and passing over only ask whether the text would be taken; a drop hands it over. A
    // leave is neither and goes to the father.
    bool drop = false;
    if (notification->IsAKindOf("ZEMDlgDropNotification"))
      drop = true;
    else if (!notification->IsAKindOf("ZEMDlgDragEnterNotification") &&
             !notification->IsAKindOf("ZEMDlgDragOverNotification"))
      return ZEMNotifTransmitToFather;
    return ZEMAfrFrameServices::Get().ExternalTextDrag(widget, drop) ? ZEMNotifDontTransmitToFather
                                                                     : ZEMNotifTransmitToFather;
  }
  ZEMCmdContainer* model = _model.Get();
  DragState& state = Drag();
  auto* rep = dynamic_cast<ZEMCmdRep*>(sender);
  ZEMCmdAccess* access = rep ? rep->GetAccess() : nullptr;
  ZEMHandle<ZEMPalette> holdThis(this);
  ZEMHandle<ZEMCmdContainer> hold(model);
  switch (dnd->GetType()) {
    case 1:
      // Clears whatever an earlier drag left behind, then records the source that DropCB compares
      // with its own model.
      ResetDrag();
      state.source = model;
      break;
    case 7:
      ResetDrag();
      state.source = model;
      state.structureBuilding = 1;
      if (access) state.containerToBuild = access->Clone(1, nullptr);
      break;
    case 4:
      // Choosing the button selects it in the customise dialog's page.
      if (auto* starterRep = dynamic_cast<ZEMCmdStarterRep*>(rep))
        if (ZEMCommandHeader* header = starterRep->GetHeader(); header && model)
          ZEMAfrFrameServices::Get().CustomizeButtonSelected(header, model);
      break;
    case 12:
      if (model) model->SaveClone();
      break;
    // The end of a drag, as seen by the toolbar it started from. Only a move removes the button;
    // after a copy just the shared state is cleared.
    case 2:
    case 8: {
      CustoTrace().Trace("Palette::Analyse,OneToolbar %d\n", state.oneDndToolbar);
      if (dnd->GetType() == 8)
        CustoTrace().Trace("this : %p SourceContainer : %p\n", static_cast<void*>(this),
                           static_cast<void*>(state.source.Get()));
      if (!model) {
        ResetDrag();
        break;
      }
      // If the drop was on this same toolbar, DropCB has already made this call; otherwise the
      // source makes it now, before it loses a button.
      if (!state.oneDndToolbar && ZEMCurrentCustomizeDialog) model->SaveClone();
      if (dnd->GetEffect() == ZEMDlgDropMove && access) {
        // A copy, because RemoveChild may end the very child that owns the name.
        const ZEMString name = access->GetName();
        if (dnd->GetType() == 2) {
          if (auto* moved = dynamic_cast<ZEMCmdStarter*>(model->GetChild(name)))
            if (ZEMCommandHeader* header = moved->GetHeader(0); header && header->NbRep() == 1)
              ZEMAfrFrameServices::Get().CustomizeUpdateAccelerator(header, ZEMDlgDisable);
        }
        // Moving the only button within its own toolbar does not come here: the drop has already
        // added the new one, so the count is 2 and the original is simply removed.
        if (model->GetNumberOfChildren() == 1 && dnd->GetType() == 2) {
          // The toolbar keeps a placeholder rather than becoming empty.
          if (auto* only = dynamic_cast<ZEMCmdStarter*>(model->GetChild())) only->SetCommand(ZEMString("NoCmd"), 0);
        } else if (model->GetNumberOfChildren() == 1) {
          // An icon box cannot be rebound to "NoCmd" as a starter can, so it is removed and a new
          // placeholder added, both in one transaction.
          model->BeginTransaction();
          model->RemoveChild(name);
          auto* placeholder = new ZEMCmdStarter(FreeName(), ZEMCmdAccess::User);
          placeholder->SetCommand(ZEMString("NoCmd"), 0);
          if (FAILED(model->AddChild(placeholder))) placeholder->Release();
          model->EndTransaction();
        } else {
          CustoTrace().Trace("Palette RemoveChild de : %s\n", name.ConvertToChar());
          model->RemoveChild(name);
        }
      }
      // Comes after the removal, so that a batch opened by the drop closes over both changes.
      ResetDrag();
      break;
    }
    default:
      break;
  }
  // Messages of this family stop here, even those whose type has no case above.
  return ZEMNotifDontTransmitToFather;
}
