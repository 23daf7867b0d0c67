/*
 * Runs an auxiliary window tied to a main window: creation, activation, deactivation and deletion,
 * each announced through the layout's callback manager. The main window keeps track of its
 * auxiliary windows and of the active one, and this class updates both. The constructor registers
 * the window before announcing it, and DeleteWindow withdraws it before announcing the deletion.
 * Events go out only while the layout that supplied the manager still exists.
 */
#include "ZEMFrmAuxWindow.h"

#include "ZEMViewer.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgDecorator.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMFrmAuxWindow, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
const char* EventName(const char* name) {
  // The name is taken from the declared event because the string built here dies with the
  // expression. For AUXWINDOW_CREATED it is built as ZEMFrmAuxWindowAUXWINDOW_CREATEDEvt.
  return ZEMMetaClass::DeclareEvent((std::string("ZEMFrmAuxWindow") + name + "Evt").c_str(), nullptr,
                                    "ApplicationFrame")
      ->GetName();
}

// The main window's editor's decorator, else the main document window.
ZEMDialog* ParentOf(ZEMFrmWindow* main) {
  ZEMFrmEditor* editor = main ? main->GetEditor() : nullptr;
  if (ZEMDialog* decorator = editor ? editor->GetDecorator() : nullptr) return decorator;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}
}  // namespace

const char* ZEMFrmAuxWindow::AUXWINDOW_CREATED() { return EventName("AUXWINDOW_CREATED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED() { return EventName("AUXWINDOW_ACTIVATED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_DEACTIVATED() { return EventName("AUXWINDOW_DEACTIVATED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_DELETED() { return EventName("AUXWINDOW_DELETED"); }

// ParentOf works on the parameter because _main is not yet set while the base is being built.
ZEMFrmAuxWindow::ZEMFrmAuxWindow(ZEMFrmWindow* main, const ZEMUnicodeString& title)
    : ZEMDlgDialog(ParentOf(main), ZEMString("ZEMFrmAuxWindow" + std::to_string(ZEMFrmLayout::GetWindowIDCount())),
                   0x24000),
      _main(main) {
  // The current layout and the main window's editor.
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  _layout = layout;
  ZEMFrmEditor* editor = main ? main->GetEditor() : nullptr;
  _editor = editor;
  _events = layout ? layout->GetCallbackManager() : nullptr;
  if (editor)
    if (ZEMCommandSelector* selector = editor->GetCommandSelector()) SetFather(selector);
  // Its title and close callback.
  SetTitle(title);
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmAuxWindow::CloseCB));
  if (_events)
    AddCallback(_events, ZEMFrmWindow::WINDOW_DEACTIVATED(),
                ZEMSubscriberMethodCast(&ZEMFrmAuxWindow::MainDeactivatedCB));
  // Known to the main window, then announced.
  if (main) main->AddAuxWindow(this);
  Send(AUXWINDOW_CREATED());
}

// Covers destruction without DeleteWindow; after DeleteWindow this is a second removal.
ZEMFrmAuxWindow::~ZEMFrmAuxWindow() {
  if (ZEMFrmWindow* main = _main.Get()) main->RemoveAuxWindow(this);
}

ZEMString ZEMFrmAuxWindow::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMFrmAuxWindow") : ZEMDlgDialog::GetResourceFilename(index - 1);
}

void ZEMFrmAuxWindow::Send(const char* event) {
  // The manager goes with the layout.
  if (_events && _layout.Get()) _events->DispatchCallbacks(event, nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMFrmAuxWindow::Activate() {
  ZEMKeepAlive hold(this);
  if (ZEMFrmWindow* main = _main.Get()) {
    ZEMFrmAuxWindow* other = main->GetActiveAuxWindow();
    // The other window is deactivated before the slot changes, so its Deactivate still finds
    // itself active and clears the slot.
    if (other && other != this) other->Deactivate();
    main->SetActiveAuxWindow(this);
  }
  Send(AUXWINDOW_ACTIVATED());
}

// Clears the slot only when this window occupies it, but sends the event in either case.
void ZEMFrmAuxWindow::Deactivate() {
  if (ZEMFrmWindow* main = _main.Get(); main && main->GetActiveAuxWindow() == this) main->SetActiveAuxWindow(nullptr);
  Send(AUXWINDOW_DEACTIVATED());
}

void ZEMFrmAuxWindow::MainDeactivatedCB(const char*, void* window, ZEMNotification*, void*, int) {
  // Only its own main window's deactivation.
  ZEMFrmWindow* main = _main.Get();
  // The sender arrives as an untyped pointer; the cast gives the main window's ZEMEventSubscriber
  // address, which may differ from its ZEMFrmWindow address.
  if (main && window == static_cast<ZEMEventSubscriber*>(main)) Deactivate();
}

void ZEMFrmAuxWindow::DeleteWindow() {
  // Once: the main window's deletion and the user's close may meet.
  if (_deleted) return;
  // Set before the calls below, so a nested call returns at once.
  _deleted = 1;
  ZEMKeepAlive hold(this);
  if (ZEMFrmWindow* main = _main.Get()) main->RemoveAuxWindow(this);
  RemoveAnalyseNotificationCB(this);
  if (_events && _layout.Get()) RemoveSubscriberCallbacks(_events);
  Send(AUXWINDOW_DELETED());
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMFrmAuxWindow::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  // DeleteWindow's own hold ends when it returns, so this one keeps the window for the second
  // Send.
  ZEMKeepAlive hold(this);
  DeleteWindow();
  // Its listeners hear of the deletion once more.
  Send(AUXWINDOW_DELETED());
}

ZEMViewer* ZEMFrmAuxWindow::GetViewer() const { return _viewer.Get(); }

void ZEMFrmAuxWindow::SetViewer(ZEMViewer* viewer) { _viewer = viewer; }
