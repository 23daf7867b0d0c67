/*
 * Looks up the MDI children anew on each call by walking the widget tree; only the active child is
 * remembered, and that weakly. Calls that take a widget pass it through Child first, which turns a
 * foreign or destroyed one into null. The six window notifications are made on first request, in
 * an array indexed by the slot enum, and released in the destructor.
 */
#include "ZEMDlgDocument.h"

#include <algorithm>

#include "ZEMDlgMDIChild.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMDlgDocument, Component, ZEMDlgWindow, Dialog);

namespace {

// The window's own notifications, by slot.
enum { DropFile, Escape, Logo, Session, Move, Size };
// Indexed by the slot enum, so both lists must keep the same order. UserWindowAction also relies
// on DropFile being first and Size last.
constexpr const char* NotificationClass[6] = {"ZEMDlgDropFileNotification", "ZEMDlgEscapeNotification",
                                              "ZEMDlgLogoNotification",     "ZEMDlgSessionNotification",
                                              "ZEMDlgWindMoveNotification", "ZEMDlgWindSizeNotification"};

// The slot holds the reference that the destructor releases, so later calls return the same object
// and the caller only borrows it.
ZEMNotification* Own(ZEMNotification*& slot, int which) {
  if (!slot) slot = new ZEMNotification(ZEMMetaClass::DeclareEvent(NotificationClass[which], nullptr, "Dialog"));
  return slot;
}

// Depth first, a parent before its own children. Child numbers start at 1.
void Collect(const ZEMDialog* widget, std::vector<ZEMDlgMDIChild*>& out) {
  for (int n = 1; n <= widget->GetChildCount(); ++n) {
    ZEMDialog* child = widget->GetChildFromChildNumber(n);
    // A destroyed child is skipped together with everything below it.
    if (child->IsDestroyed()) continue;
    if (auto* mdi = dynamic_cast<ZEMDlgMDIChild*>(child)) out.push_back(mdi);
    // A nested document window arranges its own children, so the walk stops there; MDI children
    // inside other MDI children are still gathered.
    if (!dynamic_cast<ZEMDlgDocument*>(child)) Collect(child, out);
  }
}

}  // namespace

ZEMDlgDocument::ZEMDlgDocument(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(application, name, style) {}

ZEMDlgDocument::ZEMDlgDocument(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {}

ZEMDlgDocument::~ZEMDlgDocument() {
  for (ZEMNotification*& n : _notifications)
    if (n) n->Release();
}

// --- multiple-document interface ------------------------------------------------

std::vector<ZEMDlgMDIChild*> ZEMDlgDocument::GetMDIChildren() const {
  std::vector<ZEMDlgMDIChild*> children;
  Collect(this, children);
  return children;
}

// Null, a widget of another class, a destroyed child and a child of another document window all
// give null, so callers need only one test.
ZEMDlgMDIChild* ZEMDlgDocument::Child(ZEMDialog* widget) const {
  auto* child = dynamic_cast<ZEMDlgMDIChild*>(widget);
  return child && !child->IsDestroyed() && child->GetMDIDocument() == this ? child : nullptr;
}

void ZEMDlgDocument::MDICascade(int how) {
  // The code ends up only in the recorded text, so 2 gives "cascade 2"; each child goes to the
  // same show state as after MDIRestore.
  _arrangement = ZEMString("cascade " + std::to_string(how));
  for (ZEMDlgMDIChild* child : GetMDIChildren()) child->SetMDIShowState(1);
}

void ZEMDlgDocument::MDITile(int how) {
  _arrangement = ZEMString("tile " + std::to_string(how));
  for (ZEMDlgMDIChild* child : GetMDIChildren()) child->SetMDIShowState(1);
}

void ZEMDlgDocument::MDIIconArrange() { _arrangement = ZEMString("icons"); }

void ZEMDlgDocument::MDIMaximize(ZEMDialog* widget) {
  // Show states as used here: 0 minimized, 1 restored, 2 maximized.
  if (ZEMDlgMDIChild* child = Child(widget)) child->SetMDIShowState(2);
}

void ZEMDlgDocument::MDIMinimize(ZEMDialog* widget) {
  if (ZEMDlgMDIChild* child = Child(widget)) child->SetMDIShowState(0);
}

void ZEMDlgDocument::MDIRestore(ZEMDialog* widget) {
  if (ZEMDlgMDIChild* child = Child(widget)) child->SetMDIShowState(1);
}

// Activating the child that is already active still marks it changed, but only once.
void ZEMDlgDocument::MDIActivate(ZEMDialog* widget) {
  ZEMDlgMDIChild* child = Child(widget);
  if (!child) return;
  // Both the child that was active and the new one show the change.
  if (ZEMDialog* was = _activeChild.Get(); was && was != child) static_cast<ZEMDlgMDIChild*>(was)->Changed();
  _activeChild = child;
  child->Changed();
}

void ZEMDlgDocument::Step(ZEMDialog* widget, int direction) {
  if (!Child(widget)) return;
  const std::vector<ZEMDlgMDIChild*> children = GetMDIChildren();
  // A single child has nowhere to step to, so nothing is sent.
  if (children.size() < 2) return;
  const auto at = std::find(children.begin(), children.end(), widget) - children.begin();
  const auto count = static_cast<std::ptrdiff_t>(children.size());
  // Adding count before the remainder keeps the index from going negative: with 3 children, back
  // from 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0.
  ZEMDlgMDIChild* next = children[static_cast<std::size_t>((at + direction + count) % count)];
  next->UserMDIAction(ZEMDlgMDIChild::ActivateAction);
}

void ZEMDlgDocument::MDINext(ZEMDialog* child) { Step(child, 1); }

void ZEMDlgDocument::MDIPrevious(ZEMDialog* child) { Step(child, -1); }

// --- the window's own notifications ---------------------------------------------

ZEMNotification* ZEMDlgDocument::GetDropFileNotification() { return Own(_notifications[DropFile], DropFile); }
ZEMNotification* ZEMDlgDocument::GetEscapeNotification() { return Own(_notifications[Escape], Escape); }
ZEMNotification* ZEMDlgDocument::GetLogoNotification() { return Own(_notifications[Logo], Logo); }
ZEMNotification* ZEMDlgDocument::GetSessionNotification() { return Own(_notifications[Session], Session); }
ZEMNotification* ZEMDlgDocument::GetWindMoveNotification() { return Own(_notifications[Move], Move); }
ZEMNotification* ZEMDlgDocument::GetWindSizeNotification() { return Own(_notifications[Size], Size); }

int ZEMDlgDocument::UserDropFile(const ZEMString& fileName) {
  // Stored before Notify so that receivers can already read the name.
  _droppedFile = fileName;
  Notify(GetDropFileNotification());
  return 1;
}

int ZEMDlgDocument::UserWindowAction(int which) {
  // DropFile is refused here: a drop carries a file name and goes through UserDropFile.
  if (which < Escape || which > Size) return 0;
  Notify(Own(_notifications[which], which));
  return 1;
}

namespace {
// One flag for the whole process, shared by all document windows.
int oleInPlaceMode = 0;
}  // namespace

int ZEMDlgDocument::IsOleInPlaceMode() { return oleInPlaceMode; }
void ZEMDlgDocument::SetOleInPlaceMode(int on) { oleInPlaceMode = on ? 1 : 0; }
