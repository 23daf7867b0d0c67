#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZEMSysWeakRef.h"
#include "ZEMWinMenu.h"

class ZEMDlgWindow;

// The MFC main window of the thread, over the toolkit's application
// document window: made topmost (and back), brought to the top, minimised
// and restored. Topmost and brought to the top put the window in front of
// the others (ZEMDlgWindow::ToFront); the desktop raises it. Every call is
// recorded, in order (GetCalls).
inline constexpr UINT SWP_NOSIZE = 0x1;
inline constexpr UINT SWP_NOMOVE = 0x2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

class ExportedByZEMWindows CWnd {
public:
  explicit CWnd(ZEMDlgWindow* window = nullptr);
  // The places of SetWindowPos.
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
  void BringWindowToTop();
  BOOL IsIconic() const;
  BOOL ShowWindow(int command);
  int IsTopMost() const { return _topMost; }
  ZEMDlgWindow* GetWindow() const { return _window.Get(); }

  // "topmost", "notopmost" (with " move" or " size" when they were not
  // refused), "top", "show <n>": what the window was told.
  static std::vector<std::string>& GetCalls();

private:
  ZEMWeakRef<ZEMDlgWindow> _window;
  int _topMost = 0;
};

class ExportedByZEMWindows CWinThread {
public:
  // The thread's main window, null until the application sets one.
  CWnd* m_pMainWnd = nullptr;
  // Makes window the main window (null: none).
  void SetMainWindow(ZEMDlgWindow* window);

private:
  std::unique_ptr<CWnd> _main;
};

ExportedByZEMWindows CWinThread* AfxGetThread();
