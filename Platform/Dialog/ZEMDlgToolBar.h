#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"
#include "ZEMResult.h"

// A toolbar window. Its dock state is one of ZEMDlgDockTop, ...Bottom,
// ...Left, ...Right, ...Floating; a new toolbar takes the first of those
// bits found in its style, else top. The user may close it (it hides itself,
// then sends its close notification) and dock it elsewhere (then its dock
// notification goes), unless toolbars are locked process-wide.
//
// The toolkit keeps each toolbar's window settings, by the toolbar's name:
// its dock state and, floating, its place. A toolbar made again (at the next
// start) takes them in place of its style's, unless they are unusable (then
// the style's stand); CleanSettings and ResetDockState forget them. They go
// to the settings repository "DialogWindows" with SaveWindowSettings.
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
  // Back to the dock state of the toolbar's style; its window settings are
  // forgotten.
  void ResetDockState();
  // A floating toolbar keeps its place (x, y) in its window settings.
  void SetRectangle(int x, int y, int dx, int dy) override;
  // 1 once the toolbar has a place of its own (set, or from its settings);
  // else a screen puts it where it likes.
  int HasPlace() const { return _placed; }
  // Floating at a place that none of the display's screens shows (a place
  // kept from a larger screen), the toolbar goes back to its style's dock
  // state; its window settings stay. A toolbar made while a display is set
  // checks its place itself.
  void KeepOnScreen();
  // Recorded only (1 for a new toolbar).
  void SetDockMode(int mode) { _dockMode = mode; }
  int GetDockMode() const { return _dockMode; }

  ZEMNotification* GetWindDockNotification();

  // Shows the window whatever hides it; counted (GetForcedVisibilityCount).
  void ForceVisibility();
  int GetForcedVisibilityCount() const { return _forced; }
  // 1 when the window is shown, in its parent, and every parent is shown.
  int IsActuallyVisible() const;

  // Forgets the window settings the toolkit keeps for the toolbar; the
  // window stays as it is. Counted (GetCleanSettingsCount).
  void CleanSettings();
  int GetCleanSettingsCount() const { return _cleaned; }
  // Writes the toolbars' window settings to their repository when they
  // changed since the last save (S_OK when nothing changed).
  static HRESULT SaveWindowSettings();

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
  friend class ZEMDialogDriver;
  int UserClose() override;
  int UserDock(unsigned long dockState) override;
  // The user moved the floating toolbar; 0 when it is docked or locked.
  int UserPlace(int x, int y);

private:
  int _numIconPerRow = 0;
  unsigned long _dockState = ZEMDlgDockTop;
  int _dockMode = 1;
  int _forced = 0;
  int _cleaned = 0;
  ZEMNotification* _dock = nullptr;
  int _windowLocked = 0;
  int _placed = 0;

  void KeepSettings();
};
