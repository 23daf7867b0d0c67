/*
 * Joins a command access to the widget that shows it. It holds the access, the parent and the
 * widget by weak references, so each getter may return null. SetDialog stores the widget and
 * subscribes to its drag events, while SetDialogMember stores it alone, for representations that
 * are not dragged this way. The drag events arrive in DragCB and EndDropCB, which pass them on to
 * DoStartDrag and DoEndDrop.
 */
#include "ZEMCmdRep.h"

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMApplication.h"
#include "ZEMCleaner.h"
#include "ZEMCmdAccess.h"
#include "ZEMDialog.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCmdRep, Component, ZEMCommand, "ApplicationFrame");

ZEMCmdRep::ZEMCmdRep(ZEMCmdAccess* access, ZEMDialog* parent)
    : ZEMCommand(parent, access ? ZEMString("CmdButton_") + access->GetName() : ZEMString("CmdButton_")),
      _access(access),
      _parent(parent) {}

ZEMCmdRep::~ZEMCmdRep() = default;

const char* ZEMCmdRep::CommandBindNativeFormat() { return "ZEMCommandBind"; }

// Headers announce their availability again at every change of the
// selection they follow: the widget (and the screen) hears only of changes.
void ZEMCmdRep::Free() {
  if (ZEMDialog* widget = GetDialog(); widget && widget->GetSensitivity() != ZEMDlgEnable)
    widget->SetSensitivity(ZEMDlgEnable);
}

void ZEMCmdRep::Freeze() {
  if (ZEMDialog* widget = GetDialog(); widget && widget->GetSensitivity() != ZEMDlgDisable)
    widget->SetSensitivity(ZEMDlgDisable);
}

void ZEMCmdRep::SetDialog(ZEMDialog* widget) {
  // SetDialogMember returns early for the same widget too, but without this test the drag
  // callbacks below would be added a second time.
  if (widget && widget == GetDialog()) return;
  SetDialogMember(widget);
  if (!widget) return;
  AddAnalyseNotificationCB(widget, widget->GetDragButtonNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdRep::DragCB));
  // A cancelled drag and a finished one end in the same method.
  AddAnalyseNotificationCB(widget, widget->GetCancelDragNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdRep::EndDropCB));
  AddAnalyseNotificationCB(widget, widget->GetEndDropNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdRep::EndDropCB));
}

void ZEMCmdRep::SetDialogMember(ZEMDialog* widget) {
  if (widget && widget == GetDialog()) return;
  // By pointer: also the entries kept for a widget already gone.
  if (_widgetCallbacks) RemoveAnalyseNotificationCB(_widgetCallbacks);
  // Kept as a plain pointer beside the weak reference, because _widget no longer gives an address
  // once the widget is gone.
  _widgetCallbacks = widget;
  if (widget) _widget = widget;
  else _widget.Reset();
}

// An empty type means that ZEMCmdStarterRep subscribes to no activation event for its widget.
void ZEMCmdRep::SetEventType(ZEMNotification* type) { _eventType = type ? type->IsA() : ""; }

ZEMCmdAccess* ZEMCmdRep::GetAccess() { return _access.Get(); }

ZEMDialog* ZEMCmdRep::GetParent() { return _parent.Get(); }

ZEMDialog* ZEMCmdRep::GetDialog() { return _widget.Get(); }

void ZEMCmdRep::DragCB(ZEMCommand* sender, ZEMNotification* notification, void*) {
  DoStartDrag(sender, notification);
}

void ZEMCmdRep::EndDropCB(ZEMCommand* sender, ZEMNotification* notification, void*) {
  DoEndDrop(sender, notification);
}

void ZEMCmdRep::DoStartDrag(ZEMCommand*, ZEMNotification*) {
  auto* started = new ZEMFrameDnDNotification(1);
  // Handed to the cleaner before the father is looked up, so the notification is disposed of even
  // when there is no father to send it to.
  ZEMCleaner::DeleteOnTransactionEnd(started);
  if (ZEMCommand* father = GetFather()) SendNotification(father, started);
  // A move is offered as well as a copy in customize mode; outside it a drag can only copy the
  // command.
  if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    application->StartDrag(ZEMCustomizeMode ? ZEMDlgDropCopy | ZEMDlgDropMove : ZEMDlgDropCopy);
}

void ZEMCmdRep::DoEndDrop(ZEMCommand*, ZEMNotification*) {
  ZEMInteractiveApplication::OpenDrag();
  ZEMInteractiveApplication::CloseDrag();
}
