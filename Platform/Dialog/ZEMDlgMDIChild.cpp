/*
 * Turns the user's window actions on a document child into a shown state or an activation,
 * followed by a notification. UserMDIAction is the entry: it checks the action code, applies the
 * action's effect, marks the widget changed and notifies last. The action code also indexes the
 * array of notifications and the table of their class names, so both must keep the order of the
 * Action enum.
 */
#include "ZEMDlgMDIChild.h"

#include "ZEMDlgDocument.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMDlgMDIChild, Component, ZEMDlgDialog, Dialog);

namespace {

// Class names of the notifications, by action code.
constexpr const char* NotificationClass[8] = {
    "ZEMDlgMDIActivateNotification", "ZEMDlgMDIRestoreNotification",  "ZEMDlgWindMoveNotification",
    "ZEMDlgWindSizeNotification",    "ZEMDlgMDIMinimizeNotification", "ZEMDlgMDIMaximizeNotification",
    "ZEMDlgMDICloseNotification",    "ZEMDlgMDINextNotification"};

}  // namespace

ZEMDlgMDIChild::ZEMDlgMDIChild(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgDialog(parent, name, style) {}

// The child holds a reference to each notification it created; slots never asked for are still
// null.
ZEMDlgMDIChild::~ZEMDlgMDIChild() {
  for (ZEMNotification*& n : _notifications)
    if (n) n->Release();
}

// Climbs the parents and stops at the first document, so in nested documents the innermost one is
// found.
ZEMDlgDocument* ZEMDlgMDIChild::GetMDIDocument() const {
  for (ZEMDialog* up = GetParent(); up; up = up->GetParent())
    if (auto* document = dynamic_cast<ZEMDlgDocument*>(up)) return document;
  return nullptr;
}

namespace {
// Creates the notification on first demand and keeps it in the caller's slot, so later calls
// return the same object. The class is declared by name: MoveAction is 2, which picks
// "ZEMDlgWindMoveNotification".
ZEMNotification* Own(ZEMNotification*& slot, int action) {
  if (!slot) slot = new ZEMNotification(ZEMMetaClass::DeclareEvent(NotificationClass[action], nullptr, "Dialog"));
  return slot;
}
}  // namespace

ZEMNotification* ZEMDlgMDIChild::GetMDIActivateNotification() {
  return Own(_notifications[ActivateAction], ActivateAction);
}
ZEMNotification* ZEMDlgMDIChild::GetMDIRestoreNotification() { return Own(_notifications[RestoreAction], RestoreAction); }
ZEMNotification* ZEMDlgMDIChild::GetMDIMinimizeNotification() {
  return Own(_notifications[MinimizeAction], MinimizeAction);
}
ZEMNotification* ZEMDlgMDIChild::GetMDIMaximizeNotification() {
  return Own(_notifications[MaximizeAction], MaximizeAction);
}
ZEMNotification* ZEMDlgMDIChild::GetMDICloseNotification() { return Own(_notifications[CloseAction], CloseAction); }
ZEMNotification* ZEMDlgMDIChild::GetMDINextNotification() { return Own(_notifications[NextAction], NextAction); }
ZEMNotification* ZEMDlgMDIChild::GetWindMoveNotification() { return Own(_notifications[MoveAction], MoveAction); }
ZEMNotification* ZEMDlgMDIChild::GetWindSizeNotification() { return Own(_notifications[SizeAction], SizeAction); }

int ZEMDlgMDIChild::UserMDIAction(int action) {
  // The code indexes arrays of eight below, so anything outside 0 to 7 is refused before any
  // effect.
  if (action < ActivateAction || action > NextAction) return 0;
  ZEMDlgDocument* document = GetMDIDocument();
  switch (action) {
    case ActivateAction:
      if (document) document->MDIActivate(this);
      break;
    case RestoreAction: _showState = 1; break;
    case MinimizeAction: _showState = 0; break;
    case MaximizeAction: _showState = 2; break;
    // Move, size, close and next change nothing here; they are only notified.
    default: break;
  }
  Changed();
  // Sent last, so that a receiver reading the shown state sees the new one.
  Notify(Own(_notifications[action], action));
  return 1;
}

void ZEMDlgMDIChild::DumpState(std::string& line) const {
  static const char* const names[3] = {"minimized", "normal", "maximized"};
  line += " mdi=";
  // The range test guards the table, since SetMDIShowState stores whatever value it is given.
  line += _showState >= 0 && _showState <= 2 ? names[_showState] : "normal";
  if (ZEMDlgDocument* document = GetMDIDocument())
    if (document->GetMDIActiveChild() == this) line += " active";
}
