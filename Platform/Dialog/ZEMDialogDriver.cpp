/*
 * Turns a user's gestures into calls on the widgets' User... actions and their outcome into an
 * HRESULT. Entry points first check the pointer, the widget's type where it matters and whether
 * the user could reach it; many then hold the widget with ZEMKeepAlive, because handlers run by
 * the action may let go of it. Composite gestures reuse simpler ones: PressKey searches for a
 * widget and hands it to ChooseMenuItem or Press, and Check picks between the same two. Both kinds
 * of drag go through DeliverToTarget and share the static drag state of ZEMInteractiveApplication,
 * which has to be set up before the target is notified.
 */
#include "ZEMDialogDriver.h"

#include "ZEMDlgFile.h"

#include <string_view>
#include <vector>

#include "ZEMDialog.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgDragEnterNotification.h"
#include "ZEMDlgDragLeaveNotification.h"
#include "ZEMDlgDragOverNotification.h"
#include "ZEMDlgDropNotification.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDlgToolBar.h"
#include "ZEMDlgWindow.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysWeakRef.h"
#include "ZEMKeepAlive.h"

// The driver reaches the widgets' protected user actions and Notify through
// its friendship with ZEMDialog; every call goes through a ZEMDialog*.
namespace {

bool IsItem(ZEMDialog* w) {
  return dynamic_cast<ZEMDlgPushItem*>(w) || dynamic_cast<ZEMDlgCheckItem*>(w) || dynamic_cast<ZEMDlgRadioItem*>(w);
}

// Icon boxes are not listed: Press swaps a reachable one for its selected child before asking, and
// FindAccelerator gets to the buttons inside through the child walk.
bool IsButton(ZEMDialog* w) {
  return dynamic_cast<ZEMDlgPushButton*>(w) || dynamic_cast<ZEMDlgCheckButton*>(w) ||
         dynamic_cast<ZEMDlgRadioButton*>(w);
}

// Runs one user action of the widget (given as a lambda made inside a
// driver member, which may reach the protected action), holding the widget
// while its notifications run.
template <class Action>
HRESULT Act(ZEMDialog* widget, Action action) {
  ZEMKeepAlive hold(widget);
  // A zero answer means that the widget refused the action. Actions whose refusal should read as
  // E_FAIL, such as docking or closing a menu, do not go through here and map the answer
  // themselves.
  return action(widget) ? S_OK : E_INVALIDARG;
}

}  // namespace

// The selected child of an icon box goes through the same checks by recursion, so a null child
// comes back as E_POINTER and a disabled one as E_FAIL.
HRESULT ZEMDialogDriver::Press(ZEMDialog* button) {
  if (!button) return E_POINTER;
  // A click on a flyout is one on the button it shows.
  if (auto* box = dynamic_cast<ZEMDlgIconBox*>(button); box && box->IsReachable()) return Press(box->GetSelectedChild());
  if (!IsButton(button)) return E_INVALIDARG;
  if (!button->IsReachable()) return E_FAIL;
  return Act(button, [](ZEMDialog* w) { return w->UserActivate(); });
}

