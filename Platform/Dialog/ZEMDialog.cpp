/*
 * Holds the widget tree behind the dialog toolkit: parent and owner links, recorded properties,
 * visibility tests and the widget's own drag notifications. A setter stores its value and then
 * reports to the installed display, if there is one, so the same code runs headless. Tree changes
 * are reported on the parent, property changes on the widget itself. Teardown runs through
 * LogicalDeath and again through the destructor, so its steps must tolerate being run twice on the
 * same widget.
 */
#include "ZEMDialog.h"

#include <algorithm>

#include "ZEMDlgCancelDragNotification.h"
#include "ZEMDialogDisplay.h"
#include "ZEMDlgDecorator.h"
#include "ZEMDlgDragButtonNotification.h"
#include "ZEMDlgDragEnterNotification.h"
#include "ZEMDlgDragLeaveNotification.h"
#include "ZEMDlgDragOverNotification.h"
#include "ZEMDlgDropNotification.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDlgMDIChild.h"

ZEMImplementClass(ZEMDialog, Component, ZEMCommand, Dialog);

const char* const ZEMDialog::KeyName[] = {
    "BackSpace", "Tab",     "Return",  "Escape",  "Space",   "Delete",  "Insert", "Home",    "End",    "Page_Up",
    "Page_Down", "Left",    "Up",      "Right",   "Down",    "F1",      "F2",     "F3",      "F4",     "F5",
    "F6",        "F7",      "F8",      "F9",      "F10",     "F11",     "F12",    "Shift_L", "Shift_R", "Control_L",
    "Control_R", "Alt_L",   "Alt_R",   "Pause",   "Print",   "Num_Lock", "Scroll_Lock", nullptr};

namespace {

// A widget stands once in a list: the first one found goes, and the rest
// only moves up.
void Erase(std::vector<ZEMDialog*>& list, ZEMDialog* widget) {
  if (auto it = std::find(list.begin(), list.end(), widget); it != list.end()) list.erase(it);
}

// The slot is taken by reference so that the member itself becomes null and a second call releases
// nothing.
void ReleaseSlot(ZEMNotification*& slot) {
  if (slot) slot->Release();
  slot = nullptr;
}

void ChildrenChanged(ZEMDialog* widget) {
  if (ZEMDialogDisplay* display = ZEMDialogDisplay::Get(); display && widget) display->ChildrenChanged(widget);
}

void Destroyed(ZEMDialog* widget) {
  if (ZEMDialogDisplay* display = ZEMDialogDisplay::Get()) display->WidgetDestroyed(widget);
}

}  // namespace

// Destroys every widget of list, last first. A widget that cannot go now
// (it is already in the middle of its own destruction) is unlinked so that
// it never reaches back into its owner.
void ZEMDialog::DestroyAll(std::vector<ZEMDialog*>& list) {
  // The last entry is read afresh each time because a dying child erases itself from this same
  // list through RemoveFromParent; an iterator would not survive that. Only a child still listed
  // after the deletion call is touched again, since one that has gone may no longer exist.
  while (!list.empty()) {
    ZEMDialog* child = list.back();
    ZEMCommandDeletion(child);
    if (!list.empty() && list.back() == child) {
      list.pop_back();
      child->_parent = nullptr;
      child->_owner = nullptr;
    }
  }
}

ZEMDialog::ZEMDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMCommand(parent, name), _style(style) {
  // Parent and owner start out equal and differ only after Detach. The child is listed before the
  // report so that the display finds it there, but at that moment only the ZEMDialog part is
  // built: a display that looked at the child's type at once would see the base class.
  if (parent && !parent->IsDestroyed()) {
    _parent = parent;
    _owner = parent;
    parent->_children.push_back(this);
    ChildrenChanged(parent);
  }
}

ZEMDialog::~ZEMDialog() {
  // Reached without the platform's destruction only when the last reference
  // went: still leave both trees cleanly.
  Destroyed(this);
  // After LogicalDeath both lists are empty and the owner is null, so these three steps then do
  // nothing. The notifications are released here alone, so pointers handed out by the getters last
  // until the object itself goes.
  DestroyAll(_children);
  DestroyAll(_detached);
  RemoveFromParent();
  ReleaseSlot(_dragButton);
  ReleaseSlot(_cancelDrag);
  ReleaseSlot(_endDrop);
  ReleaseSlot(_dragEnter);
  ReleaseSlot(_dragOver);
  ReleaseSlot(_dragLeave);
  ReleaseSlot(_drop);
}

