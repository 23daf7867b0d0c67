/*
 * Runs a toolbar that docks at an edge or floats, and remembers where it was left. The constructor
 * starts from the style's dock state and replaces it with the kept setting if that is still
 * usable. Later moves and dockings go through KeepSettings, which writes to the settings
 * repository and raises a flag shared by all toolbars; SaveWindowSettings saves the repository
 * only while that flag is up. The general toolbar lock is shared in the same way.
 */
#include "ZEMDlgToolBar.h"

#include <vector>

#include "ZEMDialogDisplay.h"
#include "ZEMDlgWindDockNotification.h"
#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMDlgToolBar, Component, ZEMDlgWindow, Dialog);

namespace {

// The order decides which bit wins when a style has several: top and floating together give top.
constexpr unsigned long DockStates[] = {ZEMDlgDockTop, ZEMDlgDockBottom, ZEMDlgDockLeft, ZEMDlgDockRight,
                                        ZEMDlgDockFloating};

bool IsDockState(unsigned long state) {
  for (unsigned long s : DockStates)
    if (s == state) return true;
  return false;
}

// The first dock bit of the style, else the top.
unsigned long InitialDockState(ZEMDlgStyle style) {
  for (unsigned long s : DockStates)
    if (style & s) return s;
  return ZEMDlgDockTop;
}

// The lock the user left: "ToolBarsAreLocked" of "FrameGeneral", read at
// the first use.
int& Locked() {
  // Initialised once, so a later change of the stored setting goes unnoticed; LockToolBars writes
  // through the returned reference instead. A missing repository, a failed read or any text but
  // "TRUE" means unlocked.
  static int locked = [] {
    ZEMString stored;
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    return general && SUCCEEDED(general->ReadSetting("ToolBarsAreLocked", stored)) && stored == "TRUE" ? 1 : 0;
  }();
  return locked;
}

// The toolbars' window settings: under each toolbar's name, its dock state,
// then its place (x, y) once it has one.
constexpr const char* kWindowSettings = "DialogWindows";
// Screen coordinates beyond these are no place a window system gives.
constexpr int kPlaceLimit = 32767;

// Whether the settings changed since they were saved; forgotten with the
// repositories.
bool& SettingsChanged() {
  static bool changed = false;
  // The static initialiser runs once, so one listener is added however often this is called.
  static const bool listening = [] {
    ZEMSettingRepository::AddResetListener([] { SettingsChanged() = false; });
    return true;
  }();
  (void)listening;
  return changed;
}

ZEMSettingRepository* WindowSettings() { return ZEMSettingRepository::GetRepository(kWindowSettings); }

bool InRange(int coordinate) { return coordinate >= -kPlaceLimit && coordinate <= kPlaceLimit; }

// Without a display, any place in range.
bool Shown(int x, int y) {
  const ZEMDialogDisplay* display = ZEMDialogDisplay::Get();
  return InRange(x) && InRange(y) && (!display || display->ShowsPlace(x, y));
}

void Forget(const ZEMString& name) {
  ZEMSettingRepository* settings = name.IsEmpty() ? nullptr : WindowSettings();
  // Only S_OK raises the flag; another success code does not lead to a save.
  if (settings && settings->RemoveSetting(name.ConvertToChar()) == S_OK) SettingsChanged() = true;
}

}  // namespace

ZEMDlgToolBar::ZEMDlgToolBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style), _dockState(InitialDockState(style)) {
  // Where the toolbar was left, when that is still a place to show it.
  ZEMSettingRepository* settings = name.IsEmpty() ? nullptr : WindowSettings();
  std::vector<int> kept;
  // Two shapes are accepted, the state alone or state, x and y. With anything else the style's
  // dock state stands.
  if (!settings || !settings->IsPresent(name.ConvertToChar(), "int") ||
      FAILED(settings->ReadSetting(name.ConvertToChar(), kept)) || (kept.size() != 1 && kept.size() != 3))
    return;
  // Going through unsigned int prevents sign extension of a state with the top bit set where
  // unsigned long has 64 bits.
  const unsigned long state = static_cast<unsigned long>(static_cast<unsigned int>(kept[0]));
  if (!IsDockState(state)) return;
  if (state == ZEMDlgDockFloating && kept.size() == 3) {
    // A place no longer shown discards the floating state as well, so the toolbar starts as its
    // style says.
    if (!Shown(kept[1], kept[2])) return;
    // The base version is called because the override would write the place back to the settings
    // if the style already floats.
    ZEMDlgWindow::SetRectangle(kept[1], kept[2], 0, 0);
    _placed = 1;
  }
  _dockState = state;
}