HRESULT ZEMDialogDriver::PressImmediate(ZEMDialog* button) {
  if (!button) return E_POINTER;
  auto* push = dynamic_cast<ZEMDlgPushButton*>(button);
  if (!push) return E_INVALIDARG;
  if (!button->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(button);
  // The hook's outcome is not looked at: S_OK only says that it ran.
  push->OnImmediate();
  return S_OK;
}

HRESULT ZEMDialogDriver::ChooseMenuItem(ZEMDialog* item) {
  if (!item) return E_POINTER;
  if (!IsItem(item)) return E_INVALIDARG;
  if (!item->IsReachable()) return E_FAIL;
  // The open contextual menus around the item, to close afterwards.
  std::vector<ZEMWeakRef<ZEMDlgContextualMenu>> menus;
  // Collected before the action, whose handlers may detach or destroy the item and so cut the
  // parent chain. The walk goes upwards, so nested menus are later closed from the innermost out.
  // Weak references are used because a handler may also destroy a menu.
  for (ZEMDialog* up = item->GetParent(); up; up = up->GetParent())
    if (auto* menu = dynamic_cast<ZEMDlgContextualMenu*>(up)) menus.emplace_back(menu);
  const HRESULT hr = Act(item, [](ZEMDialog* w) { return w->UserActivate(); });
  // The menus close even when the item refused the action; one that is gone by now yields null and
  // is skipped. The result stays that of the item, whatever closing answers.
  for (auto& ref : menus)
    if (ZEMDlgContextualMenu* menu = ref.Get()) {
      ZEMKeepAlive hold(menu);
      static_cast<ZEMDialog*>(menu)->UserClose();
    }
  return hr;
}

HRESULT ZEMDialogDriver::Check(ZEMDialog* checkable) {
  if (!checkable) return E_POINTER;
  // Narrower than the functions it forwards to: Press would also take push and radio buttons, and
  // ChooseMenuItem push and radio items.
  if (!dynamic_cast<ZEMDlgCheckButton*>(checkable) && !dynamic_cast<ZEMDlgCheckItem*>(checkable))
    return E_INVALIDARG;
  if (dynamic_cast<ZEMDlgCheckItem*>(checkable)) return ChooseMenuItem(checkable);
  return Press(checkable);
}

HRESULT ZEMDialogDriver::DoubleClick(ZEMDialog* button) {
  if (!button) return E_POINTER;
  if (!button->IsReachable()) return E_FAIL;
  // There is no type check here: the widget's own UserDoubleClick decides, and a refusal comes
  // back as E_INVALIDARG.
  return Act(button, [](ZEMDialog* w) { return w->UserDoubleClick(); });
}

HRESULT ZEMDialogDriver::SelectIconBoxItem(ZEMDlgIconBox* box, int position) {
  if (!box) return E_POINTER;
  if (!box->IsReachable()) return E_FAIL;
  // The position is passed on unchecked; UserSelect judges it, and its refusal becomes
  // E_INVALIDARG.
  return Act(box, [position](ZEMDialog* w) { return w->UserSelect(position); });
}

HRESULT ZEMDialogDriver::SelectListLine(ZEMDlgSelectorList* list, int line, int activate) {
  if (!list) return E_POINTER;
  if (!list->IsReachable()) return E_FAIL;
  ZEMDialog* widget = list;
  HRESULT hr = Act(widget, [line](ZEMDialog* w) { return w->UserSelect(line); });
  // The double click follows only an accepted selection. Its result replaces the first one, so
  // E_INVALIDARG can also mean that the line was selected but the double click refused.
  if (hr == S_OK && activate) hr = Act(widget, [](ZEMDialog* w) { return w->UserDoubleClick(); });
  return hr;
}

HRESULT ZEMDialogDriver::SelectComboLine(ZEMDlgCombo* combo, int line) {
  if (!combo) return E_POINTER;
  if (!combo->IsReachable()) return E_FAIL;
  return Act(combo, [line](ZEMDialog* w) { return w->UserSelect(line); });
}

HRESULT ZEMDialogDriver::SelectListRows(ZEMDlgMultiList* list, const std::vector<int>& rows, int activate) {
  if (!list) return E_POINTER;
  if (!list->IsReachable()) return E_FAIL;
  ZEMDialog* widget = list;
  // Capturing rows by reference is enough, because Act runs the lambda before it returns.
  HRESULT hr = Act(widget, [&rows](ZEMDialog* w) { return w->UserSelectSeveral(rows); });
  if (hr == S_OK && activate) hr = Act(widget, [](ZEMDialog* w) { return w->UserDoubleClick(); });
  return hr;
}

HRESULT ZEMDialogDriver::SelectListLines(ZEMDlgSelectorList* list, const std::vector<int>& lines, int activate) {
  if (!list) return E_POINTER;
  if (!list->IsReachable()) return E_FAIL;
  ZEMDialog* widget = list;
  // The whole set goes over in one call, so the list accepts or refuses it as a unit instead of
  // line by line.
  HRESULT hr = Act(widget, [&lines](ZEMDialog* w) { return w->UserSelectSeveral(lines); });
  if (hr == S_OK && activate) hr = Act(widget, [](ZEMDialog* w) { return w->UserDoubleClick(); });
  return hr;
}

HRESULT ZEMDialogDriver::SelectTabPage(ZEMDialog* page) {
  if (!page) return E_POINTER;
  // Only the direct parent counts: a page placed under anything but a tab container is refused.
  auto* container = dynamic_cast<ZEMDlgTabContainer*>(page->GetParent());
  if (!dynamic_cast<ZEMDlgTabPage*>(page) || !container) return E_INVALIDARG;
  // The tab is on the container, which is what must be reachable.
  if (!container->IsReachable()) return E_FAIL;
  // GetPage counts from 1 and UserSelect from 0. For the third page, GetPage(1) and GetPage(2)
  // differ, GetPage(3) matches, and position is left at 2. The search relies on the container
  // listing each page that has it as parent.
  int position = 0;
  while (container->GetPage(position + 1) != page) ++position;
  ZEMDialog* widget = container;
  return Act(widget, [position](ZEMDialog* w) { return w->UserSelect(position); });
}

HRESULT ZEMDialogDriver::TypeText(ZEMDialog* editor, const ZEMUnicodeString& text) {
  if (!editor) return E_POINTER;
  auto* field = dynamic_cast<ZEMDlgEditor*>(editor);
  if (!field) return E_INVALIDARG;
  if (!field->IsReachable()) return E_FAIL;
  // The downcast is valid because Act hands the lambda the same widget that the dynamic_cast above
  // accepted.
  return Act(field, [&text](ZEMDialog* w) { return static_cast<ZEMDlgEditor*>(w)->UserType(text); });
}

HRESULT ZEMDialogDriver::SetSpinnerValue(ZEMDialog* spinner, float value) {
  if (!spinner) return E_POINTER;
  auto* slider = dynamic_cast<ZEMDlgSpinner*>(spinner);
  if (!slider) return E_INVALIDARG;
  if (!slider->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(slider);
  return slider->UserSetValue(value) ? S_OK : E_INVALIDARG;
}

HRESULT ZEMDialogDriver::CloseWindow(ZEMDialog* window) {
  if (!window) return E_POINTER;
  if (!dynamic_cast<ZEMDlgWindow*>(window)) return E_INVALIDARG;
  if (!window->IsReachable()) return E_FAIL;
  return Act(window, [](ZEMDialog* w) { return w->UserClose(); });
}

// Three kinds of widget have an OK button, each with its own route. A refusal by a message box
// reads as E_FAIL, since it means the box could not be answered, while a dialog box's refusal
// reads as E_INVALIDARG.
HRESULT ZEMDialogDriver::PressOK(ZEMDialog* dialog) {
  if (!dialog) return E_POINTER;
  if (auto* notify = dynamic_cast<ZEMDlgNotify*>(dialog)) {
    if (!notify->IsReachable()) return E_FAIL;
    ZEMKeepAlive hold(notify);
    return notify->UserPressOK() ? S_OK : E_FAIL;
  }
  // OK in a file box accepts the directory it already has. ChooseFolder does the reachability
  // check and the holding.
  if (auto* file = dynamic_cast<ZEMDlgFile*>(dialog)) return ChooseFolder(file, file->GetDirectory());
  auto* box = dynamic_cast<ZEMDlgDialog*>(dialog);
  if (!box) return E_INVALIDARG;
  if (!box->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(box);
  return box->UserPressOK() ? S_OK : E_INVALIDARG;
}

HRESULT ZEMDialogDriver::PressDialogButton(ZEMDialog* dialog, int button) {
  if (!dialog) return E_POINTER;
  auto* box = dynamic_cast<ZEMDlgDialog*>(dialog);
  if (!box) return E_INVALIDARG;
  if (!box->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(box);
  // The cast accepts any integer, so it is UserPressButton that has to turn down a button the box
  // does not have.
  return box->UserPressButton(static_cast<ZEMDlgDialog::DialogButton>(button)) ? S_OK : E_INVALIDARG;
}

HRESULT ZEMDialogDriver::PressCancel(ZEMDialog* dialog) { return PressDialogButton(dialog, ZEMDlgDialog::CancelButton); }

HRESULT ZEMDialogDriver::PressApply(ZEMDialog* dialog) { return PressDialogButton(dialog, ZEMDlgDialog::ApplyButton); }

HRESULT ZEMDialogDriver::PickForHelp(ZEMDialog* control) {
  if (!control) return E_POINTER;
  // The walk starts at the control itself, so a window can be picked too. The nearest window in
  // help mode takes the pick, and windows further out keep their mode.
  for (ZEMDialog* up = control; up; up = up->GetParent()) {
    auto* window = dynamic_cast<ZEMDlgWindow*>(up);
    if (!window || !window->IsQueryingHelpOnContext()) continue;
    window->EndHelpOnContext();
    // When the main application is not an interactive one, the mode still ends and the answer is
    // still S_OK, but no identifier is recorded.
    if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
      application->SetCurrentLongHelpId(control->GetLongHelpId());
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZEMDialogDriver::ChooseFolder(ZEMDialog* dialog, const ZEMUnicodeString& folder) {
  auto* box = dynamic_cast<ZEMDlgFile*>(dialog);
  // dynamic_cast of a null pointer gives null, so one test catches both cases and dialog then
  // tells them apart.
  if (!box) return dialog ? E_INVALIDARG : E_POINTER;
  if (!box->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(box);
  return box->UserChoose(folder) ? S_OK : E_FAIL;
}

HRESULT ZEMDialogDriver::CancelFileBox(ZEMDialog* dialog) {
  auto* box = dynamic_cast<ZEMDlgFile*>(dialog);
  if (!box) return dialog ? E_INVALIDARG : E_POINTER;
  if (!box->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(box);
  return box->UserCancel() ? S_OK : E_FAIL;
}

HRESULT ZEMDialogDriver::DockToolBar(ZEMDlgToolBar* toolbar, unsigned long dockState) {
  if (!toolbar) return E_POINTER;
  if (!toolbar->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(toolbar);
  return static_cast<ZEMDialog*>(toolbar)->UserDock(dockState) ? S_OK : E_FAIL;
}

HRESULT ZEMDialogDriver::PlaceToolBar(ZEMDlgToolBar* toolbar, int x, int y) {
  if (!toolbar) return E_POINTER;
  if (!toolbar->IsReachable()) return E_FAIL;
  return toolbar->UserPlace(x, y) ? S_OK : E_FAIL;
}

HRESULT ZEMDialogDriver::OpenContextualMenu(ZEMDlgContextualMenu* menu, ZEMDialog* on) {
  if (!menu) return E_POINTER;
  ZEMDialog* place = on ? on : menu->GetParent();
  // The menu is not asked IsReachable, since a menu still to be opened is not on screen; it only
  // has to exist and be attached. The place is what must be reachable. With neither on nor a
  // parent, place is null, that test is skipped and UserOpen receives null.
  if (menu->IsDestroyed() || menu->IsDetached() || (place && !place->IsReachable())) return E_FAIL;
  ZEMKeepAlive hold(menu);
  ZEMKeepAlive holdPlace(place);
  static_cast<ZEMDialog*>(menu)->UserOpen(place);
  return S_OK;
}

HRESULT ZEMDialogDriver::OpenContextualMenuOnLine(ZEMDlgContextualMenu* menu, ZEMDialog* list, int line) {
  if (!menu || !list) return E_POINTER;
  if (!list->IsReachable()) return E_FAIL;
  // The line is stored before the menu opens, so that handlers run by the opening already find it.
  // It stays stored even when the opening then fails.
  if (auto* one = dynamic_cast<ZEMDlgSelectorList*>(list)) one->_contextualLine = line;
  else if (auto* rows = dynamic_cast<ZEMDlgMultiList*>(list)) rows->_contextualLine = line;
  else return E_INVALIDARG;
  return OpenContextualMenu(menu, list);
}

HRESULT ZEMDialogDriver::CloseContextualMenu(ZEMDlgContextualMenu* menu) {
  if (!menu) return E_POINTER;
  // Only a destroyed menu is turned away here; whether there is anything to close is left to
  // UserClose.
  if (menu->IsDestroyed()) return E_FAIL;
  ZEMKeepAlive hold(menu);
  return static_cast<ZEMDialog*>(menu)->UserClose() ? S_OK : E_FAIL;
}

namespace {

ZEMDialog* FindAccelerator(ZEMDialog* widget, const ZEMUnicodeString& accelerator) {
  // A widget that is not on screen hides its whole subtree from the search. One that is shown but
  // disabled only fails the test below, and its children are still visited.
  if (!widget->IsShownOnScreen()) return nullptr;
  if ((IsItem(widget) || IsButton(widget)) && widget->IsReachable() &&
      !widget->GetAcceleratorString().IsEmpty() && widget->GetAcceleratorString().EqualsNoCase(accelerator))
    return widget;
  // Child numbers run from 1 to the count inclusive. When two widgets share an accelerator, the
  // first in this order wins.
  for (int n = 1; n <= widget->GetChildCount(); ++n)
    if (ZEMDialog* found = FindAccelerator(widget->GetChildFromChildNumber(n), accelerator)) return found;
  return nullptr;
}

}  // namespace

HRESULT ZEMDialogDriver::PressKey(ZEMDialog* root, const ZEMUnicodeString& accelerator) {
  if (!root) return E_POINTER;
  // Refused before the search, as most widgets may have no accelerator and an empty text names
  // none of them.
  if (accelerator.IsEmpty()) return E_FAIL;
  ZEMDialog* target = FindAccelerator(root, accelerator);
  if (!target) return E_FAIL;
  // Items must go through ChooseMenuItem, because Press refuses them and would not close the
  // contextual menus around them.
  return IsItem(target) ? ChooseMenuItem(target) : Press(target);
}

namespace {

// Enter, over, then drop or leave, on the target; answers the effect.
int DeliverToTarget(ZEMDialog* source, ZEMDialog* target, int x, int y, int keyState, int allowed) {
  // Each handler may destroy the target, so it is tested again before every send.
  ZEMSysWeakRef targetRef(target);
  // Takes over the notification: once sent, its destroy mode disposes of it after dispatch. When
  // the target is gone nobody would dispatch it, so it is released here.
  auto send = [&](ZEMDlgDragDropNotification* n) {
    n->SetDragData(source, keyState, x, y, allowed);
    n->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
    if (targetRef.IsAlive())
      target->SendNotification(target, n);
    else
      n->Release();
  };
  send(new ZEMDlgDragEnterNotification());
  send(new ZEMDlgDragOverNotification());
  if (!targetRef.IsAlive()) return 0;
  // Effects are bit masks, and a choice counts only where it overlaps what the source allows. With
  // allowed 1 and chosen 2, 1 & 2 is 0 and the target gets a leave; with allowed 3 and chosen 2
  // the result is 2 and it gets the drop.
  if ((ZEMInteractiveApplication::GetDropEffect() & allowed) == 0) {
    send(new ZEMDlgDragLeaveNotification());
    return 0;
  }
  send(new ZEMDlgDropNotification());
  // Read again because the drop handler may have changed the effect; the result can therefore be 0
  // even though the drop was sent.
  return ZEMInteractiveApplication::GetDropEffect() & allowed;
}

}  // namespace

HRESULT ZEMDialogDriver::DragAndDrop(ZEMDialog* source, ZEMDialog* target, int x, int y, int keyState,
                                     int* dropEffect) {
  // Cleared before any check, so each early return leaves 0 for the caller.
  if (dropEffect) *dropEffect = 0;
  if (!source || !target) return E_POINTER;
  if (!source->IsReachable() || !target->IsReachable()) return E_FAIL;
  ZEMKeepAlive holdSource(source);
  ZEMKeepAlive holdTarget(target);
  // Must come before the source's notification: an effect left from an earlier drag would
  // otherwise pass for one allowed in this drag.
  ZEMInteractiveApplication::ResetDrag();
  source->Notify(source->GetDragButtonNotification());
  const int allowed = ZEMInteractiveApplication::GetDragAllowedEffects();
  if (allowed == 0) return S_FALSE;
  // The source's own drag handler may have destroyed it. The drag then goes on without a source,
  // and the target is told so by a null one.
  const int effect = DeliverToTarget(source->IsDestroyed() ? nullptr : source, target, x, y, keyState, allowed);
  // Asked again, as the target's handlers may have destroyed the source since.
  if (!source->IsDestroyed()) {
    if (effect) {
      auto* end = new ZEMDlgEndDropNotification();
      end->SetDropEffect(effect);
      end->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
      source->Notify(end);
    } else {
      source->Notify(source->GetCancelDragNotification());
    }
  }
  if (dropEffect) *dropEffect = effect;
  return S_OK;
}

HRESULT ZEMDialogDriver::DropExternalText(const ZEMString& format, const ZEMUnicodeString& text, ZEMDialog* target,
                                          int x, int y, int keyState, int* dropEffect) {
  if (dropEffect) *dropEffect = 0;
  if (!target) return E_POINTER;
  if (!target->IsReachable()) return E_FAIL;
  ZEMKeepAlive holdTarget(target);
  // Takes the place of the reset and the source's notification in DragAndDrop: the format and text
  // stand in for a source widget. Nobody is told of the end of the drag.
  ZEMInteractiveApplication::SetExternalDrag(format, text, ZEMDlgDropCopy);
  const int effect = DeliverToTarget(nullptr, target, x, y, keyState, ZEMDlgDropCopy);
  if (dropEffect) *dropEffect = effect;
  // S_OK only says that the target was asked; whether it took the text shows in dropEffect.
  return S_OK;
}

HRESULT ZEMDialogDriver::ActOnMDIChild(ZEMDialog* widget, int action) {
  if (!widget) return E_POINTER;
  auto* child = dynamic_cast<ZEMDlgMDIChild*>(widget);
  // The range test relies on ActivateAction being the lowest code and NextAction the highest, so a
  // new action has to be numbered between them.
  if (!child || action < ZEMDlgMDIChild::ActivateAction || action > ZEMDlgMDIChild::NextAction) return E_INVALIDARG;
  if (!child->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(child);
  return child->UserMDIAction(action) ? S_OK : E_INVALIDARG;
}

namespace {

// Slots of ZEMDlgDocument's own notifications (see UserWindowAction).
enum { EscapeAction = 1, LogoAction, SessionAction, MoveAction, SizeAction };

}  // namespace

HRESULT ZEMDialogDriver::DropFile(ZEMDialog* widget, const ZEMString& fileName) {
  if (!widget) return E_POINTER;
  auto* document = dynamic_cast<ZEMDlgDocument*>(widget);
  if (!document) return E_INVALIDARG;
  if (!document->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(document);
  return document->UserDropFile(fileName) ? S_OK : E_INVALIDARG;
}

HRESULT ZEMDialogDriver::ActOnDocument(ZEMDialog* widget, int action) {
  if (!widget) return E_POINTER;
  auto* document = dynamic_cast<ZEMDlgDocument*>(widget);
  if (!document) return E_INVALIDARG;
  if (!document->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(document);
  return document->UserWindowAction(action) ? S_OK : E_INVALIDARG;
}

// These codes run from 1 for EscapeAction to 5 for SizeAction and are passed on as plain numbers,
// so inserting one in the middle renumbers those after it and has to be matched in
// UserWindowAction.
HRESULT ZEMDialogDriver::PressEscape(ZEMDialog* document) { return ActOnDocument(document, EscapeAction); }
HRESULT ZEMDialogDriver::ClickLogo(ZEMDialog* document) { return ActOnDocument(document, LogoAction); }
HRESULT ZEMDialogDriver::RequestSession(ZEMDialog* document) { return ActOnDocument(document, SessionAction); }
HRESULT ZEMDialogDriver::MoveWindow(ZEMDialog* document) { return ActOnDocument(document, MoveAction); }
HRESULT ZEMDialogDriver::ResizeWindow(ZEMDialog* document) { return ActOnDocument(document, SizeAction); }

HRESULT ZEMDialogDriver::TypePowerInput(ZEMDialog* widget, const ZEMUnicodeString& text) {
  if (!widget) return E_POINTER;
  auto* bar = dynamic_cast<ZEMDlgStatusBar*>(widget);
  if (!bar) return E_INVALIDARG;
  if (!bar->IsReachable()) return E_FAIL;
  ZEMKeepAlive hold(bar);
  return bar->UserTypePowerInput(text) ? S_OK : E_FAIL;
}

void ZEMDialogDriver::QueueMessageBoxAnswer(int answer) { ZEMInteractiveApplication::QueueMessageBoxAnswer(answer); }

ZEMDialog* ZEMDialogDriver::Find(ZEMDialog* root, const char* path) {
  if (!root || !path) return nullptr;
  ZEMDialog* current = root;
  std::string_view rest(path);
  // For "MenuBar/File/Open" the first pass takes "MenuBar" and leaves "File/Open", the second
  // leaves "Open", and the third leaves nothing. A name that is not found makes current null,
  // which ends the loop and is the answer.
  while (current && !rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    // The last name has no slash and needs its own case: npos + 1 wraps round to 0, so rest would
    // stay the same and the loop would not move on.
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Leading, trailing and doubled slashes give empty names, which are skipped: "/File//Open"
    // finds the same widget as "File/Open", and "/" answers root.
    if (name.empty()) continue;
    current = current->FindChild(ZEMString(name), true);
  }
  return current;
}
