#pragma once
#include <cstddef>
#include <vector>

#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgMDIChild;

// The main document window of an application, on which menus and toolbars
// are shown.
//
// It arranges the MDI children below it (ZEMDlgMDIChild). The MDI calls
// set the children's shown states and the active child and send nothing:
// the caller already knows. MDINext and MDIPrevious activate the next
// (previous) child in creation order as the user's key would, so that child
// sends its MDI activate notification.
//
// The user's actions on the window itself (ZEMDialogDriver): a file dropped
// on it (drop-file notification, the name in GetDroppedFileName), Escape,
// a click on the logo, the session request, moving and sizing it; the close
// button sends the window's close notification.
class ExportedByZEMDialog ZEMDlgDocument : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgDocument(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ZEMDlgDocument(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  // A top-level window without application.
  ZEMDlgDocument(std::nullptr_t, const ZEMString& name, ZEMDlgStyle style = 0)
      : ZEMDlgDocument(static_cast<ZEMDialog*>(nullptr), name, style) {}
  ~ZEMDlgDocument() override;

  // --- multiple-document interface ----------------------------------------
  // how: the caller's arrangement code, recorded.
  void MDICascade(int how);
  void MDITile(int how);
  void MDIIconArrange();
  // Null or a widget that is not one of this window's children is ignored.
  void MDIMaximize(ZEMDialog* child);
  void MDIMinimize(ZEMDialog* child);
  void MDIRestore(ZEMDialog* child);
  void MDIActivate(ZEMDialog* child);
  void MDINext(ZEMDialog* child);
  void MDIPrevious(ZEMDialog* child);
  // Null when none is active or once it is gone.
  ZEMDialog* GetMDIActiveChild() const { return _activeChild.Get(); }
  ZEMDialog* MDIGetActive() const { return GetMDIActiveChild(); }
  // The children arranged by this window, in creation order (depth first).
  std::vector<ZEMDlgMDIChild*> GetMDIChildren() const;
  // "cascade <how>", "tile <how>" or "icons" after an arrangement, else "".
  const ZEMString& GetLastMDIArrangement() const { return _arrangement; }

  // --- toolbar contexts (set through ZEMDlgDocumentProtected) ---------------
  // The name under which the window arranges its toolbars now, and the
  // toolbars given with it; empty before the first change.
  const ZEMString& GetToolBarContext() const { return _toolBarContext; }
  const std::vector<ZEMDialog*>& GetToolBarContextToolBars() const { return _toolBarContextBars; }

  // --- OLE in-place mode ----------------------------------------------------
  // Whether the application runs in place inside a container's window
  // (then the main window merges its menus with the container's). Off
  // unless a test or a host turns it on.
  static int IsOleInPlaceMode();
  static void SetOleInPlaceMode(int on);

  // --- the window's own notifications -------------------------------------
  ZEMNotification* GetDropFileNotification();
  // The file of the last drop (empty before).
  const ZEMString& GetDroppedFileName() const { return _droppedFile; }
  ZEMNotification* GetEscapeNotification();
  ZEMNotification* GetLogoNotification();
  ZEMNotification* GetSessionNotification();
  ZEMNotification* GetWindMoveNotification();
  ZEMNotification* GetWindSizeNotification();

private:
  friend class ZEMDialogDriver;
  friend class ZEMDlgDocumentProtected;
  // The user's actions (see above); 1 when taken.
  int UserDropFile(const ZEMString& fileName);
  int UserWindowAction(int which);
  ZEMDlgMDIChild* Child(ZEMDialog* widget) const;
  void Step(ZEMDialog* child, int direction);

  ZEMWeakRef<ZEMDialog> _activeChild;
  ZEMString _arrangement = ZEMString("");
  ZEMString _droppedFile = ZEMString("");
  ZEMString _toolBarContext = ZEMString("");
  std::vector<ZEMDialog*> _toolBarContextBars;
  ZEMNotification* _notifications[6] = {};
};
