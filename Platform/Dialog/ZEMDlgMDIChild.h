#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgDialog.h"

class ZEMDlgDocument;

// A multiple-document-interface child: a dialog shown inside the document
// window above it (its nearest ZEMDlgDocument ancestor), which arranges it
// (ZEMDlgDocument::MDI...). Its shown state is 0 minimised, 1 normal (at
// creation), 2 maximised.
//
// The user's actions on it (ZEMDialogDriver::ActOnMDIChild) first do what
// the window manager does (activate, set the shown state) and then send the
// child's notification: MDI activate, restore, minimise, maximise, close,
// next, or the window's move and size. The close button sends the window's
// close notification (ZEMDlgWindow) as for any window.
class ExportedByZEMDialog ZEMDlgMDIChild : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMDlgMDIChild(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgMDIChild() override;

  // The user's actions, in the order of the action codes of the driver.
  enum Action { ActivateAction, RestoreAction, MoveAction, SizeAction, MinimizeAction, MaximizeAction,
                CloseAction, NextAction };

  int GetMDIShowState() const { return _showState; }
  // The document window that arranges this child, or null.
  ZEMDlgDocument* GetMDIDocument() const;

  ZEMNotification* GetMDIActivateNotification();
  ZEMNotification* GetMDIRestoreNotification();
  ZEMNotification* GetMDIMinimizeNotification();
  ZEMNotification* GetMDIMaximizeNotification();
  ZEMNotification* GetMDICloseNotification();
  ZEMNotification* GetMDINextNotification();
  ZEMNotification* GetWindMoveNotification();
  ZEMNotification* GetWindSizeNotification();

  // " mdi=minimized|normal|maximized", then " active" when it is the
  // document's active child.
  void DumpState(std::string& line) const override;

private:
  friend class ZEMDialogDriver;
  friend class ZEMDlgDocument;
  void SetMDIShowState(int state) {
    _showState = state;
    Changed();
  }
  // 1 when the action was taken (see Action).
  int UserMDIAction(int action);

  int _showState = 1;
  ZEMNotification* _notifications[8] = {};
};