// The display hears of this widget before its children are destroyed, so it can drop the whole
// mirror from the top. The command part dies last, once both widget lists are empty.
int ZEMDialog::LogicalDeath() {
  Destroyed(this);
  DestroyAll(_children);
  DestroyAll(_detached);
  RemoveFromParent();
  return ZEMCommand::LogicalDeath();
}

void ZEMDialog::RemoveFromParent() {
  // Goes by the owner, not the parent, because a detached widget has no parent but still stands in
  // its owner's detached list. It is in one of the two lists, and erasing from the other has no
  // effect.
  if (_owner) {
    Erase(_owner->_children, this);
    Erase(_owner->_detached, this);
    ChildrenChanged(_owner);
  }
  _parent = nullptr;
  _owner = nullptr;
}

// --- widget tree ----------------------------------------------------------------

ZEMDialog* ZEMDialog::GetChildFromChildNumber(int number) const {
  if (number < 1 || number > GetChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(number - 1)];
}

int ZEMDialog::GetChildNumber(const ZEMDialog* child) const {
  auto it = std::find(_children.begin(), _children.end(), child);
  return it == _children.end() ? 0 : static_cast<int>(it - _children.begin()) + 1;
}

ZEMDialog* ZEMDialog::FindChild(const ZEMString& name, bool recursive) const {
  // A child is compared before its own descendants, but those come before the next sibling. With
  // children A, holding a nested X, and then a direct child X, a recursive search answers the
  // nested one. Detached widgets are not searched.
  for (ZEMDialog* child : _children) {
    if (child->GetName() == name) return child;
    if (recursive)
      if (ZEMDialog* found = child->FindChild(name, true)) return found;
  }
  return nullptr;
}

void ZEMDialog::Detach() {
  // The owner link stays, which is what makes IsDetached true and lets the former parent destroy
  // the widget later. A second call skips the move, so the widget is never listed twice as
  // detached.
  if (_parent) {
    Erase(_parent->_children, this);
    _parent->_detached.push_back(this);
    ChildrenChanged(_parent);
    _parent = nullptr;
  }
  SetFather(nullptr);
}

void ZEMDialog::Deletion() { ZEMCommandDeletion(this); }

// --- properties -----------------------------------------------------------------

void ZEMDialog::SetIconName(const ZEMString& normal, const ZEMString& pressed, const ZEMString& focused,
                            const ZEMString& fourth) {
  // All four names are replaced together: an argument left out clears its icon to the empty name.
  _icons[0] = normal;
  _icons[1] = pressed;
  _icons[2] = focused;
  _icons[3] = fourth;
  Changed();
}

const ZEMString& ZEMDialog::GetIconName(int which) const {
  // Static because a reference is answered, which must outlive the call.
  static const ZEMString none("");
  return which >= 0 && which < 4 ? _icons[which] : none;
}

void ZEMDialog::SetSensitivity(unsigned long sensitivity) {
  if (sensitivity != ZEMDlgEnable && sensitivity != ZEMDlgDisable) return;
  _sensitivity = sensitivity;
  Changed();
}

void ZEMDialog::SetVisibility(unsigned long visibility) {
  if (visibility != ZEMDlgShow && visibility != ZEMDlgHide) return;
  _visibility = visibility;
  Changed();
}

ZEMString ZEMDialog::GetResourceFilename(int) const { return ZEMString(""); }

void ZEMDialog::Changed() {
  // A destroyed widget is not reported, since the display has already been told to forget it.
  if (ZEMDialogDisplay* display = ZEMDialogDisplay::Get(); display && !IsDestroyed()) display->WidgetChanged(this);
}

bool ZEMDialog::IsShownOnScreen() const {
  // An MDI child is shown in its document window's client area: a decorator
  // above it groups it without hiding it.
  bool inMDIChild = false;
  // The MDI flag is set after the visibility test, so the exception covers only decorators above
  // the MDI child. A button in an MDI child under a hidden decorator is shown; a button under a
  // hidden decorator inside that child is not.
  for (const ZEMDialog* w = this; w; w = w->_parent) {
    const bool grouping = inMDIChild && dynamic_cast<const ZEMDlgDecorator*>(w);
    if (w->IsDestroyed() || w->IsDetached() || (w->_visibility != ZEMDlgShow && !grouping)) return false;
    if (dynamic_cast<const ZEMDlgMDIChild*>(w)) inMDIChild = true;
  }
  return true;
}

