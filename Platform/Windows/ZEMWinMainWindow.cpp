/*
 * Passes the window calls of an MFC main window on to a toolkit window held by weak reference.
 * SetWindowPos, BringWindowToTop and ShowWindow first look the window up and, once it is gone,
 * return without recording or doing anything. Otherwise they add a line to one list shared by all
 * CWnd objects, then act.
 */
#include "ZEMWinMainWindow.h"

#include "ZEMDlgConstants.h"
#include "ZEMDlgWindow.h"

// These two have no window and serve only by their address, so a copy of one would not be
// recognised by SetWindowPos.
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd(ZEMDlgWindow* window) : _window(window) {}

std::vector<std::string>& CWnd::GetCalls() {
  static auto* calls = new std::vector<std::string>();
  return *calls;
}

BOOL CWnd::SetWindowPos(const CWnd* after, int, int, int, int, UINT flags) {
  ZEMDlgWindow* window = _window.Get();
  if (!window) return FALSE;
  // Any other place, null included, is recorded as "place" and leaves _topMost alone. With
  // wndTopMost and SWP_NOSIZE the line is "topmost move".
  std::string call = after == &wndTopMost ? "topmost" : after == &wndNoTopMost ? "notopmost" : "place";
  if (!(flags & SWP_NOMOVE)) call += " move";
  if (!(flags & SWP_NOSIZE)) call += " size";
  GetCalls().push_back(call);
  if (after == &wndTopMost) {
    _topMost = 1;
    window->ToFront();
  } else if (after == &wndNoTopMost) {
    _topMost = 0;
  }
  return TRUE;
}

void CWnd::BringWindowToTop() {
  ZEMDlgWindow* window = _window.Get();
  if (!window) return;
  GetCalls().push_back("top");
  window->ToFront();
}

BOOL CWnd::IsIconic() const {
  ZEMDlgWindow* window = _window.Get();
  return window && window->IsMinimized() ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int command) {
  ZEMDlgWindow* window = _window.Get();
  if (!window) return FALSE;
  // Read before the switch, which may change it: the answer is the former visibility.
  const BOOL wasVisible = window->GetVisibility() == ZEMDlgShow ? TRUE : FALSE;
  GetCalls().push_back("show " + std::to_string(command));
  switch (command) {
    case SW_RESTORE: window->Restore(); break;
    case SW_MINIMIZE: window->Minimize(); break;
    case SW_SHOW: window->SetVisibility(ZEMDlgShow); break;
    default: break;
  }
  return wasVisible;
}

void CWinThread::SetMainWindow(ZEMDlgWindow* window) {
  // Replacing the main window destroys the old CWnd, so pointers taken from m_pMainWnd earlier
  // must not be kept.
  _main = window ? std::make_unique<CWnd>(window) : nullptr;
  m_pMainWnd = _main.get();
}

CWinThread* AfxGetThread() {
  static auto* thread = new CWinThread();
  return thread;
}
