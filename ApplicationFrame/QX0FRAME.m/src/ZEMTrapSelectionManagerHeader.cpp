/*
 * Keeps one trap mode selected among several check headers, and runs the matching trap command.
 * Mode headers call SelectTrapMode and UnselectTrapMode, the geometry header calls StartTrap and
 * StopTrap, and the manager in turn toggles those headers through StartCommand, so many calls here
 * re-enter the class. The running trap, its callback cookie, the lock and the count of selected
 * modes are the shared state. Viewer and access changes show the checked mode again on the current
 * indicator, while a coming change of UI-active object stops the trap.
 */
#include "ZEMTrapSelectionManagerHeader.h"

#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMCheckHeader.h"
#include "ZEMCommand.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMIndicator.h"
#include "ZEMKeepAlive.h"
#include "ZEMTrapSelectionHeader.h"
#include "ZEMViewer.h"
#include "ZEMVizViewer.h"
#include "l_ZEMApplicationFrame.h"

ZEMAfrImplementHeaderClass(ZEMTrapSelectionManagerHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMTrapSelectionManagerHeader, ZEMCommandHeader, "ZEMTrapSelectionManagerHeader")

namespace {
ZEMCommandHeader* Lookup(const ZEMString& identifier) { return ZEMCommandHeader::GetHeaderFromList(identifier, 0); }

ZEMFrmWindow* CurrentWindow() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCurrentWindow() : nullptr;
}

ZEMVizViewer* CoreViewer(ZEMFrmWindow* window) {
  ZEMViewer* viewer = window ? window->GetViewer() : nullptr;
  return viewer ? viewer->GetVizViewer() : nullptr;
}

void ShowMode(ZEMIndicator* indicator, ZEMTrapSelectionHeader* mode) {
  if (!indicator || !mode) return;
  indicator->SetMultiSelBehavior(mode->GetMultiSelBehavior());
  indicator->SetTrapStyle(mode->GetTrapStyle());
}
}  // namespace

ZEMTrapSelectionManagerHeader::ZEMTrapSelectionManagerHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  if (auto* manager = dynamic_cast<ZEMTrapSelectionManagerHeader*>(source)) {
    _modes = manager->_modes;
    _defaultMode = manager->_defaultMode;
    _trapIdentifier = manager->_trapIdentifier;
    // The count goes with the copied modes. The running trap is not copied, and Subscribe clears
    // the lock.
    _count = manager->_count;
  }
  Subscribe();
}

ZEMTrapSelectionManagerHeader::ZEMTrapSelectionManagerHeader(const ZEMString& identifier)
    : ZEMCommandHeader(identifier, 1) {
  Subscribe();
}

ZEMTrapSelectionManagerHeader* ZEMTrapSelectionManagerHeader::Find() {
  return dynamic_cast<ZEMTrapSelectionManagerHeader*>(Lookup(ZEMString("TrapSelectionManager")));
}

void ZEMTrapSelectionManagerHeader::Subscribe() {
  SetLastCommandFlag(0);
  _locked = 0;
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) {
    AddCallback(layout->GetCallbackManager(), ZEMFrmWindow::VIEWER_ACTIVATED(),
                ZEMSubscriberMethodCast(&ZEMTrapSelectionManagerHeader::ViewerActivatedCB));
    AddCallback(layout->GetCallbackManager(), ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(),
                ZEMSubscriberMethodCast(&ZEMTrapSelectionManagerHeader::UIActiveToBeChangedCB));
  }
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
    AddCallback(frame->GetDispatcher(), ZEMAfrAccessChangedNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMTrapSelectionManagerHeader::AccessChangedCB));
}

HRESULT ZEMTrapSelectionManagerHeader::AddTrapHeader(const ZEMString& identifier) {
  // Locate gives 0 for an absent identifier, as positions start at 1; a duplicate is refused with
  // E_FAIL.
  if (_modes.Locate(identifier) != 0) return E_FAIL;
  _modes.Append(identifier);
  return S_OK;
}

// The identifier is only looked up when the default mode is needed, so its header may be created
// later.
HRESULT ZEMTrapSelectionManagerHeader::SetDefaultHeader(const ZEMString& identifier) {
  _defaultMode = identifier;
  return S_OK;
}

ZEMCheckHeader* ZEMTrapSelectionManagerHeader::Geometry() {
  return dynamic_cast<ZEMCheckHeader*>(Lookup(ZEMString("TrapSelectionOnGeometry")));
}

ZEMIndicator* ZEMTrapSelectionManagerHeader::CurrentIndicator() {
  ZEMVizViewer* core = CoreViewer(CurrentWindow());
  return core ? core->GetBackgroundIndicator() : nullptr;
}