void ZEMDlgToolBar::KeepSettings() {
  const ZEMString& name = GetName();
  ZEMSettingRepository* settings = name.IsEmpty() ? nullptr : WindowSettings();
  if (!settings) return;
  int x = 0, y = 0, dx = 0, dy = 0;
  GetRectangle(x, y, dx, dy);
  std::vector<int> state = {static_cast<int>(_dockState)};
  // Once placed, x and y are written in every dock state, though the constructor reads them back
  // only for a floating toolbar.
  if (_placed) state.insert(state.end(), {x, y});
  std::vector<int> kept;
  // An equal value is not written again, so the flag stays down and no needless save follows.
  if (settings->IsPresent(name.ConvertToChar(), "int") && SUCCEEDED(settings->ReadSetting(name.ConvertToChar(), kept)) &&
      kept == state)
    return;
  if (SUCCEEDED(settings->WriteSetting(name.ConvertToChar(), state))) SettingsChanged() = true;
}

void ZEMDlgToolBar::ResetDockState() {
  // Done even when the state already matches, or the kept setting would be applied again at the
  // next construction.
  Forget(GetName());
  const unsigned long state = InitialDockState(GetStyle());
  if (state == _dockState) return;
  _dockState = state;
  Changed();
}

void ZEMDlgToolBar::KeepOnScreen() {
  int x = 0, y = 0, dx = 0, dy = 0;
  GetRectangle(x, y, dx, dy);
  // Only a floating toolbar whose known place is now off screen falls back to its style.
  // KeepSettings is not called, so the stored place survives.
  if (_dockState != ZEMDlgDockFloating || !_placed || Shown(x, y)) return;
  _placed = 0;
  _dockState = InitialDockState(GetStyle());
  Changed();
}

void ZEMDlgToolBar::SetRectangle(int x, int y, int dx, int dy) {
  ZEMDlgWindow::SetRectangle(x, y, dx, dy);
  // A docked toolbar takes the rectangle but records no place for it.
  if (_dockState != ZEMDlgDockFloating) return;
  _placed = 1;
  KeepSettings();
  Changed();
}

int ZEMDlgToolBar::UserPlace(int x, int y) {
  if (_dockState != ZEMDlgDockFloating || ToolBarsAreLocked() || _windowLocked || !InRange(x) || !InRange(y)) return 0;
  int oldX = 0, oldY = 0, dx = 0, dy = 0;
  // Reads the size so that it can be passed back unchanged; only the place moves.
  GetRectangle(oldX, oldY, dx, dy);
  SetRectangle(x, y, dx, dy);
  return 1;
}

void ZEMDlgToolBar::CleanSettings() {
  ++_cleaned;
  Forget(GetName());
}

HRESULT ZEMDlgToolBar::SaveWindowSettings() {
  if (!SettingsChanged()) return S_OK;
  ZEMSettingRepository* settings = WindowSettings();
  if (!settings || FAILED(settings->SaveRepository())) return E_FAIL;
  // Lowered only after a successful save, so a failed one is tried again at the next call.
  SettingsChanged() = false;
  return S_OK;
}

ZEMDlgToolBar::~ZEMDlgToolBar() {
  if (_dock) _dock->Release();
}

void ZEMDlgToolBar::SetDockState(unsigned long state) {
  if (!IsDockState(state)) return;
  // Set before KeepSettings, which reads it. Unlike UserDock, this ignores the locks and sends no
  // notification.
  _dockState = state;
  KeepSettings();
  Changed();
}

ZEMNotification* ZEMDlgToolBar::GetWindDockNotification() {
  return OwnNotification<ZEMDlgWindDockNotification>(_dock);
}

void ZEMDlgToolBar::ForceVisibility() {
  ++_forced;
  SetVisibility(ZEMDlgShow);
}

int ZEMDlgToolBar::IsActuallyVisible() const { return IsShownOnScreen() ? 1 : 0; }

void ZEMDlgToolBar::LockToolBars(int lock) { Locked() = lock ? 1 : 0; }
int ZEMDlgToolBar::ToolBarsAreLocked() { return Locked(); }

int ZEMDlgToolBar::UserClose() {
  SetVisibility(ZEMDlgHide);
  return ZEMDlgWindow::UserClose();
}

int ZEMDlgToolBar::UserDock(unsigned long dockState) {
  // Either lock is enough to refuse, the shared one or this toolbar's own.
  if (ToolBarsAreLocked() || _windowLocked || !IsDockState(dockState)) return 0;
  _dockState = dockState;
  KeepSettings();
  Changed();
  // Sent last, so a receiver finds the new state in place and already kept.
  Notify(GetWindDockNotification());
  return 1;
}

void ZEMDlgToolBar::DumpState(std::string& line) const {
  switch (_dockState) {
    case ZEMDlgDockTop: line += " dock=top"; break;
    case ZEMDlgDockBottom: line += " dock=bottom"; break;
    case ZEMDlgDockLeft: line += " dock=left"; break;
    case ZEMDlgDockRight: line += " dock=right"; break;
    // Each assignment of _dockState here takes one of the five known states, so this case is the
    // floating one.
    default: line += " dock=floating"; break;
  }
  if (_numIconPerRow > 0) line += " perRow=" + std::to_string(_numIconPerRow);
  if (_windowLocked) line += " locked";
}
