#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"

// A toolbar window. Its dock state is one of ZEMDlgDockTop, ...Bottom,
// ...Left, ...Right, ...Floating; a new toolbar takes the first of those
// bits found in its style, else top. The user may close it (it hides itself,
// then sends its close notification) and dock it elsewhere (then its dock
// notification goes), unless toolbars are locked process-wide.
class ExportedByZEMDialog ZEMDlgToolBar : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgToolBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgToolBar() override;

  // 0 lets the toolbar choose (one row).
  void SetNumIconPerRow(int count) {
    _numIconPerRow = count < 0 ? 0 : count;
    Changed();
  }
  int GetNumIconPerRow() const { return _numIconPerRow; }

  // Values other than the five dock states are ignored.
  void SetDockState(unsigned long state);
  unsigned long GetDockState() const { return _dockState; }
  // Back to the dock state the toolbar was made with.
  void ResetDockState();
  // Recorded only (1 for a new toolbar).
  void SetDockMode(int mode) { _dockMode = mode; }
  int GetDockMode() const { return _dockMode; }

  ZEMNotification* GetWindDockNotification();

  // Shows the window whatever hides it; counted (GetForcedVisibilityCount).
  void ForceVisibility();
  int GetForcedVisibilityCount() const { return _forced; }
  // 1 when the window is shown, in its parent, and every parent is shown.
  int IsActuallyVisible() const;

  // Forgets the geometry the toolkit keeps for the window; this headless
  // toolkit keeps none and only counts the calls.
  void CleanSettings() { ++_cleaned; }
  int GetCleanSettingsCount() const { return _cleaned; }

  // Process-wide: while locked, the user cannot dock toolbars elsewhere.
  // It starts as "ToolBarsAreLocked" of "FrameGeneral" says ("TRUE").
  static void LockToolBars(int lock);
  static int ToolBarsAreLocked();

  void DumpState(std::string& line) const override;

  // This window's own lock: while locked (1) the user cannot dock it
  // elsewhere either.
  void LockWindow(int lock) {
    _windowLocked = lock ? 1 : 0;
    Changed();
  }
  int IsWindowLocked() const { return _windowLocked; }

protected:
  int UserClose() override;
  int UserDock(unsigned long dockState) override;

private:
  int _numIconPerRow = 0;
  unsigned long _dockState = ZEMDlgDockTop;
  int _dockMode = 1;
  int _forced = 0;
  int _cleaned = 0;
  ZEMNotification* _dock = nullptr;
  int _windowLocked = 0;
};