bool ZEMDialog::IsReachable() const {
  if (!IsShownOnScreen()) return false;
  // Sensitivity has no exception for decorators: a disabled one above an MDI child makes
  // everything below it unreachable.
  for (const ZEMDialog* w = this; w; w = w->_parent)
    if (w->_sensitivity != ZEMDlgEnable) return false;
  return true;
}

// --- notifications --------------------------------------------------------------

ZEMNotification* ZEMDialog::GetDragButtonNotification() {
  // Made on first request and the same instance afterwards. The slot keeps the reference and the
  // caller gets none of its own.
  return OwnNotification<ZEMDlgDragButtonNotification>(_dragButton);
}
ZEMNotification* ZEMDialog::GetCancelDragNotification() {
  return OwnNotification<ZEMDlgCancelDragNotification>(_cancelDrag);
}
ZEMNotification* ZEMDialog::GetEndDropNotification() { return OwnNotification<ZEMDlgEndDropNotification>(_endDrop); }
ZEMNotification* ZEMDialog::GetDragEnterNotification() {
  return OwnNotification<ZEMDlgDragEnterNotification>(_dragEnter);
}
ZEMNotification* ZEMDialog::GetDragOverNotification() {
  return OwnNotification<ZEMDlgDragOverNotification>(_dragOver);
}
ZEMNotification* ZEMDialog::GetDragLeaveNotification() {
  return OwnNotification<ZEMDlgDragLeaveNotification>(_dragLeave);
}
ZEMNotification* ZEMDialog::GetDropNotification() { return OwnNotification<ZEMDlgDropNotification>(_drop); }

// Refuses a null notification, and one sent from a destroyed widget. In the second case nothing
// will be dispatched, so a notification meant to be deleted after dispatch is released here; the
// caller must not use it afterwards, even though the call failed.
HRESULT ZEMDialog::Notify(ZEMNotification* notification) {
  if (!notification) return E_POINTER;
  if (IsDestroyed()) {
    if (notification->GetDestroyMode() == ZEMNotification::DeleteAfterDispatch) notification->Release();
    return E_FAIL;
  }
  return SendNotification(this, notification);
}

int ZEMDialog::UserActivate() { return 0; }
int ZEMDialog::UserDoubleClick() { return 0; }
int ZEMDialog::UserSelect(int) { return 0; }
int ZEMDialog::UserSelectSeveral(const std::vector<int>&) { return 0; }
int ZEMDialog::UserClose() { return 0; }
int ZEMDialog::UserDock(unsigned long) { return 0; }
int ZEMDialog::UserOpen(ZEMDialog*) { return 0; }

void ZEMDialog::DumpState(std::string&) const {}

void ZEMDialog::SetGridConstraints(int row, int column, int columnSpan, int rowSpan, unsigned long flags) {
  // Row, column and flags are kept unchecked, while a span below 1 becomes 1: a column span of 0
  // is stored as 1. A widget without a parent keeps the values but reports nothing.
  _gridRow = row;
  _gridColumn = column;
  _gridColumnSpan = columnSpan > 0 ? columnSpan : 1;
  _gridRowSpan = rowSpan > 0 ? rowSpan : 1;
  _gridFlags = flags;
  // The parent lays its children out again.
  if (ZEMDialogDisplay* display = ZEMDialogDisplay::Get(); display && _parent && !IsDestroyed())
    display->ChildrenChanged(_parent);
}

// Height comes before width, here and in GetRectDimensions: (10, 20, 300, 400) is a widget 300
// high and 400 wide.
void ZEMDialog::SetRectDimensions(int x, int y, int height, int width) {
  _rect[0] = x;
  _rect[1] = y;
  _rect[2] = height;
  _rect[3] = width;
  Changed();
}

void ZEMDialog::GetRectDimensions(int& x, int& y, int& height, int& width) const {
  x = _rect[0];
  y = _rect[1];
  height = _rect[2];
  width = _rect[3];
}