void ZEMTrapSelectionManagerHeader::SelectTrapMode(const ZEMString& identifier) {
  ZEMKeepAlive hold(this);
  StopTrap();
  // Raised before the other modes are unchecked. With A selected the count is 1; choosing B makes
  // it 2, and unchecking A brings it back to 1. Raised afterwards, A would take it from 1 to 0 and
  // UnselectTrapMode would start the default mode in the middle of the switch.
  ++_count;
  // A copy, because the commands started in the loop run other code while the list is being
  // walked.
  const ZEMListValZEMString modes = _modes;
  for (int i = 1; i <= modes.Size(); ++i) {
    if (modes[i] == identifier) continue;
    // Unchecking it unselects it: the count falls again.
    if (auto* other = dynamic_cast<ZEMCheckHeader*>(Lookup(modes[i])); other && other->IsChecked())
      other->StartCommand();
  }
  auto* mode = dynamic_cast<ZEMTrapSelectionHeader*>(Lookup(identifier));
  if (mode) ShowMode(CurrentIndicator(), mode);
  const bool direct = mode && mode->IsDirectTrap();
  ZEMCheckHeader* geometry = Geometry();
  if (geometry) {
    // A direct trap starts with its mode and needs no geometry button, which is unchecked unless
    // locked and then made unavailable. Any other mode makes the button available again.
    if (direct) {
      if (!_locked && geometry->IsChecked()) geometry->StartCommand();
      if (geometry->IsAvailable()) geometry->BecomeUnavailable();
    } else if (!geometry->IsAvailable()) {
      geometry->BecomeAvailable();
    }
  }
  // A mode that is not direct starts its trap here only if the geometry button is already checked.
  if (direct || (geometry && geometry->IsChecked())) StartTrap();
}

void ZEMTrapSelectionManagerHeader::UnselectTrapMode(const ZEMString&) {
  // Keeps the count from going below zero.
  if (_count <= 0) return;
  // The last mode gone: the default one is checked again.
  if (_count-- == 1)
    if (ZEMCommandHeader* fallback = Lookup(_defaultMode)) fallback->StartCommand();
}

void ZEMTrapSelectionManagerHeader::StartTrap() {
  ZEMKeepAlive hold(this);
  // At most one trap runs. The old one is stopped before _trapIdentifier changes, since StopTrap
  // needs the identifier it was started with.
  StopTrap();
  _trapIdentifier = ZEMString("TrapSelect");
  for (int i = 1; i <= _modes.Size(); ++i)
    if (auto* mode = dynamic_cast<ZEMTrapSelectionHeader*>(Lookup(_modes[i])); mode && mode->IsChecked()) {
      // The first checked mode in list order gives the command; with none checked, "TrapSelect"
      // stays.
      _trapIdentifier = mode->GetTrapCommand();
      break;
    }
  ZEMCommandHeader* header = Lookup(_trapIdentifier);
  if (!header) return;
  ZEMCommand* command = nullptr;
  {
    // A trap is never the last command: both statics come back as they were.
    ZEMCommandHeader::NoRepeatScope keep;
    command = header->StartCommand();
  }
  // A header may start without returning a command; there is then nothing to follow or stop.
  if (!command) return;
  _trap = command;
  _trapCookie = AddCallback(command, ZEMCommand::Delete(),
                            ZEMSubscriberMethodCast(&ZEMTrapSelectionManagerHeader::TrapDeletedCB));
}

void ZEMTrapSelectionManagerHeader::StopTrap() {
  ZEMCommand* command = _trap.Get();
  if (!command) return;
  // Removed before the command dies, otherwise TrapDeletedCB would take this stop for a trap that
  // ended by itself and might start another.
  RemoveCallback(command, _trapCookie);
  _trapCookie = 0;
  command->LogicalDeath();
  _trap.Reset();
  ZEMCommandHeader::StopCommand(_trapIdentifier);
}

// Reached when a trap ends by itself. A locked geometry trap starts over; an unlocked one has its
// button unchecked.
void ZEMTrapSelectionManagerHeader::TrapDeletedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  // Cleared first: toggling the geometry header below leads to StopTrap, which must find no
  // command and return at once.
  _trap.Reset();
  _trapCookie = 0;
  ZEMCheckHeader* geometry = Geometry();
  if (!geometry) return;
  if (_locked) {
    // Unchecked (which unlocks and stops), locked again and checked again:
    // the next trap starts, until the user unchecks the geometry trap.
    if (geometry->IsChecked()) geometry->StartCommand();
    _locked = 1;
    if (!geometry->IsChecked()) geometry->StartCommand();
  } else if (geometry->IsChecked()) {
    geometry->StartCommand();
  }
}

void ZEMTrapSelectionManagerHeader::ApplyMode() {
  ZEMFrmWindow* window = CurrentWindow();
  // The current window must belong to this header's own editor, as managers of other editors may
  // get the same event.
  if (!window || window->GetEditor() != GetEditor() || !CoreViewer(window)) return;
  for (int i = 1; i <= _modes.Size(); ++i)
    if (auto* mode = dynamic_cast<ZEMTrapSelectionHeader*>(Lookup(_modes[i])); mode && mode->IsChecked()) {
      ShowMode(CoreViewer(window)->GetBackgroundIndicator(), mode);
      return;
    }
  // No mode is checked: starting the default one checks it, which comes back through
  // SelectTrapMode and updates the indicator there.
  if (ZEMCommandHeader* fallback = Lookup(_defaultMode)) fallback->StartCommand();
}

// Several copies may be subscribed at once; the one that Find gives for the current list acts.
bool ZEMTrapSelectionManagerHeader::IsCurrent() { return IsInCurrentList() && Find() == this; }

void ZEMTrapSelectionManagerHeader::ViewerActivatedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  ApplyMode();
}

void ZEMTrapSelectionManagerHeader::UIActiveToBeChangedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  // The trap is stopped before the UI-active object changes, while the old one is still in place.
  if (IsCurrent()) StopTrap();
}

void ZEMTrapSelectionManagerHeader::AccessChangedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  if (IsCurrent()) ApplyMode();
}
