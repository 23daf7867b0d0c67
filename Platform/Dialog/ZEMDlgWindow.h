#pragma once
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

class ZEMInteractiveApplication;

// A window: a toolbar, a document window, a message box. A top-level window
// may be made on the interactive application, which is then its father
// command (it is destroyed with the application). Closing it by the user
// sends its close notification.
class ExportedByZEMDialog ZEMDlgWindow : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgWindow(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ZEMDlgWindow(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgWindow() override;

  ZEMNotification* GetWindCloseNotification();

  // Place and size on the screen, and the maximized and minimized states
  // (headless: only recorded). A maximized window keeps its rectangle for
  // Restore, which ends both states.
  virtual void SetRectangle(int x, int y, int dx, int dy);
  void GetRectangle(int& x, int& y, int& dx, int& dy) const;
  void Maximize() { _maximized = 1; }
  void Minimize();
  void Restore();
  int IsMaximized() const { return _maximized; }
  int IsMinimized() const { return _minimized; }

  // Shows the window above the others: it becomes the front window, which
  // stays until another window is brought forward or it is destroyed.
  void ToFront();
  static ZEMDlgWindow* GetFrontWindow();
  // How many times it was brought forward.
  int GetFrontRequestCount() const { return _frontRequests; }

  // The windows made with the modal style that still live (see
  // ZEMDlgAModalWindowIsDisplayed).
  static const std::vector<ZEMDlgWindow*>& GetModalWindows();

  // Pick-a-control help: the next control the user picks is asked for its
  // help instead of acting. The headless toolkit only keeps the mode, until
  // EndHelpOnContext.
  void QueryHelpOnContext() { _helpOnContext = 1; }
  void EndHelpOnContext() { _helpOnContext = 0; }
  int IsQueryingHelpOnContext() const { return _helpOnContext; }

protected:
  int UserClose() override;

private:
  ZEMNotification* _close = nullptr;
  int _x = 0;
  int _y = 0;
  int _dx = 0;
  int _dy = 0;
  int _maximized = 0;
  int _minimized = 0;
  int _frontRequests = 0;
  int _helpOnContext = 0;
};
