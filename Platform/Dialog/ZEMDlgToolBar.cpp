#include "ZEMDlgToolBar.h"

#include "ZEMDlgWindDockNotification.h"
#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMDlgToolBar, Component, ZEMDlgWindow, Dialog);

namespace {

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
  static int locked = [] {
    ZEMString stored;
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    return general && SUCCEEDED(general->ReadSetting("ToolBarsAreLocked", stored)) && stored == "TRUE" ? 1 : 0;
  }();
  return locked;
}

}  // namespace

ZEMDlgToolBar::ZEMDlgToolBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style), _dockState(InitialDockState(style)) {}

void ZEMDlgToolBar::ResetDockState() {
  const unsigned long state = InitialDockState(GetStyle());
  if (state == _dockState) return;
  _dockState = state;
  Changed();
}

ZEMDlgToolBar::~ZEMDlgToolBar() {
  if (_dock) _dock->Release();
}

void ZEMDlgToolBar::SetDockState(unsigned long state) {
  if (!IsDockState(state)) return;
  _dockState = state;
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
  if (ToolBarsAreLocked() || _windowLocked || !IsDockState(dockState)) return 0;
  _dockState = dockState;
  Changed();
  Notify(GetWindDockNotification());
  return 1;
}

void ZEMDlgToolBar::DumpState(std::string& line) const {
  switch (_dockState) {
    case ZEMDlgDockTop: line += " dock=top"; break;
    case ZEMDlgDockBottom: line += " dock=bottom"; break;
    case ZEMDlgDockLeft: line += " dock=left"; break;
    case ZEMDlgDockRight: line += " dock=right"; break;
    default: line += " dock=floating"; break;
  }
  if (_numIconPerRow > 0) line += " perRow=" + std::to_string(_numIconPerRow);
  if (_windowLocked) line += " locked";
}
